#pragma once
// A skeleton drawn in the world (ship, port, battle): a renderer with sorting layer and order, advanced
// in the animation phase in scaled time. Rebuild runs at Awake. Its geometry is not modelled, so its
// world bounds are an empty box at the object's position.
#include <string>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"

namespace engine {

class WorldSkeleton : public Renderer, public Skeleton, public Animated {
 public:
  Bounds WorldBounds() const override;
  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::string SkeletonName() const override;
};

}  // namespace engine
