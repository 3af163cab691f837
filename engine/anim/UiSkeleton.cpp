/*
 * Ties a canvas skeleton to its object's lifetime, taking scaled frame time from the animation
 * driver.
 */
#include "engine/anim/UiSkeleton.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

void UiSkeleton::AdvanceAnimation(const FrameTimes& times) {
  AdvanceSkeleton(times.scaled);
}

// The graphic is set up first and torn down last, so the skeleton's own steps run in between.
void UiSkeleton::Awake() {
  Graphic::Awake();
  Rebuild();
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void UiSkeleton::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
  Graphic::OnDestroy();
}

std::string UiSkeleton::SkeletonName() const {
  return GetObject().Name();
}

}  // namespace engine
