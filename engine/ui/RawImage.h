#pragma once
// A texture drawn over the rectangle through a rectangle of its texture coordinates.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect UVRect() const { return uvRect_; }
  void SetUVRect(Rect uv);

  // The texture's pixels times the uv rectangle's size; zero without a texture.
  Vector2 NativeSize() const;
  // Sets the rectangle to the native size (anchors brought together); nothing without a texture.
  void FitNativeSize();

 protected:
  void BuildMesh(MeshBuilder& builder) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
