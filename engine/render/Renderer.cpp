/*
 * Works out a renderer's place in drawing order, the material values it shows and the world box
 * around a local box. A sorting layer name becomes an index through AssetStore, and
 * EffectiveSortKey then walks up the parents for a group whose layer and order go in front. Colour
 * and float lookups ask this renderer's override maps first and the material second.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"

namespace engine {
namespace {

// Names already warned about in one runtime.
struct UnknownWorldSortingLayers {
  std::set<std::string, std::less<>> warned;
};

}  // namespace

int32_t Renderer::SortingLayerValueOf(Runtime& runtime, std::string_view name) {
  AssetStore& store = runtime.Service<AssetStore>();
  const int32_t index = store.SortingLayerIndex(name);
  if (index >= 0) return index;
  // The set is a service of the runtime, so renderers and sorting groups share it, and a name
  // looked up again and again is logged once.
  auto& unknown = runtime.Service<UnknownWorldSortingLayers>().warned;
  if (unknown.insert(std::string(name)).second)
    Log::Warning("Sorting layer '" + std::string(name) +
                 "' is not in the project settings; it sorts as Default");
  // A missing name gives a negative index, so max keeps the result at 0 when "Default" is not
  // listed either.
  return std::max(store.SortingLayerIndex("Default"), 0);
}

int32_t Renderer::SortingLayerValue() const {
  return Renderer::SortingLayerValueOf(GetRuntime(), sortingLayer_);
}

SortKey Renderer::EffectiveSortKey() const {
  const int32_t layer = SortingLayerValue();
  // The walk starts at the renderer's own object, so a group right beside it counts, and a
  // disabled group is passed over for one higher up.
  for (const Object* o = &GetObject(); o; o = o->Parent()) {
    const SortingGroup* group = o->GetComponent<SortingGroup>();
    if (group && group->IsEnabled())
      return {group->SortingLayerValue(), group->SortingOrder(), layer, sortingOrder_};
  }
  // The own pair fills both halves: layer 2 with order 5 gives {2, 5, 2, 5}, which compares
  // directly with the front pair of grouped renderers.
  return {layer, sortingOrder_, layer, sortingOrder_};
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Whatever is set here counts as shared, so the next GetMaterial copies it before handing it
  // out.
  ownMaterial_ = false;
}

Material* Renderer::GetMaterial() {
  if (!material_) return nullptr;
  if (!ownMaterial_) {
    material_ = material_->Copy();
    // Without the flag each call would copy again, and releasing the previous copy could leave
    // earlier returned pointers dangling.
    ownMaterial_ = true;
  }
  return material_.get();
}

std::optional<Color> Renderer::ColorOverride(std::string_view name) const {
  auto found = colorOverrides_.find(name);
  if (found == colorOverrides_.end()) return std::nullopt;
  return found->second;
}

std::optional<float> Renderer::FloatOverride(std::string_view name) const {
  auto found = floatOverrides_.find(name);
  if (found == floatOverrides_.end()) return std::nullopt;
  return found->second;
}

void Renderer::ClearOverrides() {
  colorOverrides_.clear();
  floatOverrides_.clear();
}

Color Renderer::EffectiveColor(std::string_view property) const {
  if (auto value = ColorOverride(property)) return *value;
  return material_ ? material_->GetColor(property) : Color::Clear();
}

float Renderer::EffectiveFloat(std::string_view property) const {
  if (auto value = FloatOverride(property)) return *value;
  return material_ ? material_->GetFloat(property) : 0.0f;
}

Bounds Renderer::TransformBounds(Vector3 localMin, Vector3 localMax) const {
  const Matrix4x4 matrix = GetTransform().LocalToWorldMatrix();
  // Starting from corner 0 rather than an empty box keeps the world origin out of the result. Bits
  // 1, 2 and 4 of the index pick max on x, y and z, so corner 5 is (max.x, min.y, max.z); all
  // eight are needed because rotation can make any of them the extreme.
  Bounds out{matrix.MultiplyPoint3x4(localMin), Vector3::Zero()};
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 local{(corner & 1) ? localMax.x : localMin.x, (corner & 2) ? localMax.y : localMin.y,
                        (corner & 4) ? localMax.z : localMin.z};
    out.Encapsulate(matrix.MultiplyPoint3x4(local));
  }
  return out;
}

}  // namespace engine
