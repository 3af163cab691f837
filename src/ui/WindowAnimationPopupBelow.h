#pragma once
// Pops a window's moving part up from one own height below its resting anchored position: to 50 above
// it in 0.2 s (quadratic ease-in), then back onto it in 0.1 s. There is no closing animation, so the
// window closes at once and never locks on closing.
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowAnimation.h"

namespace tv {

class WindowAnimationPopupBelow : public WindowAnimation {
 public:
  TV_CLASS(WindowAnimationPopupBelow, WindowAnimation);
  static engine::FieldList Fields();

  bool IsHaveAnimation() const override { return mRoot.Get() != nullptr; }
  bool IsHaveHideAnimation() const override { return false; }
  void PlayShowAnimation(Completion completion) override;
  bool IsShowAnimationPlaying() const override { return isPlayingShow; }
  bool IsHideAnimationPlaying() const override { return isPlayingHide; }

  bool isPlayingShow = false;
  bool isPlayingHide = false;                // never set: there is no closing
  engine::Ref<engine::RectTransform> mRoot;  // setting
  engine::Vector2 mSrcPos;
};

}  // namespace tv
