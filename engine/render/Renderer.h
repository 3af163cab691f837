#pragma once
// Base of everything drawn in the world: enabled flag, sorting (a layer named in the project settings,
// then an order), materials and world bounds.
//
// Materials: the shared material is the asset as loaded and may be used by many renderers. GetMaterial
// gives this renderer's own copy, made from the shared one on its first call and kept from then on (it
// also becomes what SharedMaterial returns), so a change never reaches other renderers. Per-renderer
// colour and float overrides sit on top of either without copying anything.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class Runtime;
class SortingGroup;

// Where a renderer falls in drawing order: later-drawn compares greater.
struct SortKey {
  int32_t groupLayer = 0;  // the enclosing sorting group's, or the renderer's own without a group
  int32_t groupOrder = 0;
  int32_t layer = 0;  // the renderer's own, inside its group
  int32_t order = 0;
  auto operator<=>(const SortKey&) const = default;
};

class Renderer : public Behaviour {
 public:
  const std::string& SortingLayerName() const { return sortingLayer_; }
  // A layer the project settings do not name sorts as "Default" (with one warning per name).
  void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
  // The layer's position in the project settings' order.
  int32_t SortingLayerValue() const;
  int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  // Sorting through the nearest enabled sorting group at or above this object, if any.
  SortKey EffectiveSortKey() const;
  // A sorting layer's position in the project settings' order (AssetStore::SortingLayers). An unknown
  // name sorts as "Default", with one warning per name and runtime.
  static int32_t SortingLayerValueOf(Runtime& runtime, std::string_view name);

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy (see above); null when there is no material at all.
  Material* GetMaterial();
  bool HasOwnMaterial() const { return ownMaterial_; }

  void SetColorOverride(std::string name, Color value) { colorOverrides_[std::move(name)] = value; }
  std::optional<Color> ColorOverride(std::string_view name) const;
  void SetFloatOverride(std::string name, float value) { floatOverrides_[std::move(name)] = value; }
  std::optional<float> FloatOverride(std::string_view name) const;
  void ClearOverrides();
  // The override, else the material's value, else clear colour / 0.
  Color EffectiveColor(std::string_view property) const;
  float EffectiveFloat(std::string_view property) const;

  // The axis-aligned world box around what it draws.
  virtual Bounds WorldBounds() const = 0;

 protected:
  // The box around a local box after this object's transform.
  Bounds TransformBounds(Vector3 localMin, Vector3 localMax) const;

 private:
  std::string sortingLayer_ = "Default";
  int32_t sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  std::map<std::string, Color, std::less<>> colorOverrides_;
  std::map<std::string, float, std::less<>> floatOverrides_;
};

}  // namespace engine
