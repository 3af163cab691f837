/*
 * Reads and writes single components of a rectangle transform and measures the box around its
 * subtree. The setters write a two-component value, so each reads the other component back first;
 * the two getters rely on the engine's relative bounds and drop the depth.
 */
#include "ui/RectTransformExtension.h"

#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace tv {

engine::RectTransform& RectTransformExtension::AnchorPosX(engine::RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  return rect;
}

engine::RectTransform& RectTransformExtension::AnchorPosY(engine::RectTransform& rect, float y) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
  return rect;
}

engine::RectTransform& RectTransformExtension::SetSizeWidth(engine::RectTransform& rect, float width) {
  rect.SetSizeDelta({width, rect.SizeDelta().y});
  return rect;
}

engine::RectTransform& RectTransformExtension::SetSizeHeight(engine::RectTransform& rect, float height) {
  rect.SetSizeDelta({rect.SizeDelta().x, height});
  return rect;
}

engine::Vector2 RectTransformExtension::GetPosInRootTrans(const engine::RectTransform& rect,
                                                          const engine::Transform& root) {
  const engine::Bounds box = engine::RectMath::RelativeBounds(root, rect);
  return {box.center.x, box.center.y};
}

engine::Vector2 RectTransformExtension::GetWorldSize(const engine::RectTransform& rect) {
  // Children that stick out enlarge the result: a rectangle 100 wide with a child reaching 20 past
  // one side gives 120.
  const engine::Vector3 size = engine::RectMath::RelativeBounds(rect).Size();
  return {size.x, size.y};
}

}  // namespace tv
