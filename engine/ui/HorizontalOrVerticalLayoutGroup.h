#pragma once
// Lays children out in one row or one column: `Spacing` apart inside the padding, optionally sizing
// them (control child size: from their min, preferred and flexible sizes) and sharing out spare room
// (force expand: every child counts as at least 1 flexible).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool on) { SetFlag(forceExpand_[0], on); }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool on) { SetFlag(forceExpand_[1], on); }
  bool ChildControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool on) { SetFlag(controlSize_[0], on); }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool on) { SetFlag(controlSize_[1], on); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 private:
  void SetFlag(bool& flag, bool on);
  void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  bool vertical_;
  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

}  // namespace engine
