/*
 * Moves the current entry of each track through delay, start, events and pass ends, and hands over
 * to queued entries. Update visits the tracks one by one; for each, UpdateTrack repeats
 * AdvanceEntry, which goes no further than one pass end, and SwitchToQueued until the time is used
 * up. Handlers run in the middle of these steps and may change the tracks or dispose the state, so
 * the code checks what is current again before it goes on.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kAllowance = 1e-6;
// Steps (pass ends and switches) one track may take in one update; only absurdly short animations
// against long frames come near it, and the cap keeps them from stalling the frame.
constexpr int kMaxStepsPerUpdate = 100000;

// What is left of an update after some of it was used. A sliver within the allowance is rounding
// (ten frames of 0.1 s against a 1 s mark), not time to move on: it counts as none.
double Leftover(double remaining, double used) {
  const double left = remaining - used;
  // Using more than there was also leaves none: 0.1 less 0.1000005 gives 0, never a negative time.
  return left > kAllowance ? left : 0.0;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, std::string ownerName)
    : data_(std::move(data)), ownerName_(std::move(ownerName)) {}

// Makes all its checks before a track is touched, so Set and Queue can return on null with nothing
// changed. A disposed state gives null without a warning.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int32_t track, std::string_view animation, bool loop) {
  if (disposed_) return nullptr;
  if (track < 0) {
    Log::Warning("Skeleton '" + ownerName_ + "': track " + std::to_string(track) + " does not exist");
    return nullptr;
  }
  const SkeletonAnimation* found = data_->FindAnimation(animation);
  if (!found) {
    Log::Warning("Skeleton '" + ownerName_ + "' (" + data_->Name() + "): no animation named '" +
                 std::string(animation) + "'");
    return nullptr;
  }
  return std::make_shared<TrackEntry>(data_, *found, track, loop);
}

std::shared_ptr<TrackEntry> AnimationState::Set(int32_t track, std::string_view animation, bool loop) {
  auto entry = MakeEntry(track, animation, loop);
  if (!entry) return nullptr;
  const auto keepAlive = weak_from_this().lock();  // an end handler may destroy the skeleton
  Track& slot = tracks_[track];
  slot.queue.clear();
  std::shared_ptr<TrackEntry> old = std::move(slot.current);
  slot.current = entry;
  // The new entry is current before the old one's end handlers run, so a handler that sets yet another
  // animation wins.
  if (old) {
    old->ended_ = true;
    RaiseEnd(*old);
  }
  // Returns the local entry and leaves slot alone, since an end handler may have replaced the
  // current entry or erased the track that slot refers to.
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Queue(int32_t track, std::string_view animation, bool loop,
                                                  double delay) {
  auto entry = MakeEntry(track, animation, loop);
  if (!entry) return nullptr;
  entry->SetDelay(delay);
  Track& slot = tracks_[track];
  if (!slot.current) {
    slot.current = entry;
    return entry;
  }
  slot.queue.push_back(entry);
  // Arming starts the countdown of a queued entry's delay. UpdateTrack arms the front at a pass
  // end; if the current entry already stands at one, it is done here, because another may not
  // come.
  if (slot.queue.size() == 1 && slot.current->atPassEnd_) entry->armed_ = true;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Current(int32_t track) const {
  auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.current;
}

void AnimationState::ClearTrack(int32_t track) {
  auto found = tracks_.find(track);
  if (found == tracks_.end()) return;
  const auto keepAlive = weak_from_this().lock();
  std::shared_ptr<TrackEntry> old = std::move(found->second.current);
  // The track is gone before the end handlers run, so an animation that a handler sets on it gets
  // a new track and is not wiped.
  tracks_.erase(found);
  if (old) {
    old->ended_ = true;
    RaiseEnd(*old);
  }
}

void AnimationState::ClearAll() {
  const auto keepAlive = weak_from_this().lock();
  std::vector<std::shared_ptr<TrackEntry>> ending;
  for (auto& [index, track] : tracks_)
    if (track.current) ending.push_back(std::move(track.current));
  tracks_.clear();
  for (const auto& entry : ending) {
    // If a handler disposes the state, the entries still waiting are neither marked as ended nor
    // notified.
    if (disposed_) return;
    entry->ended_ = true;
    RaiseEnd(*entry);
  }
}

void AnimationState::Dispose() {
  // The Raise methods test this flag before each signal, so a Dispose from an entry's own handler
  // also silences the state's signal. UpdateTrack holds its own reference to the entry it is
  // moving, which therefore outlives the clearing of the tracks.
  disposed_ = true;
  tracks_.clear();
}

AnimationState::Track* AnimationState::FindTrack(int32_t index) {
  auto found = tracks_.find(index);
  return found == tracks_.end() ? nullptr : &found->second;
}

// Compares identity, not animation: setting the same animation again makes a new entry, and the
// old one no longer counts as current.
bool AnimationState::IsCurrent(int32_t index, const std::shared_ptr<TrackEntry>& entry) {
  if (disposed_) return false;
  Track* track = FindTrack(index);
  return track && track->current == entry;
}

TrackEntry* AnimationState::ArmedFront(int32_t index) {
  Track* track = FindTrack(index);
  if (!track || track->queue.empty() || !track->queue.front()->armed_) return nullptr;
  return track->queue.front().get();
}

void AnimationState::Update(double trackSeconds) {
  if (disposed_) return;
  const auto keepAlive = weak_from_this().lock();
  // Negative, infinite and NaN times count as zero. A zero update still does work: an entry
  // without a delay starts, and a zero-length one completes.
  const double seconds = std::isfinite(trackSeconds) && trackSeconds > 0 ? trackSeconds : 0.0;
  // Numbers the update, so that a looping zero-length animation can tell whether it has completed
  // in this one.
  ++serial_;
  // Handlers may add or erase tracks, which would upset a walk over the map itself. An erased
  // track is simply not found in UpdateTrack.
  std::vector<int32_t> indices;
  indices.reserve(tracks_.size());
  for (const auto& [index, track] : tracks_) indices.push_back(index);
  for (int32_t index : indices) {
    if (disposed_) return;
    UpdateTrack(index, seconds);
  }
}

// Example at time scale 1: a 1 s loop stands at 0.8, the queued front has a delay of 0.5, and the
// update brings 1.0. The first step uses 0.2 to reach the pass end and arms the front. The second
// has a budget of 0.5, which runs out the delay and switches. The third moves the new entry by the
// remaining 0.3.
void AnimationState::UpdateTrack(int32_t index, double seconds) {
  double remaining = seconds;
  for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
    Track* track = FindTrack(index);
    if (!track || !track->current) return;
    std::shared_ptr<TrackEntry> entry = track->current;

    if (entry->delay_ > 0) {
      if (remaining + kAllowance < entry->delay_) {
        entry->delay_ -= remaining;
        return;
      }
      remaining = Leftover(remaining, entry->delay_);
      entry->delay_ = 0;
    }
    if (!entry->started_) {
      entry->started_ = true;
      RaiseStart(*entry);
      if (!IsCurrent(index, entry)) return;
    }

    TrackEntry* armed = ArmedFront(index);
    // The current entry may move only as far as the moment of the switch; the rest of the time
    // belongs to the next entry.
    const double budget = armed ? std::min(remaining, armed->delay_) : remaining;
    double consumed = 0;
    bool passEnded = false;
    if (!AdvanceEntry(index, entry, budget, consumed, passEnded)) return;
    remaining = Leftover(remaining, consumed);

    // Handlers may have changed the queue: only the front that was armed before the move counts it.
    TrackEntry* front = ArmedFront(index);
    if (armed && front == armed) front->delay_ = std::max(0.0, front->delay_ - consumed);
    // Needs no null test: AdvanceEntry returned true, so the entry is still current and its track
    // exists.
    track = FindTrack(index);
    if (passEnded && !track->queue.empty()) track->queue.front()->armed_ = true;

    front = ArmedFront(index);
    if (front && front->delay_ <= kAllowance) {
      SwitchToQueued(index);
      continue;
    }
    // Without a pass end or a switch, the step has used all the time. After a pass end the loop
    // goes round once more even with nothing left, and that step stops here.
    if (!passEnded) return;
  }
  if (!warnedPassLimit_) {
    warnedPassLimit_ = true;
    Log::Warning("Skeleton '" + ownerName_ + "': more than " + std::to_string(kMaxStepsPerUpdate) +
                 " passes in one update on track " + std::to_string(index) +
                 "; the rest of the update is skipped");
  }
}

// Moves the entry by at most budget, stopping at the end of its pass. False means that a handler
// replaced the entry or disposed the state, and the caller must drop this track for now. consumed
// is in track seconds, before the entry's own time scale.
bool AnimationState::AdvanceEntry(int32_t index, const std::shared_ptr<TrackEntry>& entry, double budget,
                                  double& consumed, bool& passEnded) {
  TrackEntry& e = *entry;
  const double duration = e.animation_->duration;
  const double scale = e.timeScale_;
  // The whole budget counts as used unless a pass end cuts it short. A paused or finished entry
  // thus still lets time pass for the delay of the queued one.
  consumed = budget;
  passEnded = false;

  if (duration <= 0) {
    // The first completion needs no time. A loop is due again only when time moves, and once per
    // update; without the serial check, UpdateTrack would repeat it up to the step cap.
    const bool due =
        e.completed_ == 0 || (e.loop_ && budget > 0 && scale > 0 && e.zeroLengthSerial_ != serial_);
    if (!due) {
      if (budget > 0 && scale > 0) e.atPassEnd_ = false;
      return true;
    }
    e.zeroLengthSerial_ = serial_;
    consumed = 0;
    for (const auto& event : e.animation_->events) {
      RaiseEvent(e, event);
      if (!IsCurrent(index, entry)) return false;
    }
    ++e.completed_;
    e.atPassEnd_ = true;
    passEnded = true;
    RaiseComplete(e);
    return IsCurrent(index, entry);
  }

  // A finished single play holds its last pose (its time stays at the end).
  const bool finished = !e.loop_ && e.completed_ > 0;
  if (finished || scale <= 0 || budget <= 0) return true;

  const double startTime = e.time_;
  // A loop's time runs on across passes: with a duration of 2 s and two passes done, the third
  // goes from 4 to 6, and an event at 0.5 is due at 4.5. Multiplying avoids the rounding that
  // repeated adding would build up.
  const double passStart = e.loop_ ? e.completed_ * duration : 0.0;
  const double passEnd = passStart + duration;
  const double target = startTime + budget * scale;
  const double segmentEnd = std::min(target, passEnd);
  e.atPassEnd_ = false;

  const auto& events = e.animation_->events;
  // Stops at the first event not yet reached, so it relies on the events being sorted by time. The
  // index moves on before the handlers run, so no event is raised twice in a pass.
  while (e.nextEvent_ < events.size() && passStart + events[e.nextEvent_].time <= segmentEnd + kAllowance) {
    const SkeletonEvent& event = events[e.nextEvent_++];
    // Handlers see the entry at the event's own time, not at the end of the update; the bounds
    // keep it from running backwards or past the pass end.
    e.time_ = std::max(e.time_, std::min(passStart + event.time, passEnd));
    RaiseEvent(e, event);
    if (!IsCurrent(index, entry)) return false;
  }

  if (target + kAllowance < passEnd) {
    e.time_ = target;
    return true;
  }
  // Turns entry time back into track seconds: at time scale 2, the last 1 s of a pass uses 0.5.
  // The clamp is needed because the pass end may lie beyond the target by up to the allowance.
  consumed = std::clamp((passEnd - startTime) / scale, 0.0, budget);
  e.time_ = passEnd;
  // All pass state is updated before the complete handlers run, so an entry queued from one finds
  // the pass end and is armed at once.
  ++e.completed_;
  e.nextEvent_ = 0;
  e.atPassEnd_ = true;
  passEnded = true;
  RaiseComplete(e);
  return IsCurrent(index, entry);
}

// The caller has checked that the queue has an armed front. The new entry is current before any
// handler runs, and the local old keeps the previous one alive through its end handlers.
void AnimationState::SwitchToQueued(int32_t index) {
  Track* track = FindTrack(index);
  std::shared_ptr<TrackEntry> next = std::move(track->queue.front());
  track->queue.pop_front();
  std::shared_ptr<TrackEntry> old = std::move(track->current);
  track->current = next;
  // The delay has been waited out in the queue; a rest within the allowance would otherwise be
  // taken as a start delay by UpdateTrack.
  next->delay_ = 0;
  next->armed_ = false;
  next->started_ = true;
  RaiseStart(*next);
  old->ended_ = true;
  RaiseEnd(*old);
}

// Like the three below, tests the flag again between the two signals, because a handler on the
// entry may have disposed the state.
void AnimationState::RaiseStart(TrackEntry& entry) {
  if (disposed_) return;
  entry.start_.Invoke(entry);
  if (!disposed_) start_.Invoke(entry);
}

void AnimationState::RaiseComplete(TrackEntry& entry) {
  if (disposed_) return;
  entry.complete_.Invoke(entry);
  if (!disposed_) complete_.Invoke(entry);
}

void AnimationState::RaiseEnd(TrackEntry& entry) {
  if (disposed_) return;
  entry.end_.Invoke(entry);
  if (!disposed_) end_.Invoke(entry);
}

void AnimationState::RaiseEvent(TrackEntry& entry, const SkeletonEvent& event) {
  if (disposed_) return;
  entry.event_.Invoke(entry, event);
  if (!disposed_) event_.Invoke(entry, event);
}

}  // namespace engine
