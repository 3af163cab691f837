#pragma once
// Draws a sprite in the world with a tint and optional mirroring. Its local box is the sprite's
// rectangle / pixels per unit placed so the pivot sits at the object's origin (mirroring flips it about
// the pivot); the world bounds are the box around that after the transform. No sprite: an empty box
// at the object's position.
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  Bounds WorldBounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
