#pragma once
// A rectangle of the given size centred on the offset (a negative size counts by its magnitude).
#include "engine/core/Math.h"
#include "engine/render/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

 protected:
  bool ContainsLocal(Vector2 point) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
