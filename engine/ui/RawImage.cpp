/*
 * Draws a texture as a single quad over the rectangle; changing the texture or the uv rectangle
 * marks the mesh for a new build.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture_ == texture) return;
  texture_ = std::move(texture);
  MarkMeshDirty();
}

void RawImage::SetUVRect(Rect uv) {
  if (uvRect_ == uv) return;
  uvRect_ = uv;
  MarkMeshDirty();
}

Vector2 RawImage::NativeSize() const {
  if (!texture_) return Vector2::Zero();
  // A 256 by 128 texture with a uv rectangle 0.5 wide and 1 high gives 128 by 128.
  return {static_cast<float>(texture_->Width()) * uvRect_.width,
          static_cast<float>(texture_->Height()) * uvRect_.height};
}

void RawImage::FitNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!texture_ || !rect) return;
  // With the anchors together, the size delta is the full size, not an addition to the anchored
  // span.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(NativeSize());
}

void RawImage::BuildMesh(MeshBuilder& builder) {
  const Rect r = GetRectTransform()->GetRect();
  const Color32 c = ToColor32(GetColor());
  const Rect uv = uvRect_;
  builder.AddVertex({r.xMin(), r.yMin(), 0.0f}, c, {uv.xMin(), uv.yMin(), 0.0f, 0.0f});
  builder.AddVertex({r.xMin(), r.yMax(), 0.0f}, c, {uv.xMin(), uv.yMax(), 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMax(), 0.0f}, c, {uv.xMax(), uv.yMax(), 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMin(), 0.0f}, c, {uv.xMax(), uv.yMin(), 0.0f, 0.0f});
  // The fixed indices 0 to 3 rely on the builder being empty at the start.
  builder.AddTriangle(0, 1, 2);
  builder.AddTriangle(2, 3, 0);
}

}  // namespace engine
