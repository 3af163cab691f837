/*
 * Tracks when a drawn element's mesh or layout is out of date, and builds the mesh. MarkMeshDirty
 * queues the graphic with CanvasUpdates; RebuildMesh fills a MeshBuilder through BuildMesh, lets
 * the effects rewrite it and moves the result into mesh_. Canvas, alpha and clip queries are
 * worked out on each call and not stored here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectClip.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkMeshDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  MarkMeshDirty();
}

void Graphic::MarkMeshDirty() {
  meshDirty_ = true;
  // However many changes arrive while queued_ is set, MarkMesh is called once.
  if (queued_) return;
  queued_ = true;
  GetRuntime().Service<CanvasUpdates>().MarkMesh(*this);
}

void Graphic::MarkLayoutDirty() {
  if (RectTransform* rect = GetRectTransform()) Layout::MarkForRebuild(*rect);
}

void Graphic::OnEnable() {
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Graphic::OnDisable() {
  MarkLayoutDirty();
}

void Graphic::RebuildMesh() {
  MeshBuilder builder;
  // BuildMesh uses the rectangle without checking it, so it is skipped when there is none; effects
  // then start from an empty builder.
  if (GetRectTransform()) BuildMesh(builder);
  for (Component* component : GetObject().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component);
    if (effect && effect->IsActiveAndEnabled()) effect->Rewrite(builder);
  }
  builder.MoveTo(mesh_);
  meshDirty_ = false;
}

void Graphic::BuildMesh(MeshBuilder& builder) {
  const Rect r = GetRectTransform()->GetRect();
  const Color32 c = ToColor32(color_);
  builder.AddVertex({r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f, 0.0f, 0.0f});
  builder.AddVertex({r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f, 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f, 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f, 0.0f, 0.0f});
  // The corners are numbered from the minimum one through (xMin, yMax), and the two triangles
  // share the diagonal 0-2.
  builder.AddTriangle(0, 1, 2);
  builder.AddTriangle(2, 3, 0);
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(GetObject());
}

float Graphic::InheritedAlpha() const {
  return CanvasGroup::EffectiveAlpha(GetObject());
}

bool Graphic::IsVisibleThroughClips() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  // Starts at the graphic's own object, so a clip placed there counts too.
  for (const Object* o = &GetObject(); o; o = o->Parent())
    for (const RectClip* clip : o->GetComponents<RectClip>())
      if (clip->IsEnabled() && !clip->Overlaps(*rect)) return false;
  return true;
}

}  // namespace engine
