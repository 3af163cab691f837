#pragma once
// Internal to engine/tween: the time model shared by tweens and sequences. Game code uses the handles in
// Tween.h and the shortcut families; this header is public only because the value tween is a template.
//
// A node's playhead runs over its span: the delay, then `loops` passes of `duration` seconds each (endless
// when loops is negative). The playhead is a double and every boundary is compared with the core's
// one-microsecond allowance, so frames of 0.1 s reach a step at 0.3 s on the third frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;
class TweenManager;

// Settings shared by the handles in Tween.h.
enum class LoopType : uint8_t { Restart, Yoyo };
enum class TimeMode : uint8_t { Scaled, Unscaled };

namespace detail {

inline constexpr double kTweenTimeAllowance = 1e-6;

// Where in the current frame a node's playhead position falls, as a fraction from 0 (frame start) to 1
// (frame end): fraction = a + b * position. Callbacks learn from it how much of the frame is left for the
// tweens they start.
struct FrameMap {
  double a = 1.0;
  double b = 0.0;
  double At(double x) const { return a + b * x; }
  // The map seen by a child whose position x maps to offset + sign * x here.
  FrameMap Child(double offset, double sign) const { return {a + b * offset, b * sign}; }
};

// The object or component a tween drives. It holds a safe handle, so a destroyed target is noticed
// instead of touched; a Destroy still waiting for the end-of-frame flush already counts as gone.
class TweenTarget {
 public:
  TweenTarget() = default;
  explicit TweenTarget(Component& component);
  explicit TweenTarget(Object& object);

  bool Bound() const { return key_ != nullptr; }
  bool Lost() const;
  // Identity only, never dereferenced.
  const void* Key() const { return key_; }

 private:
  const void* key_ = nullptr;
  Ref<Component> component_;
  Ref<Object> object_;
};

class TweenNode {
 public:
  explicit TweenNode(TweenManager& manager) : manager(&manager) {}
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // --- settings (fixed once the node has run or joined a sequence)
  double delay = 0.0;
  double duration = 0.0;
  int32_t loops = 1;  // negative: endless
  LoopType loopType = LoopType::Restart;
  TimeMode timeMode = TimeMode::Scaled;
  Ease ease = kDefaultEase;

  std::function<void()> onUpdate;
  std::function<void()> onLoop;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  // --- ownership and life
  TweenManager* manager;
  TweenNode* parent = nullptr;  // the owning sequence; null for a tween run by the manager itself
  bool locked = false;          // has run (or been completed) at least once
  bool paused = false;
  bool killed = false;
  bool targetLost = false;  // set on the root when a target vanished mid-update
  bool busy = false;        // the root is inside its own update, so Kill(true) waits for its end
  bool completeRequested = false;
  int64_t eligibleFrame = 0;  // first frame whose tween phase advances this root
  double carry = 1.0;         // share of that first frame it gets (it was started part-way through it)
  int32_t chainDepth = 0;     // how many tweens started tweens within one tween phase led to this one

  // --- playhead
  bool started = false;
  double position = 0.0;  // 0 .. Span()
  int64_t pass = 0;
  double local = 0.0;  // 0 .. duration within the pass

  bool Endless() const { return loops < 0; }
  double Span() const;
  double PassBase(int64_t index) const { return delay + static_cast<double>(index) * duration; }
  TweenNode& Root();

  virtual bool IsSequence() const { return false; }
  // Whether this node (or anything it owns) drives a target that is gone.
  virtual bool TargetLost() const = 0;
  // Whether this node (or anything it owns) drives the target with that identity.
  virtual bool Involves(const void* key) const = 0;
  virtual void Lock() { locked = true; }
  // Marks everything this node owns as killed, telling each (its kill notification) in order.
  virtual void KillOwned() {}

  // Moves the playhead to `to` (0 .. Span()), forwards or backwards, firing what it crosses when notify is
  // set. With landOnPassEnd a playhead exactly on a pass boundary stays at the end of the earlier pass.
  // False when the root was killed or lost a target on the way: the caller must stop at once.
  bool Advance(double to, const FrameMap& map, bool notify, bool landOnPassEnd = false);

 protected:
  // At the first start: read start values. False when the target is gone.
  virtual bool Begin() = 0;
  // Shows the state at `atLocal` of pass `index`, firing crossed events when notify is set.
  virtual bool PlayPass(int64_t index, double atLocal, const FrameMap& map, bool notify) = 0;
  // Silently lines the node's state up with the start (begin) or end of pass `index`.
  virtual bool SeekPassEdge(int64_t /*index*/, bool /*begin*/) { return true; }

  bool Reversed(int64_t index) const { return loopType == LoopType::Yoyo && (index & 1) != 0; }
  // Linear progress through pass `index` at `atLocal`, in [0, 1]; a zero-length pass is at its end at once.
  float RawProgress(int64_t index, double atLocal) const;
  // Runs a callback held by this node, keeping it safe if the callback replaces it.
  void Fire(std::function<void()>& slot, double frameFraction);

 private:
  struct Where {
    int64_t pass;
    double local;
  };
  Where Locate(double elapsed, bool landOnPassEnd) const;
};

// Interpolation with exact ends, so a finished move sits exactly on its target.
template <class T>
T TweenLerp(const T& a, const T& b, float p) {
  if (p == 0.0f) return a;
  if (p == 1.0f) return b;
  return a + (b - a) * p;
}
inline Color TweenLerp(const Color& a, const Color& b, float p) {
  if (p == 0.0f) return a;
  if (p == 1.0f) return b;
  return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}

// Negative, NaN and infinite times read as 0.
double SanitizeTweenTime(float seconds);

// Reports a callback that threw, so one faulty callback cannot stop the frame.
void ReportTweenException(const char* what);

// A tween of one value of type T from its start (read from the getter when the tween starts, or given)
// to an end. The shape, when set, maps (start, end, eased progress) to the value instead of a straight
// line: jumps, punches and rotations use it.
template <class T>
class ValueNode final : public TweenNode {
 public:
  using Shape = std::function<T(const T& start, const T& end, float progress)>;

  ValueNode(TweenManager& manager, TweenTarget target, std::function<T()> get,
            std::function<void(const T&)> set, T start, T end, Shape shape)
      : TweenNode(manager),
        target_(std::move(target)),
        get_(std::move(get)),
        set_(std::move(set)),
        shape_(std::move(shape)),
        start_(start),
        end_(end) {}

  bool TargetLost() const override { return target_.Lost(); }
  bool Involves(const void* key) const override { return target_.Bound() && target_.Key() == key; }

 protected:
  bool Begin() override {
    if (target_.Lost()) {
      Root().targetLost = true;
      return false;
    }
    if (get_) start_ = get_();
    return true;
  }

  bool PlayPass(int64_t index, double atLocal, const FrameMap&, bool) override {
    if (target_.Lost()) {
      Root().targetLost = true;
      return false;
    }
    const float p = EaseAt(ease, RawProgress(index, atLocal));
    try {
      set_(shape_ ? shape_(start_, end_, p) : TweenLerp(start_, end_, p));
    } catch (const std::exception& e) {
      ReportTweenException(e.what());
    } catch (...) {
      ReportTweenException(nullptr);
    }
    return !Root().killed;
  }

 private:
  TweenTarget target_;
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  Shape shape_;
  T start_;
  T end_;
};

}  // namespace detail
}  // namespace engine
