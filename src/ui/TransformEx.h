#pragma once
// Transform helpers of the interface: reparenting with a reset, graphic alpha below a transform, the list
// of a subtree, the rectangle of a behaviour, scrolling a list to an element and destroying children at
// once. The framework's generic component lookups of the same name belong in this one class. Main loop
// only.
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
class Component;
class Object;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tv {

class TransformEx {
 public:
  TransformEx() = delete;

  // Reparents (keeping the world values with KeepWorld::Yes); without keeping, the local rotation
  // becomes identity; in both cases local position zero and local scale one. A rectangle transform
  // takes the same end state, its position set before its rotation.
  static void SetParent2(engine::Transform& transform, engine::Transform* parent, engine::KeepWorld keep);
  static void SetParent2(engine::RectTransform& transform, engine::Transform* parent, engine::KeepWorld keep);
  static void SetParent2(engine::Transform& transform, engine::Object* parent, engine::KeepWorld keep);

  // Every enabled graphic on an active object at or below the transform gets the alpha, colour kept.
  static void ShowImagesInChildren(engine::Transform& transform, float alpha);
  // Every transform at or below, inactive ones included, in tree order (the transform first).
  static std::vector<engine::Transform*> FindAllTransInParent(engine::Transform& transform);
  // The rectangle transform of the component's object (a scroll view's own, an interface behaviour's);
  // null when the object has a plain transform.
  static engine::RectTransform* RectTransform(const engine::Component& component);

  // Moves the scroll view's content so the target's top-left corner, seen in the content's space as
  // (x, y), lands the content at local (|x|, |y|, 0): tweened over moveTime seconds (the tweens' default
  // ease), at once when moveTime is 0. Nothing without content.
  static void JumpToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target, float moveTime);

  // Destroys every child, last to first, through the asset facade's deferred destroy. The children are
  // detached first, so from this call on they no longer count as children, while their own code (a
  // child's click handler may have asked for this) finishes safely before they go at the end of the frame.
  static void DestroyChildrenImmediately(engine::Transform& transform);
};

}  // namespace tv
