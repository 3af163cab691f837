/*
 * Holds the parts of the transform helpers that need no template: searches through the hierarchy,
 * path building, copying placement, and the shared work behind the child visibility and rectangle
 * offset setters. The searches walk down from the given transform and return null when nothing
 * matches. SetText, SetChildActive and ShiftOffset log a warning and return early when their
 * target is missing, so a chain of setters carries on.
 */
#include "framework/TransformExtension.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tv {

engine::Transform* TransformExtension::FindByPath(const engine::Transform& transform, std::string_view path) {
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '.', '/');
  return transform.Child(slashed);
}

engine::Transform* TransformExtension::SeekTrans(const engine::Transform& transform, std::string_view name) {
  const size_t count = transform.ChildCount();
  // Checks the whole row of direct children before going deeper, so a near match beats one buried
  // under an earlier sibling. The starting transform itself is never compared.
  for (size_t i = 0; i < count; ++i) {
    engine::Transform* child = transform.GetChild(i);
    if (child->GetObject().Name() == name) return child;
  }
  for (size_t i = 0; i < count; ++i)
    if (engine::Transform* found = SeekTrans(*transform.GetChild(i), name)) return found;
  return nullptr;
}

engine::Transform* TransformExtension::FindChildRecursion(
    engine::Transform& transform, const std::function<bool(const engine::Transform&)>& predicate) {
  // Testing the node before its children makes an ancestor win over its descendants; the search
  // stops at the first hit, so the message is logged once.
  if (predicate(transform)) {
    engine::Log::Info("Hit " + transform.GetObject().Name());
    return &transform;
  }
  const size_t count = transform.ChildCount();
  for (size_t i = 0; i < count; ++i)
    if (engine::Transform* found = FindChildRecursion(*transform.GetChild(i), predicate)) return found;
  return nullptr;
}

std::string TransformExtension::GetPath(const engine::Transform& transform) {
  std::vector<const engine::Transform*> chain;
  // Collected from the transform up to the root, then read backwards: C under B under A gives the
  // chain C, B, A and the path "A/B/C".
  for (const engine::Transform* t = &transform; t; t = t->Parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->GetObject().Name();
  }
  return path;
}

void TransformExtension::CopyDataFromTrans(engine::Transform& transform, const engine::Transform& source) {
  // The parent has to come first: keeping the world placement rewrites the local values, and the
  // three lines below then overwrite them with the source's. In the other order the copied values
  // would be lost.
  transform.SetParent(source.Parent(), engine::KeepWorld::Yes);
  transform.SetLocalPosition(source.LocalPosition());
  transform.SetLocalRotation(source.LocalRotation());
  transform.SetLocalScale(source.LocalScale());
}

void TransformExtension::SetText(engine::Transform& transform, std::string text) {
  engine::Text* label = transform.GetObject().GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Warning("TransformExtension.SetText: '" + transform.GetObject().Name() + "' has no Text");
    return;
  }
  label->SetText(std::move(text));
}

engine::Transform& TransformExtension::Example() {
  engine::Object* object = engine::Runtime::Current().CreateObject("Example");
  engine::Transform& t = object->GetTransform();
  // The innermost call runs first: position, then rotation, then scale. The two-number position
  // leaves z as it was.
  LocalScale(LocalRotationIdentity(LocalPosition(t, 1.0f, 2.0f)), 2.0f);
  PositionX(t, [](float x) { return x + 1.0f; });
  return t;
}

void TransformExtension::SetChildActive(engine::Transform& transform, std::string_view path, bool active) {
  engine::Transform* child = transform.Child(path);
  if (!child) {
    engine::Log::Warning("TransformExtension: child '" + std::string(path) + "' of '" +
                         transform.GetObject().Name() + "' not found");
    return;
  }
  child->GetObject().SetActive(active);
}

// The offset is added to the current edge rather than replacing it, so repeated calls add up. A
// positive offset moves the edge inwards: Left by 5 takes min.x from 10 to 15, and Right by 5
// takes max.x from -10 to -15.
void TransformExtension::ShiftOffset(engine::Transform& transform, OffsetEdge edge, float offset) {
  // The rectangle is itself a kind of transform, so the cast yields null for a plain one.
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
  if (!rect) {
    engine::Log::Warning("TransformExtension: '" + transform.GetObject().Name() + "' has no RectTransform");
    return;
  }
  engine::Vector2 min = rect->OffsetMin();
  engine::Vector2 max = rect->OffsetMax();
  switch (edge) {
    case OffsetEdge::Left:
      min.x += offset;
      rect->SetOffsetMin(min);
      break;
    case OffsetEdge::Bottom:
      min.y += offset;
      rect->SetOffsetMin(min);
      break;
    case OffsetEdge::Right:
      max.x -= offset;
      rect->SetOffsetMax(max);
      break;
    case OffsetEdge::Top:
      max.y -= offset;
      rect->SetOffsetMax(max);
      break;
  }
}

}  // namespace tv
