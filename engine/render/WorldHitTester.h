#pragma once
// Lets the event system find world objects under a pointer: put on a camera's object, it casts the
// pointer through that camera onto each active collider's plane (in front of the camera) and reports
// the colliders that contain the point, after every interface hit. Among themselves world hits go by
// their object's renderer sorting (layer, then order, highest first; an object without a renderer
// comes last), then nearer first. Only objects on layers of the event mask take part.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Camera;

class WorldHitTester : public Behaviour, public HitTester {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) const override;
  // The camera on this object.
  Projector* EventProjector() const override;

  // This tester's hits alone, in the order above.
  std::vector<PointerHit> HitsUnder(Vector2 screenPosition) const;

  // Bit n set: objects on layer n are hit. All layers by default.
  uint32_t EventMask() const { return eventMask_; }
  void SetEventMask(uint32_t mask) { eventMask_ = mask; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint32_t eventMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
