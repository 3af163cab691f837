/*
 * Computes a sprite's world box from its pixel rectangle, pivot and mirroring.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite_) return {GetTransform().Position(), Vector3::Zero()};
  const Rect rect = sprite_->GetRect();
  const float ppu = sprite_->PixelsPerUnit();
  const Vector2 size{rect.width / ppu, rect.height / ppu};
  const Vector2 pivot = sprite_->Pivot();
  Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
  Vector2 max = min + size;
  // Mirroring about the pivot at 0 negates both edges and swaps them, so min stays below max: -1
  // to 3 becomes -3 to 1.
  if (flipX_) {
    const float x = min.x;
    min.x = -max.x;
    max.x = -x;
  }
  if (flipY_) {
    const float y = min.y;
    min.y = -max.y;
    max.y = -y;
  }
  return TransformBounds(ToVector3(min), ToVector3(max));
}

}  // namespace engine
