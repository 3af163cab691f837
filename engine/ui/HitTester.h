#pragma once
// Finds what lies under a pointer for the event system: one per canvas (CanvasHitTester), and others
// for world objects. A hit tester registers itself with the runtime's EventSystem while enabled.
#include <vector>

#include "engine/ui/PointerEvent.h"

namespace engine {

class Projector;

class HitTester {
 public:
  virtual ~HitTester() = default;
  // Appends the hits under the pointer, in no particular order.
  virtual void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) const = 0;
  // The camera pointers go through (null for an overlay).
  virtual Projector* EventProjector() const = 0;
};

}  // namespace engine
