/*
 * Checks the texture, rectangle, pivot and scale before making a sprite, logging the reason and
 * returning null at the first failure.
 */
#include "engine/assets/Sprite.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Describe(Rect r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + ")";
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Cut(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                    float pixelsPerUnit) {
  if (!texture) {
    Log::Error("Sprite::Cut: no texture");
    return nullptr;
  }
  // The pivot may lie outside the rectangle, so being finite is its only condition.
  const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                      std::isfinite(rect.height) && std::isfinite(pivot.x) && std::isfinite(pivot.y);
  // Touching the far edge is allowed: in a texture 64 wide, x 32 with width 32 fits, x 33 does
  // not.
  const bool inside = finite && rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                      rect.xMax() <= static_cast<float>(texture->Width()) &&
                      rect.yMax() <= static_cast<float>(texture->Height());
  if (!inside) {
    Log::Error("Sprite::Cut: rectangle " + Describe(rect) + " is empty or outside texture '" +
               texture->Name() + "' (" + std::to_string(texture->Width()) + " x " +
               std::to_string(texture->Height()) + ")");
    return nullptr;
  }
  // Zero and negatives fail the first test, infinity the second, NaN both.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    Log::Error("Sprite::Cut: pixels per unit must be positive, got " + std::to_string(pixelsPerUnit));
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

}  // namespace engine
