#pragma once
// Something an interface draws: a colour, a material, a mesh built from its rectangle, and whether
// pointers can hit it.
//
// The mesh is rebuilt in the canvas phase (or by Canvas::UpdateNow) after MarkMeshDirty, which the
// graphic's own setters, its rectangle's changes and its enabling call. Building runs BuildMesh, then
// every enabled MeshEffect on the object in component order. A plain Graphic draws one quad over its
// rectangle in its colour.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Material;
class Projector;

class Graphic : public Behaviour, public RectChangeListener {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // None by default.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  void MarkMeshDirty();
  bool IsMeshDirty() const { return meshDirty_; }
  // The mesh as last built (in the rectangle's local space).
  const UIMesh& Mesh() const { return mesh_; }
  // Builds the mesh now, effects included.
  void RebuildMesh();

  RectTransform* GetRectTransform() const { return RectTransform::Of(GetObject()); }
  // The nearest canvas at or above, or null.
  Canvas* GetCanvas() const;
  // The alpha of the canvas groups above (their product), for drawing.
  float InheritedAlpha() const;
  // Every RectClip above lets this graphic be drawn and hit somewhere: false when the graphic lies
  // wholly outside one of them.
  bool IsVisibleThroughClips() const;

  void OnRectChanged() override { MarkMeshDirty(); }

 protected:
  // Fills the builder (cleared beforehand) with this graphic's geometry in local space.
  virtual void BuildMesh(MeshBuilder& builder);
  // Called when a change may alter the layout sizes this graphic reports.
  void MarkLayoutDirty();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasUpdates;
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  bool meshDirty_ = true;
  bool queued_ = false;
  UIMesh mesh_;
};

}  // namespace engine
