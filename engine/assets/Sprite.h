#pragma once
// A rectangle of a texture with a pivot and a scale (pixels per unit), as images and renderers draw it.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public Asset {
 public:
  // Cuts a sprite out of a texture at run time. The rectangle is in pixels from the texture's bottom-left
  // corner; the pivot is relative to the rectangle ((0.5, 0.5) is its centre). Gives null and an engine
  // error when there is no texture, the rectangle is empty or leaves the texture, or pixelsPerUnit is
  // not a positive number. The new sprite has no name.
  static std::shared_ptr<Sprite> Cut(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                     float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Rect GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
      : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
