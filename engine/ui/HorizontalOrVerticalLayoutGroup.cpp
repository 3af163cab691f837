/*
 * Lays children out in a row or a column with one shared algorithm, where vertical_ tells which
 * axis is the stacking one. CalcAlongAxis sums the children's sizes along that axis, takes the
 * largest across it, and stores the totals. SetChildrenAlongAxis reads those totals back to share
 * out the real size, so the calculation for an axis must come before its layout. Both get their
 * figures from ChildSizes and so agree on each child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

RectAxis AxisOf(int axis) {
  return axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool on) {
  if (flag == on) return;
  flag = on;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
  // A child whose size is not controlled reports its present size as both minimum and preferred,
  // so its slot does not shrink below that.
  if (!controlSize_[axis]) {
    const Vector2 size = child.SizeDelta();
    min = axis == 0 ? size.x : size.y;
    preferred = min;
    flexible = 0.0f;
  } else {
    const LayoutSizes sizes = Layout::SizesOf(child, AxisOf(axis));
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  }
  // Applies to uncontrolled children too: their slot grows while their own size stays, and the
  // alignment places them inside it.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const RectOffset& pad = Padding();
  const float padding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  const bool acrossChildren = vertical_ != (axis == 1);  // the axis along which children sit side by side
  const auto& children = RectChildren();
  for (const RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    // True for the axis the children are not stacked along, such as axis 0 of a vertical group.
    // There the largest child sets the total; along the other axis the sizes add up.
    if (acrossChildren) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // Every child added one spacing, but there is one gap fewer than children: three of 50 with
  // spacing 10 come to 180 - 10 = 170. Without children only the padding remains.
  if (!acrossChildren && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const Rect own = OwnRect().GetRect();
  const float size = axis == 0 ? own.width : own.height;
  const RectOffset& pad = Padding();
  const bool acrossChildren = vertical_ != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  // A copy, so the loops do not depend on the group's own list staying unchanged while children
  // are being placed.
  const auto children = RectChildren();

  if (acrossChildren) {
    const float inner = size - static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, min, preferred, flexible);
      // With inner 200, minimum 50 and preferred 120, a rigid child gets 120 and a flexible one in
      // a size of 220 gets 200. If inner is only 30 the child still gets 50. The inner max keeps
      // the upper bound from falling below the lower one, as clamp requires.
      const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
      const float start = StartOffset(axis, required);
      if (controlSize_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const Vector2 delta = child->SizeDelta();
        const float offsetInCell = (required - (axis == 0 ? delta.x : delta.y)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float position = static_cast<float>(axis == 0 ? pad.left : pad.top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0.0f) {
    // With nothing flexible, the surplus moves the whole block according to the alignment.
    // Otherwise it is shared by weight: size 300, preferred 200 and total flexible 2 give 50 per
    // unit.
    if (TotalFlexible(axis) == 0.0f)
      position = StartOffset(
          axis, TotalPreferred(axis) - static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical()));
    else if (TotalFlexible(axis) > 0.0f)
      flexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minToPreferred = 0.0f;
  // How far children grow from minimum to preferred: size 150 between 100 and 200 gives 0.5. Below
  // the minimum the result is clamped to 0, so children keep their minimum and overflow. The test
  // avoids dividing by zero.
  if (TotalMin(axis) != TotalPreferred(axis))
    minToPreferred = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));

  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    float childSize = min + (preferred - min) * minToPreferred;
    childSize += flexible * flexibleMultiplier;
    if (controlSize_[axis]) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      const Vector2 delta = child->SizeDelta();
      // Splits the slot's spare room by the alignment: a child of 100 in a slot of 200 with
      // alignment 0.5 is moved by 50.
      const float offsetInCell = (childSize - (axis == 0 ? delta.x : delta.y)) * alignment;
      SetChildAlongAxis(*child, axis, position + offsetInCell);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child still takes up
    // its full share.
    position += childSize + spacing_;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  CalcAlongAxis(1);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  CalcAlongAxis(1);
}

}  // namespace engine
