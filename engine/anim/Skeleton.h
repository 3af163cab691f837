#pragma once
// The skeleton part that UiSkeleton (a graphic in a canvas) and WorldSkeleton (a renderer in the world)
// share: data, start-up settings, pose and animation state. Rebuild, run at Awake, makes pose and state
// anew from the data: the initial skin applied, the starting animation set on track 0.
//
// A rebuild replaces the state: handlers added to the old one are dropped with it, and entries of the
// old state raise nothing more. Without data there is neither pose nor state (both read null).
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Math.h"

namespace engine {

class Skeleton {
 public:
  virtual ~Skeleton();

  // Settings; each takes effect at the next Rebuild.
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
  const std::string& StartingAnimation() const { return startingAnimation_; }
  void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }
  bool StartingLoop() const { return startingLoop_; }
  void SetStartingLoop(bool loop) { startingLoop_ = loop; }
  const std::string& InitialSkin() const { return initialSkin_; }
  void SetInitialSkin(std::string name) { initialSkin_ = std::move(name); }

  // Multiplies the scaled frame time for every track; negative and NaN count as 0.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  // The tint of the whole skeleton.
  virtual Color SkeletonColor() const { return color_; }
  virtual void SetSkeletonColor(Color color) { color_ = color; }

  void Rebuild();
  AnimationState* State() { return state_.get(); }
  const AnimationState* State() const { return state_.get(); }
  // Valid until the next Rebuild.
  SkeletonPose* Pose() { return pose_.get(); }
  const SkeletonPose* Pose() const { return pose_.get(); }

 protected:
  // Moves the tracks by the scaled frame time (this skeleton's time scale is applied here).
  void AdvanceSkeleton(double scaledSeconds);
  // The name warnings give for this skeleton.
  virtual std::string SkeletonName() const = 0;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  std::string initialSkin_;
  float timeScale_ = 1;
  Color color_ = Color::White();
  std::unique_ptr<SkeletonPose> pose_;
  std::shared_ptr<AnimationState> state_;
};

}  // namespace engine
