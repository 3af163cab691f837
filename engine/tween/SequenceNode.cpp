/*
 * Plays a timeline of child tweens and callbacks in either direction. AddChild, AddCall and
 * PrependWait lay out items_ until Lock turns them into sorted marks_; after that the layout must
 * stay fixed, because marks refer to items by index. PlayPass and SeekPassEdge convert a place in
 * a pass into a timeline time tau for PlayTimeline, which walks the marks between cursor_ and tau
 * and advances the children on the way. A false result means the tree was killed or a target was
 * lost, and callers pass it up without touching anything further.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

namespace {

void Refuse(const char* operation, const char* why) {
  Log::Warning(std::string("Sequence.") + operation + ": " + why);
}

// Step times come from sums of float durations, so two that should coincide can differ in the last bits;
// ordering by whole microseconds keeps "ends before starts" for them.
int64_t OrderKey(double time) {
  // For example 0.1f + 0.2f and 0.3f, held as doubles, differ near the eighth decimal, yet both
  // give the key 300000.
  return std::llround(time * 1e6);
}

}  // namespace

// One lost child is enough to lose the whole sequence, and nested sequences answer for their own
// children. Callback items have no child and are skipped.
bool SequenceNode::TargetLost() const {
  return std::any_of(items_.begin(), items_.end(),
                     [](const Item& item) { return item.child && item.child->TargetLost(); });
}

bool SequenceNode::Involves(const void* key) const {
  return std::any_of(items_.begin(), items_.end(),
                     [key](const Item& item) { return item.child && item.child->Involves(key); });
}

void SequenceNode::Lock() {
  locked = true;
  marks_.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    // A step of zero span gets both marks at one time, and the end sorts first. Playing forwards,
    // the end mark takes it straight from Before to After and the start mark then finds nothing to
    // do, so it is played once.
    marks_.push_back({item.start, 1, i});
    if (item.child) {
      item.child->Lock();
      marks_.push_back({item.start + item.span, 0, i});
    }
  }
  // The sort must be stable: callbacks and starts at the same time share kind 1 and keep the order
  // they were added in.
  std::stable_sort(marks_.begin(), marks_.end(), [](const Mark& x, const Mark& y) {
    const int64_t kx = OrderKey(x.time);
    const int64_t ky = OrderKey(y.time);
    if (kx != ky) return kx < ky;
    return x.kind < y.kind;
  });
}

void SequenceNode::KillOwned() {
  for (Item& item : items_)
    if (item.child) manager->KillTree(*item.child);
}

bool SequenceNode::Editable(const char* operation) const {
  if (killed) {
    Refuse(operation, "the sequence was killed");
    return false;
  }
  // Besides protecting the parent's stored span, this keeps the tree free of cycles: a sequence
  // that already sits inside another cannot take its own ancestor as a step.
  if (parent) {
    Refuse(operation, "the sequence is inside another sequence");
    return false;
  }
  if (locked) {
    Refuse(operation, "the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceNode::AddChild(const char* operation, const std::shared_ptr<TweenNode>& child, double start) {
  if (!child || child->killed) {
    Refuse(operation, "the tween is not active");
    return false;
  }
  if (child.get() == this) {
    Refuse(operation, "a sequence cannot hold itself");
    return false;
  }
  if (child->parent) {
    Refuse(operation, "the tween is already in a sequence");
    return false;
  }
  if (child->locked) {
    Refuse(operation, "the tween has already started");
    return false;
  }
  if (child->manager != manager) {
    Refuse(operation, "the tween belongs to another runtime");
    return false;
  }
  if (child->Endless()) {
    Refuse(operation, "endless loops play once inside a sequence");
    // Set before Span() is read below, so the stored span is that of a single pass.
    child->loops = 1;
  }
  // From here the manager skips the child as a root and drops it from its list; the shared pointer
  // in items_ keeps it alive.
  child->parent = this;
  const double span = child->Span();
  items_.push_back({start, span, child, {}, ItemState::Before});
  // A shorter step joined to a longer one leaves the end alone: 0.5 s joined to a 2 s step at 0
  // keeps the duration at 2.
  duration = std::max(duration, start + span);
  lastStart_ = start;
  return true;
}

void SequenceNode::AddCall(double at, std::function<void()> call) {
  // lastStart_ is left as it is, so a Join after a callback still lines up with the last step.
  items_.push_back({at, 0.0, nullptr, std::move(call), ItemState::Before});
  duration = std::max(duration, at);
}

void SequenceNode::PrependWait(double seconds) {
  for (Item& item : items_) item.start += seconds;
  lastStart_ += seconds;
  duration += seconds;
}

// Resets playback but not layout; the marks must already have been built by Lock.
bool SequenceNode::Begin() {
  cursor_ = 0.0;
  nextMark_ = 0;
  fresh_ = true;
  for (Item& item : items_) item.state = ItemState::Before;
  return true;
}

bool SequenceNode::PlayPass(int64_t index, double atLocal, const FrameMap& map, bool notify) {
  const bool reversed = Reversed(index);
  const double tau = reversed ? duration - atLocal : atLocal;
  // The map has to mirror tau in a reversed pass. With duration 2 and atLocal 0.5, tau is 1.5 and
  // the mapped time is PassBase + 2 - 1.5, again 0.5 into the pass.
  const FrameMap timeMap = map.Child(PassBase(index) + (reversed ? duration : 0.0), reversed ? -1.0 : 1.0);
  return PlayTimeline(tau, timeMap, notify);
}

bool SequenceNode::SeekPassEdge(int64_t index, bool begin) {
  // A forward pass begins at 0 and ends at duration; a reversed one begins at duration and ends at
  // 0.
  const double tau = begin != Reversed(index) ? 0.0 : duration;
  if (!PlayTimeline(tau, FrameMap{}, false)) return false;
  // A restarted pass plays its callbacks at 0 again; a yoyo turn has just passed them.
  if (begin && loopType == LoopType::Restart) fresh_ = true;
  return true;
}

// Looks at the root because a callback may have killed the whole tree, not just this sequence.
bool SequenceNode::Stopped() {
  TweenNode& root = Root();
  return root.killed || root.targetLost;
}

bool SequenceNode::ChildTo(Item& item, double childPosition, const FrameMap& timeMap, bool notify) {
  if (!item.child->Advance(childPosition, timeMap.Child(item.start, 1.0), notify)) return false;
  return !Stopped();
}

bool SequenceNode::RenderRunning(double tau, const FrameMap& timeMap, bool notify) {
  for (Item& item : items_)
    if (item.state == ItemState::Running && !ChildTo(item, tau - item.start, timeMap, notify)) return false;
  return true;
}

bool SequenceNode::PlayTimeline(double tau, const FrameMap& timeMap, bool notify) {
  const double from = cursor_;
  const bool fresh = fresh_;
  if (tau > from || (fresh && tau >= from)) {
    fresh_ = false;
    // The allowance counts a mark as reached when rounding leaves tau a hair short of it.
    while (nextMark_ < marks_.size() && marks_[nextMark_].time <= tau + kTweenTimeAllowance) {
      const Mark mark = marks_[nextMark_];
      // Everything running is brought to the mark's time first, so what happens there sees that state.
      if (!RenderRunning(mark.time, timeMap, notify)) return false;
      ++nextMark_;
      cursor_ = mark.time;
      Item& item = items_[mark.item];
      if (item.child) {
        if (mark.kind == 1) {
          if (item.state == ItemState::Before) {
            item.state = ItemState::Running;
            if (!ChildTo(item, 0.0, timeMap, notify)) return false;
          }
        } else if (item.state != ItemState::After) {
          item.state = ItemState::After;
          if (!ChildTo(item, item.span, timeMap, notify)) return false;
        }
      } else if (notify && item.call && (fresh || mark.time > from + kTweenTimeAllowance)) {
        Fire(item.call, timeMap.At(mark.time));
        if (Stopped()) return false;
      }
    }
  } else if (tau < from) {
    while (nextMark_ > 0 && marks_[nextMark_ - 1].time >= tau - kTweenTimeAllowance) {
      const Mark mark = marks_[nextMark_ - 1];
      if (!RenderRunning(mark.time, timeMap, notify)) return false;
      --nextMark_;
      cursor_ = mark.time;
      Item& item = items_[mark.item];
      if (item.child) {
        if (mark.kind == 0) {
          // No advance is needed here: the child already stands at its end, and the next
          // RenderRunning pulls it back.
          if (item.state == ItemState::After) item.state = ItemState::Running;
        } else if (item.state != ItemState::Before) {
          item.state = ItemState::Before;
          if (!ChildTo(item, 0.0, timeMap, notify)) return false;
        }
      } else if (notify && item.call && mark.time < from - kTweenTimeAllowance) {
        Fire(item.call, timeMap.At(mark.time));
        if (Stopped()) return false;
      }
    }
    // Rewound silently to the very start (a restarting owner): its callbacks at 0 count again.
    if (!notify && nextMark_ == 0) fresh_ = true;
  } else {
    return true;
  }
  // Steps still running between the last mark and tau are brought to tau itself.
  if (!RenderRunning(tau, timeMap, notify)) return false;
  cursor_ = tau;
  return true;
}

}  // namespace engine::detail
