#pragma once
// Handles to tweens and sequences. The TweenManager of a runtime owns every tween and runs them in the
// core's tween phase, in creation order; a tween put into a sequence is owned by that sequence from then
// on. A handle never owns: once its tween has been killed (completion included) it reads inactive and
// every operation on it is a no-op, so keeping one after the end is always safe.
//
// Life of a tween: it starts playing at creation; the frame it was made in does not advance it (a tween
// started by a tween callback gets the rest of that frame instead). Its start values are read when it
// starts: after its delay, or when its sequence reaches it. On reaching its end it notifies onComplete,
// then onKill; Kill(false) notifies onKill only; Kill(true) and Complete() jump to the end, running every
// callback on the way in time order, then onComplete, then onKill. Each of the two runs at most once. An
// endless tween never completes: Kill(true) brings it to the end of its current pass, then onKill.
// A tween whose target is destroyed (a Destroy still waiting for the end-of-frame flush counts) is killed
// with onKill only and never touches the target again; a sequence holding such a tween goes with it.
//
// Settings (delay, loops, time mode, ease) are fixed once the tween has run or joined a sequence; later
// changes are refused with a warning. Negative and NaN times read as 0; a duration of 0 completes at the
// first update.
//
// Generic form: Tween::To(target, getter, setter, end, duration) drives any value of a component or object
// (float, Vector2, Vector3, Vector4, Color), bound to that target; it is defined in TweenManager.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Not yet killed. A tween inside a sequence is active as long as its sequence is.
  bool IsActive() const;
  // Active and not paused (its delay counts as playing).
  bool IsPlaying() const;
  // One pass, in seconds.
  double Duration() const;
  // Time played past the delay, every loop counted.
  double Elapsed() const;

  // Refused with a warning for a tween inside a sequence: the sequence decides.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

 protected:
  enum class Slot : uint8_t { Update, Loop, Complete, Kill };

  explicit TweenHandle(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
  std::shared_ptr<detail::TweenNode> Node() const { return node_.lock(); }

  void ApplyDelay(float seconds);
  void ApplyLoops(int32_t count, LoopType type);
  void ApplyTimeMode(TimeMode mode);
  void ApplyEase(Ease ease);
  void ApplyCallback(Slot slot, std::function<void()> callback);
  void ApplyPaused(bool paused);

 private:
  friend class Sequence;
  friend class TweenManager;
  std::weak_ptr<detail::TweenNode> node_;
};

template <class Self>
class BasicTween : public TweenHandle {
 public:
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return Me();
  }
  // count 0 reads as 1; -1 (any negative count) loops without end.
  Self& SetLoops(int32_t count, LoopType type = LoopType::Restart) {
    ApplyLoops(count, type);
    return Me();
  }
  // Scaled tweens follow the runtime's time scale; unscaled ones ignore it. A tween inside a sequence runs
  // on its sequence's clock.
  Self& SetTimeMode(TimeMode mode) {
    ApplyTimeMode(mode);
    return Me();
  }
  // After every update that moved the playhead.
  Self& OnUpdate(std::function<void()> callback) {
    ApplyCallback(Slot::Update, std::move(callback));
    return Me();
  }
  // At the end of every pass but the last.
  Self& OnLoop(std::function<void()> callback) {
    ApplyCallback(Slot::Loop, std::move(callback));
    return Me();
  }
  // Inside a sequence these two run each time the sequence passes the step's end (forwards) and when the
  // sequence is killed.
  Self& OnComplete(std::function<void()> callback) {
    ApplyCallback(Slot::Complete, std::move(callback));
    return Me();
  }
  Self& OnKill(std::function<void()> callback) {
    ApplyCallback(Slot::Kill, std::move(callback));
    return Me();
  }
  // A pause from a callback takes effect from the next update.
  Self& Play() {
    ApplyPaused(false);
    return Me();
  }
  Self& Pause() {
    ApplyPaused(true);
    return Me();
  }

 protected:
  BasicTween() = default;
  using TweenHandle::TweenHandle;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public BasicTween<Tween> {
 public:
  Tween() = default;

  // The default is OutQuad.
  Tween& SetEase(Ease ease) {
    ApplyEase(ease);
    return *this;
  }

  // A tween of the value reached through getter(C&) -> T and setter(C&, T), from its value at the start to
  // end, bound to target (a component or an object), made in the target's runtime.
  template <class C, class T, class Get, class Set>
  static Tween To(C& target, Get getter, Set setter, T end, float duration);

 private:
  friend class TweenManager;
  using BasicTween::BasicTween;
};

// Steps are placed on one timeline: Append at the current end (the longest step's end), Join at the start
// of the last appended or inserted step, Insert at a given time. Callbacks at a time run when the playhead
// reaches it (at equal times after the steps ending there and in the order added). The layout is fixed
// once the sequence has run or joined another sequence. Playing backwards (yoyo) runs the callbacks it
// crosses; a restarted loop rewinds its steps silently and runs its callbacks again.
class Sequence : public BasicTween<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandle& step);
  Sequence& Join(const TweenHandle& step);
  Sequence& Insert(float at, const TweenHandle& step);
  Sequence& AppendCall(std::function<void()> callback);
  Sequence& InsertCall(float at, std::function<void()> callback);
  Sequence& AppendWait(float seconds);
  // Moves everything later by the given time.
  Sequence& PrependWait(float seconds);

 private:
  friend class TweenManager;
  using BasicTween::BasicTween;
  Sequence& Add(const char* operation, const TweenHandle& step, int mode, float at);
};

}  // namespace engine
