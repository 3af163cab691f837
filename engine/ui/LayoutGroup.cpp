/*
 * Keeps the list of children that take part in layout and the size totals a group reports, and
 * offers the placement helpers a concrete group builds on. Each calculation pass collects the
 * children afresh, and the horizontal one also records their ids. ChildrenChanged later compares
 * those ids with the current children. Changed settings and rectangles lead to a rebuild request
 * through SetDirty, which an inactive or disabled group ignores.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasUpdates.h"

namespace engine {
namespace {

// One ignorer that says yes is enough. A disabled behaviour has no say, while an ignorer that is
// not a Behaviour has no enabled state and always counts.
bool IgnoresLayout(const Object& object) {
  const Transform* transform = &object.GetTransform();
  for (const Component* component : object.Components()) {
    if (component == transform) continue;
    const auto* ignorer = dynamic_cast<const LayoutIgnorer*>(component);
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    if (ignorer && (!behaviour || behaviour->IsEnabled()) && ignorer->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
  if (padding_ == padding) return;
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (childAlignment_ == alignment) return;
  childAlignment_ = alignment;
  SetDirty();
}

void LayoutGroup::OnEnable() {
  GetRuntime().Service<CanvasUpdates>().WatchLayoutGroup(*this);
  // Taken on enabling, so that children changed while the group was off are not reported again as
  // a new change.
  signature_ = ChildSignature();
  SetDirty();
}

void LayoutGroup::OnDisable() {
  // Marks directly because SetDirty drops the request when the group is not active and enabled,
  // and the parent layout must still learn that this group has gone.
  if (RectTransform* rect = RectTransform::Of(GetObject())) Layout::MarkForRebuild(*rect);
}

void LayoutGroup::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* rect = RectTransform::Of(GetObject())) Layout::MarkForRebuild(*rect);
}

// Uses the same conditions as CollectChildren; the two must stay in step, or ChildrenChanged would
// report differences that no layout caused.
std::vector<int64_t> LayoutGroup::ChildSignature() const {
  std::vector<int64_t> ids;
  for (const Object* child : GetObject().Children())
    if (child->IsActiveInTree() && RectTransform::Of(*child) && !IgnoresLayout(*child))
      ids.push_back(child->InstanceId());
  return ids;
}

bool LayoutGroup::ChildrenChanged() {
  std::vector<int64_t> now = ChildSignature();
  // The comparison respects order, so ids 7, 9 becoming 9, 7 is a change. Storing the new list
  // means each change is reported once.
  if (now == signature_) return false;
  signature_ = std::move(now);
  return true;
}

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  for (const Object* child : GetObject().Children()) {
    if (!child->IsActiveInTree() || IgnoresLayout(*child)) continue;
    if (RectTransform* rect = RectTransform::Of(*child)) rectChildren_.push_back(rect);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  // The children laid out now are the ones the next change check compares against.
  signature_.clear();
  for (const RectTransform* child : rectChildren_) signature_.push_back(child->GetObject().InstanceId());
}

void LayoutGroup::CalculateLayoutInputVertical() {
  CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// The leftover space is shared out by the alignment fraction. With width 200, padding 10 on both
// sides and content 100, the surplus is 80; a fraction of 0.5 starts the content at 10 + 40 = 50.
// Content that is too long makes the surplus negative and moves the start back by the same rule.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float required = requiredSpaceWithoutPadding + padding;
  const Rect rect = OwnRect().GetRect();
  const float available = axis == 0 ? rect.width : rect.height;
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

// Sets only the position: the child's current size delta on the axis is handed back as its length.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  const Vector2 size = child.SizeDelta();
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position,
                                      axis == 0 ? size.x : size.y);
}

}  // namespace engine
