#include "engine/anim/Skeleton.h"

#include <cmath>

namespace engine {

Skeleton::~Skeleton() {
  // An update that is raising notifications keeps the state alive; this stops it raising more.
  if (state_) state_->Dispose();
}

void Skeleton::SetTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

void Skeleton::Rebuild() {
  if (state_) state_->Dispose();
  state_.reset();
  pose_.reset();
  if (!data_) return;
  const std::string name = SkeletonName();
  pose_ = std::make_unique<SkeletonPose>(data_);
  if (!initialSkin_.empty()) pose_->SetSkin(initialSkin_, name);
  state_ = std::make_shared<AnimationState>(data_, name);
  if (!startingAnimation_.empty()) state_->Set(0, startingAnimation_, startingLoop_);
}

void Skeleton::AdvanceSkeleton(double scaledSeconds) {
  std::shared_ptr<AnimationState> state = state_;
  if (state) state->Update(scaledSeconds * timeScale_);
}

}  // namespace engine
