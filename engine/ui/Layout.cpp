/*
 * Works out layout sizes and runs the rebuild of a rectangle tree. SizesOf merges the answers of
 * an object's layout sources, MarkForRebuild finds the topmost rectangle that a change can affect
 * and registers it with CanvasUpdates, and RebuildNow measures and arranges a tree, one axis after
 * the other. Measuring climbs from the children to the parent, arranging descends from the parent
 * to the children.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

bool Counts(const Component* component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(component);
  return !behaviour || behaviour->IsActiveAndEnabled();
}

// The highest priority answer wins; among equals the largest. Negative answers do not count.
struct Pick {
  float value = 0.0f;
  int32_t priority = INT_MIN;
  void Offer(float candidate, int32_t rank) {
    // Written as a negated test so NaN is refused too. Offers of 50 and 80 at priority 0, then 20
    // at priority 1, end at 20; a refused offer leaves the priority alone.
    if (!(candidate >= 0.0f) || rank < priority) return;
    if (rank > priority || candidate > value) value = candidate;
    priority = rank;
  }
};

bool HasController(const Object& object) {
  const Transform* transform = &object.GetTransform();
  for (const Component* component : object.Components())
    if (component != transform && dynamic_cast<const LayoutController*>(component) && Counts(component))
      return true;
  return false;
}

template <class Action>
void CalculationPass(RectTransform& rect, Action action) {
  Object& object = rect.GetObject();
  if (!object.IsActiveInTree()) return;
  // Children first: a parent's sizes come from its children's.
  const size_t count = rect.ChildCount();
  // The live count is checked too, because an action may remove children while the loop runs.
  for (size_t i = 0; i < count && i < rect.ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) CalculationPass(*child, action);
  const Transform* transform = &object.GetTransform();
  for (Component* component : object.Components()) {
    if (component == transform) continue;
    auto* source = dynamic_cast<LayoutSource*>(component);
    if (source && Counts(component)) action(*source);
  }
}

template <class Action>
void ControlPass(RectTransform& rect, Action action) {
  Object& object = rect.GetObject();
  if (!object.IsActiveInTree()) return;
  std::vector<LayoutController*> controllers;
  const Transform* transform = &object.GetTransform();
  for (Component* component : object.Components()) {
    if (component == transform) continue;
    auto* controller = dynamic_cast<LayoutController*>(component);
    if (controller && Counts(component)) controllers.push_back(controller);
  }
  // Controllers of the object's own size go first, so those placing children work with the updated
  // rectangle.
  for (int selfFirst = 1; selfFirst >= 0; --selfFirst)
    for (LayoutController* controller : controllers)
      if (controller->ControlsSelf() == (selfFirst == 1)) action(*controller);
  const size_t count = rect.ChildCount();
  for (size_t i = 0; i < count && i < rect.ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) ControlPass(*child, action);
}

}  // namespace

LayoutSizes Layout::SizesOf(const RectTransform& rect, RectAxis axis) {
  // The three picks are independent, so the minimum may come from one component and the flexible
  // size from another.
  Pick min, preferred, flexible;
  const bool horizontal = axis == RectAxis::Horizontal;
  const Object& object = rect.GetObject();
  for (const Component* component : object.Components()) {
    if (component == &rect) continue;
    const auto* source = dynamic_cast<const LayoutSource*>(component);
    if (!source || !Counts(component)) continue;
    const int32_t priority = source->LayoutPriority();
    min.Offer(horizontal ? source->MinWidth() : source->MinHeight(), priority);
    preferred.Offer(horizontal ? source->PreferredWidth() : source->PreferredHeight(), priority);
    flexible.Offer(horizontal ? source->FlexibleWidth() : source->FlexibleHeight(), priority);
  }
  // Preferred is raised to the minimum: a minimum of 80 with a preferred 50 gives 80.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float Layout::MinSize(const RectTransform& rect, RectAxis axis) {
  return SizesOf(rect, axis).min;
}

float Layout::PreferredSize(const RectTransform& rect, RectAxis axis) {
  return SizesOf(rect, axis).preferred;
}

float Layout::FlexibleSize(const RectTransform& rect, RectAxis axis) {
  return SizesOf(rect, axis).flexible;
}

bool Layout::HasLayoutGroup(const Object& object) {
  const Transform* transform = &object.GetTransform();
  for (const Component* component : object.Components())
    if (component != transform && dynamic_cast<const LayoutGroup*>(component) && Counts(component))
      return true;
  return false;
}

void Layout::MarkForRebuild(RectTransform& rect) {
  if (!rect.GetObject().IsActiveInTree()) return;
  RectTransform* root = &rect;
  // Climbs while the parent has an active layout group: an item in a column in a row marks the
  // row, if the row's own parent has none. A disabled group ends the climb.
  while (RectTransform* parent = root->ParentRect()) {
    if (!HasLayoutGroup(parent->GetObject())) break;
    root = parent;
  }
  // Without a group above or a controller of its own there is nothing to arrange.
  if (root == &rect && !HasController(rect.GetObject())) return;
  rect.GetRuntime().Service<CanvasUpdates>().MarkLayoutRoot(*root);
}

// Widths are settled before heights are measured, since a height can depend on the width, as with
// wrapped text. The callbacks may destroy the rectangle, hence the check between passes.
void Layout::RebuildNow(RectTransform& rect) {
  Ref<RectTransform> alive(&rect);
  CalculationPass(rect, [](LayoutSource& s) { s.CalculateLayoutInputHorizontal(); });
  if (!alive) return;
  ControlPass(rect, [](LayoutController& c) { c.SetLayoutHorizontal(); });
  if (!alive) return;
  CalculationPass(rect, [](LayoutSource& s) { s.CalculateLayoutInputVertical(); });
  if (!alive) return;
  ControlPass(rect, [](LayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
