#pragma once
// A sprite (or a plain colour without one) drawn over the rectangle: whole (simple), nine-sliced, or
// filled part way by a horizontal, vertical or radial sweep from an origin.
//
// Sprites carry no slicing borders, so a sliced image draws as a simple one (as a border-less sprite
// would). Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the edge 0 bottom, 1 left, 2 top,
// 3 right; radial 360 the edge the sweep starts towards, 0 bottom, 1 right, 2 top, 3 left.
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

class Sprite;

class Image : public Graphic, public LayoutSource {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int32_t FillOrigin() const { return fillOrigin_; }
  // Kept in 0..3 (0..1 for horizontal and vertical fills).
  void SetFillOrigin(int32_t origin);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);

  // Sprite pixels per local unit: the sprite's pixels per unit over the canvas's reference (100).
  float PixelsPerUnit() const;
  // The sprite's size in local units; zero without a sprite.
  Vector2 NativeSize() const;
  // Sets the rectangle to the native size (anchors brought together); nothing without a sprite.
  void FitNativeSize();

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return NativeSize().x; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return NativeSize().y; }

 protected:
  void BuildMesh(MeshBuilder& builder) override;

 private:
  Rect DrawingRect() const;
  Rect SpriteUV() const;
  void BuildFilled(MeshBuilder& builder, const Rect& area, const Rect& uv) const;
  void Changed();

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int32_t fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
