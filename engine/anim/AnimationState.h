#pragma once
// The numbered tracks of one skeleton and the rules that move them.
//
// Timing, in track seconds (scaled time x the skeleton's time scale; an entry's own time runs at that
// x its time scale):
//  - An entry waits out its delay, then starts (start), then plays in passes of its duration. An event
//    fires when the pass reaches its time (an event at 0 with the pass's first movement), every pass;
//    complete fires at the end of each pass after that pass's events. A loop completes every pass; a
//    single play completes once and then holds its last pose. A zero-length animation completes at its
//    first update (a looping one at every update that moves time).
//  - A queued entry waits for the end of the current entry's pass that is running when it is queued
//    (at once if that entry is a finished single play or stands exactly at a pass end), then for its own
//    delay while the current entry goes on; then, in the same update and in this order, it starts and
//    the old entry ends. Leftover time carries over, so one long update ends where many short ones do.
//  - Times are kept in double and compared with a 1 microsecond allowance.
//
// Notifications arrive in the update, entry signal first, then the state's. Handlers may set, queue or
// clear animations and add or remove handlers (a removal takes effect from the next notification); an
// entry set from a handler starts moving at the next update. Once the state is disposed (the skeleton
// was rebuilt or destroyed) nothing more is raised.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Signal.h"

namespace engine {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
 public:
  // ownerName labels warnings ("skeleton 'hero'").
  AnimationState(std::shared_ptr<const SkeletonData> data, std::string ownerName);

  // Plays the animation now: drops the queue (no notifications) and ends the current entry. An
  // unknown animation or a negative track gives null and a warning, and changes nothing.
  std::shared_ptr<TrackEntry> Set(int32_t track, std::string_view animation, bool loop);
  // Plays it after the current entry (see above); on an empty track it plays as Set would, with the
  // delay as its start delay.
  std::shared_ptr<TrackEntry> Queue(int32_t track, std::string_view animation, bool loop, double delay);
  std::shared_ptr<TrackEntry> Current(int32_t track) const;
  // End fires for the current entry; queued entries are dropped.
  void ClearTrack(int32_t track);
  void ClearAll();

  void Update(double trackSeconds);

  // Stops every notification for good and forgets the tracks (no end notifications).
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  Signal<TrackEntry&>& OnStart() { return start_; }
  Signal<TrackEntry&>& OnComplete() { return complete_; }
  Signal<TrackEntry&>& OnEnd() { return end_; }
  Signal<TrackEntry&, const SkeletonEvent&>& OnEvent() { return event_; }

  const SkeletonData& Data() const { return *data_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int32_t track, std::string_view animation, bool loop);
  Track* FindTrack(int32_t index);
  bool IsCurrent(int32_t index, const std::shared_ptr<TrackEntry>& entry);
  TrackEntry* ArmedFront(int32_t index);
  void UpdateTrack(int32_t index, double seconds);
  bool AdvanceEntry(int32_t index, const std::shared_ptr<TrackEntry>& entry, double budget, double& consumed,
                    bool& passEnded);
  void SwitchToQueued(int32_t index);

  void RaiseStart(TrackEntry& entry);
  void RaiseComplete(TrackEntry& entry);
  void RaiseEnd(TrackEntry& entry);
  void RaiseEvent(TrackEntry& entry, const SkeletonEvent& event);

  std::shared_ptr<const SkeletonData> data_;
  std::string ownerName_;
  std::map<int32_t, Track> tracks_;
  uint64_t serial_ = 0;
  bool disposed_ = false;
  bool warnedPassLimit_ = false;

  Signal<TrackEntry&> start_;
  Signal<TrackEntry&> complete_;
  Signal<TrackEntry&> end_;
  Signal<TrackEntry&, const SkeletonEvent&> event_;
};

}  // namespace engine
