#pragma once
// Base of the layout groups: a controller that sizes and places its active children that take part
// in layout (not ignoring it), inside its padding and by its child alignment.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Behaviour,
                    public LayoutSource,
                    public LayoutController,
                    public RectChangeListener {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  void OnRectChanged() override { SetDirty(); }
  // Asks for a layout rebuild of this group's layout root.
  void SetDirty();
  // Whether the set, order or activity of the children that take part changed since the last call.
  bool ChildrenChanged();

 protected:
  // The children taking part, as collected by the last calculation pass. Valid during a rebuild.
  const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
  RectTransform& OwnRect() const { return *RectTransform::Of(GetObject()); }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
  // Where content `requiredSpaceWithoutPadding` long starts along the axis, by the child alignment.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CollectChildren();
  std::vector<int64_t> ChildSignature() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
  std::vector<int64_t> signature_;
};

}  // namespace engine
