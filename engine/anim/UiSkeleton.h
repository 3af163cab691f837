#pragma once
// A skeleton drawn among the widgets of a canvas: a graphic (its colour is the skeleton's tint, its
// mesh the plain quad over its rectangle, since the skeleton's geometry is not modelled) advanced in the
// animation phase in scaled time. Rebuild runs at Awake.
#include <string>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiSkeleton : public Graphic, public Skeleton, public Animated {
 public:
  Color SkeletonColor() const override { return GetColor(); }
  void SetSkeletonColor(Color color) override { SetColor(color); }
  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::string SkeletonName() const override;
};

}  // namespace engine
