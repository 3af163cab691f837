/*
 * Reparents, lists, fades, scrolls and empties transforms through static helpers that keep no
 * state of their own. The work is done by engine calls on the transforms passed in; the subtree
 * listing recurses through CollectTransforms, and the object overload of SetParent2 forwards to
 * the transform one.
 */
#include "ui/TransformEx.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIAssets.h"

namespace tv {
namespace {

// Depth first, each parent ahead of its children. The recursion goes as deep as the hierarchy.
void CollectTransforms(engine::Transform& transform, std::vector<engine::Transform*>& out) {
  out.push_back(&transform);
  for (size_t i = 0; i < transform.ChildCount(); ++i) CollectTransforms(*transform.GetChild(i), out);
}

}  // namespace

void TransformEx::SetParent2(engine::Transform& transform, engine::Transform* parent,
                             engine::KeepWorld keep) {
  transform.SetParent(parent, keep);
  // With KeepWorld::Yes the rotation is what remains of the kept world values, since position and
  // scale are reset in either case. The resets must follow SetParent, which may rewrite the local
  // values.
  if (keep == engine::KeepWorld::No) transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalPosition(engine::Vector3::Zero());
  transform.SetLocalScale(engine::Vector3::One());
}

void TransformEx::SetParent2(engine::RectTransform& transform, engine::Transform* parent,
                             engine::KeepWorld keep) {
  transform.SetParent(parent, keep);
  transform.SetLocalPosition(engine::Vector3::Zero());
  transform.SetLocalScale(engine::Vector3::One());
  if (keep == engine::KeepWorld::No) transform.SetLocalRotation(engine::Quaternion::Identity());
}

void TransformEx::SetParent2(engine::Transform& transform, engine::Object* parent, engine::KeepWorld keep) {
  // A null parent is passed on as a null transform.
  SetParent2(transform, parent ? &parent->GetTransform() : nullptr, keep);
}

void TransformEx::ShowImagesInChildren(engine::Transform& transform, float alpha) {
  for (engine::Graphic* graphic : transform.GetObject().FindComponentsBelow<engine::Graphic>()) {
    // Disabled graphics keep their old alpha, so one that is enabled later does not match the
    // others until the next call.
    if (!graphic->IsEnabled()) continue;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
  }
}

std::vector<engine::Transform*> TransformEx::FindAllTransInParent(engine::Transform& transform) {
  std::vector<engine::Transform*> out;
  CollectTransforms(transform, out);
  return out;
}

engine::RectTransform* TransformEx::RectTransform(const engine::Component& component) {
  return engine::RectTransform::Of(component.GetObject());
}

void TransformEx::JumpToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target,
                               float moveTime) {
  engine::RectTransform* content = scroll.Content();
  if (!content) return;
  // Corner 1 is the top left one. Converting it into the content's own space makes the result
  // independent of how far the list is scrolled at the moment.
  const engine::Vector3 topLeft = content->WorldToLocal(target.GetWorldCorners()[1]);
  // A corner at (40, -300) in the content sends the content to (40, 300, 0): an element 300 below
  // the origin needs the content raised by 300.
  const engine::Vector3 destination{std::fabs(topLeft.x), std::fabs(topLeft.y), 0.0f};
  if (moveTime != 0.0f)
    engine::TransformTween::LocalMove(*content, destination, moveTime);
  else
    content->SetLocalPosition(destination);
}

void TransformEx::DestroyChildrenImmediately(engine::Transform& transform) {
  // Counting down keeps the remaining indexes valid, as detaching a child takes it out of the
  // parent's list at once.
  for (size_t i = transform.ChildCount(); i > 0; --i) {
    engine::Transform* child = transform.GetChild(i - 1);
    child->SetParent(nullptr, engine::KeepWorld::Yes);
    UIAssets::DestroyObject(&child->GetObject());
  }
}

}  // namespace tv
