/*
 * Fills the global ComponentKinds table with the render component types, giving each a text name
 * and a list of named fields. Each field pairs a getter with a setter, so values pass through the
 * class's own methods and whatever rules those apply, such as the clamping of a particle effect's
 * alpha. The renderer kinds start from one shared list and add their own fields to it. Where a
 * class stores two values together, small lambdas split them into separate fields.
 */
#include "engine/render/RegisterRenderTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldHitTester.h"

namespace engine {
namespace {

// The fields every renderer kind shares.
template <class C>
FieldListBuilder<C> RendererFields() {
  // The accessors belong to the base Renderer, while the builder is typed on the concrete class C,
  // so callers can go on chaining fields of C itself.
  return FieldsOf<C>()
      .Accessor("sortingLayer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
      .Accessor("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder)
      .Accessor("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
}

}  // namespace

void RegisterRenderTypes() {
  ComponentKinds& kinds = ComponentKinds::Global();
  // The aspect field reads AspectOverride and not Aspect: a camera that follows the screen then
  // reads back as 0, and writing that 0 keeps it following. Reading Aspect would give the current
  // ratio, say 1.5, and writing that back would pin the camera to it.
  kinds.Register<Camera>(
      "Camera", FieldsOf<Camera>()
                    .Accessor("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
                    .Accessor("aspect", &Camera::AspectOverride, &Camera::SetAspect)
                    .Accessor("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
                    .Accessor("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
                    .Accessor("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
                    .Accessor("depth", &Camera::Depth, &Camera::SetDepth));
  kinds.Register<SpriteRenderer>(
      "SpriteRenderer", RendererFields<SpriteRenderer>()
                            .Accessor("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
                            .Accessor("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
                            .Accessor("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
                            .Accessor("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY));
  // The local box is one value in the class but two fields here. Each setter replaces its own half
  // and reads the other back from the renderer, so the two can be set in either order.
  kinds.Register<MeshRenderer>(
      "MeshRenderer", RendererFields<MeshRenderer>()
                          .Accessor(
                              "boundsCenter", [](const MeshRenderer& r) { return r.LocalBounds().center; },
                              [](MeshRenderer& r, Vector3 center) {
                                // The new box is complete before SetLocalBounds assigns it, so
                                // reading the old extents through the reference is fine.
                                r.SetLocalBounds({center, r.LocalBounds().extents});
                              })
                          .Accessor(
                              "boundsSize", [](const MeshRenderer& r) { return r.LocalBounds().Size(); },
                              [](MeshRenderer& r, Vector3 size) {
                                // Bounds holds extents, which are half the size: a size of (4, 2,
                                // 0) is stored as (2, 1, 0).
                                r.SetLocalBounds({r.LocalBounds().center, size * 0.5f});
                              }));
  // The sorting fields are spelled out with SortingGroup's own methods instead of coming from
  // RendererFields, and there is no material field.
  kinds.Register<SortingGroup>(
      "SortingGroup",
      FieldsOf<SortingGroup>()
          .Accessor("sortingLayer", &SortingGroup::SortingLayerName, &SortingGroup::SetSortingLayerName)
          .Accessor("sortingOrder", &SortingGroup::SortingOrder, &SortingGroup::SetSortingOrder));
  kinds.Register<ParticleEffect>(
      "ParticleEffect", FieldsOf<ParticleEffect>()
                            .Accessor("playing", &ParticleEffect::IsPlaying, &ParticleEffect::SetPlaying)
                            .Accessor("alpha", &ParticleEffect::Alpha, &ParticleEffect::SetAlpha));
  // Offset is declared on the Collider base, so both collider kinds name the base's methods and
  // add only their own shape field.
  kinds.Register<BoxCollider>("BoxCollider",
                              FieldsOf<BoxCollider>()
                                  .Accessor("offset", &Collider::Offset, &Collider::SetOffset)
                                  .Accessor("size", &BoxCollider::Size, &BoxCollider::SetSize));
  kinds.Register<PolygonCollider>(
      "PolygonCollider", FieldsOf<PolygonCollider>()
                             .Accessor("offset", &Collider::Offset, &Collider::SetOffset)
                             .Accessor("points", &PolygonCollider::Points, &PolygonCollider::SetPoints));
  kinds.Register<Grid>("Grid", FieldsOf<Grid>()
                                   .Accessor("cellSize", &Grid::CellSize, &Grid::SetCellSize)
                                   .Accessor("cellGap", &Grid::CellGap, &Grid::SetCellGap));
  kinds.Register<WorldHitTester>("WorldHitTester",
                                 FieldsOf<WorldHitTester>().Accessor("eventMask", &WorldHitTester::EventMask,
                                                                     &WorldHitTester::SetEventMask));
  // The authored bounds are split in the same way as the mesh box, but in whole cells and as a
  // minimum corner with a size, so no halving is needed.
  kinds.Register<TileMap>("TileMap",
                          RendererFields<TileMap>()
                              .Accessor(
                                  "origin", [](const TileMap& m) { return m.AuthoredBounds().min; },
                                  [](TileMap& m, Vector3Int origin) {
                                    // Passes the present size along with the new origin, so moving
                                    // the area does not resize it.
                                    m.SetAuthoredBounds({origin, m.AuthoredBounds().size});
                                  })
                              .Accessor(
                                  "size", [](const TileMap& m) { return m.AuthoredBounds().size; },
                                  [](TileMap& m, Vector3Int size) {
                                    // Keeps the minimum corner, so a new size is measured from the
                                    // origin and not around a centre.
                                    m.SetAuthoredBounds({m.AuthoredBounds().min, size});
                                  }));
}

}  // namespace engine
