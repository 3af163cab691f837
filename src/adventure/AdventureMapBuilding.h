#pragma once
// The picture of one case on the adventure map: its sprite and the polygon of water it uncovers.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ClassName.h"

namespace tv {

class AdventureMapBuilding : public engine::Behaviour {
 public:
  TV_CLASS(AdventureMapBuilding, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps the colour and sets its alpha; nothing without a sprite renderer.
  void SetAlpha(float alpha);
  // The sprite's world box; an empty box at the object without a sprite renderer.
  engine::Bounds GetBuildingBounds() const;
  // Null when the template carries none.
  engine::PolygonCollider* GetBuildingCollider2D() const { return polygonCollider.Get(); }

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::PolygonCollider> polygonCollider;
};

}  // namespace tv
