#pragma once
// One animation placed on a track of an AnimationState: its loop flag, start delay, time scale, progress
// and its own notifications. Made by AnimationState::Set and Queue; callers keep the shared pointer as
// long as they like (it keeps its data alive), but only the state moves it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Signal.h"

namespace engine {

class TrackEntry {
 public:
  TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonAnimation& animation, int32_t track,
             bool loop);

  int32_t Track() const { return track_; }
  const std::string& Name() const { return animation_->name; }
  const SkeletonAnimation& Animation() const { return *animation_; }
  double Duration() const { return animation_->duration; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds of track time still to wait before it plays: for the current entry from now, for a queued
  // one from the end of the pass of the entry before it. Negative and NaN count as 0.
  double Delay() const { return delay_; }
  void SetDelay(double seconds);
  // Negative and NaN count as 0 (the entry holds still).
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // Seconds played since it started, in its own time (a finished single play stays at its end; a
  // zero-length animation at 0); the position inside the current pass.
  double Time() const { return time_; }
  double AnimationTime() const;
  int32_t CompletedPasses() const { return completed_; }
  bool IsStarted() const { return started_; }
  bool IsEnded() const { return ended_; }

  // Each runs before the state's signal of the same kind.
  Signal<TrackEntry&>& OnStart() { return start_; }
  Signal<TrackEntry&>& OnComplete() { return complete_; }
  Signal<TrackEntry&>& OnEnd() { return end_; }
  Signal<TrackEntry&, const SkeletonEvent&>& OnEvent() { return event_; }

 private:
  friend class AnimationState;

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonAnimation* animation_;
  int32_t track_;
  bool loop_;
  double delay_ = 0;
  float timeScale_ = 1;
  double time_ = 0;
  int32_t completed_ = 0;
  size_t nextEvent_ = 0;  // first event of the current pass not yet raised
  bool started_ = false;
  bool ended_ = false;
  bool armed_ = false;             // queued, and the entry before it has reached a pass end
  bool atPassEnd_ = false;         // has not moved since its last completion
  uint64_t zeroLengthSerial_ = 0;  // update in which a zero-length loop last completed

  Signal<TrackEntry&> start_;
  Signal<TrackEntry&> complete_;
  Signal<TrackEntry&> end_;
  Signal<TrackEntry&, const SkeletonEvent&> event_;
};

}  // namespace engine
