/*
 * Ties a world skeleton to its object's lifetime, taking scaled frame time from the animation
 * driver and its position from the transform.
 */
#include "engine/anim/WorldSkeleton.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Bounds WorldSkeleton::WorldBounds() const {
  return {GetTransform().Position(), Vector3::Zero()};
}

void WorldSkeleton::AdvanceAnimation(const FrameTimes& times) {
  AdvanceSkeleton(times.scaled);
}

// Registration comes last, so the driver gets the skeleton only after it has been rebuilt.
void WorldSkeleton::Awake() {
  Rebuild();
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void WorldSkeleton::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
}

std::string WorldSkeleton::SkeletonName() const {
  return GetObject().Name();
}

}  // namespace engine
