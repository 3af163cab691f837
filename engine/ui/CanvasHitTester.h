#pragma once
// Finds the graphics of one canvas under a pointer: active, enabled ray-cast targets whose rectangle
// holds the point, inside every RectClip above them, and not below a canvas group that blocks no
// ray-casts. Graphics of a nested canvas belong to that canvas's own tester. Every canvas gets one
// when it wakes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/HitTester.h"

namespace engine {

class Canvas;

class CanvasHitTester : public Behaviour, public HitTester {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) const override;
  Projector* EventProjector() const override;

  // This canvas's hits alone, front to back (later drawn first).
  std::vector<PointerHit> HitsUnder(const PointerEvent& pointer) const;
  std::vector<PointerHit> HitsUnder(Vector2 screenPosition) const;

  Canvas* GetCanvas() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
