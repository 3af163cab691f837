#include "engine/render/Collider.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

bool Collider::Contains(Vector2 worldPoint) const {
  const Transform& transform = GetTransform();
  // A shape squashed flat has no inside (its inverse transform would send every point to the origin).
  const Vector3 scale = transform.LossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const Vector3 world{worldPoint.x, worldPoint.y, transform.Position().z};
  const Vector3 local = transform.WorldToLocalMatrix().MultiplyPoint3x4(world);
  return ContainsLocal(ToVector2(local) - offset_);
}

void Collider::OnEnable() {
  GetRuntime().Service<ActiveColliders>().colliders_.push_back(this);
}

void Collider::OnDisable() {
  if (auto* active = GetRuntime().FindService<ActiveColliders>()) std::erase(active->colliders_, this);
}

}  // namespace engine
