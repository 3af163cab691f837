/*
 * Lets the map fade a case's picture and measure the sprite it draws, with both calls still
 * working when the template supplies no sprite renderer.
 */
#include "adventure/AdventureMapBuilding.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tv {

engine::FieldList AdventureMapBuilding::Fields() {
  using B = AdventureMapBuilding;
  return engine::FieldsOf<B>()
      .Field("spriteRenderer", &B::spriteRenderer)
      .Field("polygonCollider", &B::polygonCollider);
}

void AdventureMapBuilding::SetAlpha(float alpha) {
  engine::SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer) return;
  // The whole colour is read and written back because only alpha may change; the red, green and
  // blue tint stays.
  engine::Color color = renderer->GetColor();
  color.a = alpha;
  renderer->SetColor(color);
}

engine::Bounds AdventureMapBuilding::GetBuildingBounds() const {
  if (const engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer->WorldBounds();
  return engine::Bounds{GetObject().GetTransform().Position(), engine::Vector3::Zero()};
}

}  // namespace tv
