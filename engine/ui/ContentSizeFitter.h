#pragma once
// Sizes its own rectangle to the minimum or preferred size of what is on it (a text, a layout group),
// keeping the anchors, per axis.
#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public LayoutController, public RectChangeListener {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool ControlsSelf() const override { return true; }
  void OnRectChanged() override { SetDirty(); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void Fit(int axis);
  void SetDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
