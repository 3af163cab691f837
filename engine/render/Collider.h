#pragma once
// Base of the 2D colliders that take taps: a shape in its object's x-y plane. Contains tests a world
// point (its z is ignored) after taking it into the object's space; a point on the shape's edge counts
// as inside, within 1e-5 local units.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

// The colliders of one runtime that are enabled and active, in the order they became so
// (runtime.Service<ActiveColliders>()); world hit testers go through them.
class ActiveColliders {
 public:
  const std::vector<Collider*>& All() const { return colliders_; }

 private:
  friend class Collider;
  std::vector<Collider*> colliders_;
};

class Collider : public Behaviour {
 public:
  bool Contains(Vector2 worldPoint) const;
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

 protected:
  // The point relative to the offset, in the object's space.
  virtual bool ContainsLocal(Vector2 point) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 offset_{0, 0};
};

}  // namespace engine
