/*
 * Moves a playback position through a clip by unscaled frame time and fires a signal at its end.
 * Awake registers the player with the animation driver, whose AdvanceAnimation calls move time_
 * while playing_ is set; OnDestroy unregisters it.
 */
#include "engine/media/VideoPlayer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Absorbs rounding in summed frame times: a position a hair short of the end counts as the end.
constexpr double kAllowance = 1e-6;
// Loop points one update may pass; only a tiny clip against a long frame comes near it.
constexpr int kMaxLoopsPerUpdate = 10000;
}  // namespace

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  clip_ = std::move(clip);
  playing_ = false;
  time_ = 0;
}

double VideoPlayer::Length() const {
  if (!clip_) return 0;
  const double length = clip_->Length();
  return std::isfinite(length) && length > 0 ? length : 0.0;
}

void VideoPlayer::Play() {
  if (!clip_) {
    Log::Warning("Video player of '" + GetObject().Name() + "': no clip to play");
    return;
  }
  // Only a stopped or paused player rewinds here; Play during playback leaves the position alone.
  if (time_ + kAllowance >= Length() && !playing_) time_ = 0;
  playing_ = true;
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::AdvanceAnimation(const FrameTimes& times) {
  if (!playing_ || !clip_) return;
  const Ref<VideoPlayer> self(this);
  // Holding the old clip keeps its address from being reused, so the comparison after the signal
  // is reliable.
  const std::shared_ptr<VideoClip> clip = clip_;
  double target = time_ + times.unscaled;
  for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops) {
    const double length = Length();
    if (target + kAllowance < length) {
      time_ = target;
      return;
    }
    time_ = length;
    if (!looping_) playing_ = false;
    loopPointReached_.Invoke(*this);
    // A handler may have destroyed this player, or stopped, paused, re-aimed or rewound it.
    if (!self || clip_ != clip || !playing_ || !looping_ || time_ != length) return;
    // Carries the surplus into the next pass: length 2, position 1.5 and a step of 3 give 4.5,
    // 2.5, then 0.5, with two signals.
    target = length > 0 ? target - length : 0;
    time_ = 0;
    if (length <= 0) return;
  }
}

void VideoPlayer::Awake() {
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void VideoPlayer::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
}

}  // namespace engine
