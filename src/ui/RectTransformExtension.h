#pragma once
// Chainable setters of one part of a rectangle transform, and the box around a rectangle's subtree.
// Main loop only.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace tv {

class RectTransformExtension {
 public:
  RectTransformExtension() = delete;

  // Each sets one value, keeps the rest and returns the same rectangle.
  static engine::RectTransform& AnchorPosX(engine::RectTransform& rect, float x);
  static engine::RectTransform& AnchorPosY(engine::RectTransform& rect, float y);
  static engine::RectTransform& SetSizeWidth(engine::RectTransform& rect, float width);
  static engine::RectTransform& SetSizeHeight(engine::RectTransform& rect, float height);

  // The centre of the box around the rectangle and every active rectangle below it, in root's space.
  static engine::Vector2 GetPosInRootTrans(const engine::RectTransform& rect, const engine::Transform& root);
  // The size of that box in the rectangle's own space.
  static engine::Vector2 GetWorldSize(const engine::RectTransform& rect);
};

}  // namespace tv
