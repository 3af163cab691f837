#pragma once
// The root of an interface tree: how it maps to the screen, how it scales, and where it sorts.
//
// A root overlay canvas's world space is the screen in pixels: its rectangle is the screen divided by
// the scale, centred on the screen and scaled back up. A root camera canvas stands `PlaneDistance`
// in front of its projector, turned with it and sized to fill its view (without a projector it
// behaves as an overlay). A world canvas is placed and sized like any rectangle. Nested canvases take
// the root's scale and sort with the root unless they override sorting.
//
// Scaling: ConstantPixelSize uses `ScaleFactorSetting`; ScaleWithScreenSize uses
// 2^((1 - m) * log2(W / refW) + m * log2(H / refH)) for screen W x H, reference refW x refH and match m.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Projector;
class RectTransform;

enum class RenderMode { Overlay, Camera, World };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Extra vertex data a canvas passes to its shaders (bit flags).
enum ShaderChannel : uint32_t {
  kChannelNone = 0,
  kChannelTexCoord1 = 1,
  kChannelTexCoord2 = 2,
  kChannelTexCoord3 = 4,
  kChannelNormal = 8,
  kChannelTangent = 16,
};

class Canvas : public Behaviour {
 public:
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The camera of a camera canvas (and the event camera of a world canvas); null when unset or
  // destroyed. A projector that is not a component is refused with a warning.
  Projector* WorldCamera() const;
  void SetWorldCamera(Projector* projector);
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  // The layer value and order this canvas sorts with: its own when it is a root or overrides
  // sorting, else its parent canvas's.
  int32_t EffectiveSortingLayer() const;
  int32_t EffectiveSortingOrder() const;

  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode);
  float ScaleFactorSetting() const { return scaleFactorSetting_; }
  void SetScaleFactorSetting(float factor);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  uint32_t AdditionalShaderChannels() const { return shaderChannels_; }
  void SetAdditionalShaderChannels(uint32_t channels) { shaderChannels_ = channels; }
  // When on, texts snap their vertices to whole pixels.
  bool PixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool on);

  // The scale in use (the root canvas's); always positive and finite, 1 where the settings give none.
  float ScaleFactor() const;
  // The root rectangle's size: the screen (or the camera's view) in pixels divided by the scale.
  Vector2 RootSize() const;
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // The nearest enabled canvas above this one's object, or null for a root.
  Canvas* ParentCanvas() const;
  // The nearest enabled canvas at or above the object, or null.
  static Canvas* Of(const Object& object);

  // Rebuilds pending layouts, then pending meshes, of the whole runtime at once (the canvas phase's
  // work, done now).
  void UpdateNow();

  // Brings a root canvas's rectangle, scale and placement up to date; nothing for other canvases.
  void PlaceRoot();
  // A root overlay or camera canvas sizes its own rectangle.
  bool DrivesRootRect() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 ViewPixels() const;
  void SettingsChanged();

  RenderMode renderMode_ = RenderMode::Overlay;
  Ref<Component> worldCamera_;
  float planeDistance_ = 100.0f;
  std::string sortingLayerName_ = "Default";
  int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactorSetting_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  float match_ = 0.0f;
  float referencePixelsPerUnit_ = 100.0f;
  uint32_t shaderChannels_ = kChannelNone;
  bool pixelPerfect_ = false;
};

}  // namespace engine
