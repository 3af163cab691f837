/*
 * Holds the checked setters of a track entry and works out where it stands inside the current
 * pass.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonAnimation& animation,
                       int32_t track, bool loop)
    : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

void TrackEntry::SetDelay(double seconds) {
  delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

void TrackEntry::SetTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

// A loop subtracts its finished passes: with duration 2, time 5 and 2 passes completed the
// position is 1, while a single play stays at 2. The clamp keeps rounding from leaving the pass.
double TrackEntry::AnimationTime() const {
  const double duration = animation_->duration;
  if (duration <= 0) return 0;
  if (!loop_) return std::min(time_, duration);
  return std::clamp(time_ - completed_ * duration, 0.0, duration);
}

}  // namespace engine
