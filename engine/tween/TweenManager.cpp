/*
 * Owns the root tweens of a runtime and advances them once per tween phase. Start and NewSequence
 * register nodes in roots_, RunPhase hands the due ones to UpdateRoot, and Settle then kills,
 * completes or keeps them. During callbacks fractionLeft_ holds the share of the frame still
 * ahead, and Register gives it to tweens started there so that chained tweens lose no time. Killed
 * and adopted nodes stay in roots_ until the phase ends, so code that walks the list has to skip
 * them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/tween/SequenceNode.h"

namespace engine {

namespace {
// Limits how many tweens can start one another within a frame. Without it, zero-length tweens that
// restart from their own callbacks could keep RunPhase looping forever.
constexpr int32_t kMaxStartChain = 16;
}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
  phaseHandler_ = runtime_.AddPhaseHandler(Phase::Tweens, [this] { RunPhase(); });
}

TweenManager::~TweenManager() {
  runtime_.RemovePhaseHandler(Phase::Tweens, phaseHandler_);
  // Dropped silently: the world they would notify is being torn down.
  auto roots = std::move(roots_);
  roots_.clear();
}

Sequence TweenManager::NewSequence() {
  auto node = std::make_shared<detail::SequenceNode>(*this);
  Register(node);
  return Sequence(node);
}

Tween TweenManager::Start(std::shared_ptr<detail::TweenNode> node, float duration) {
  node->duration = detail::SanitizeTweenTime(duration);
  Register(node);
  return Tween(node);
}

void TweenManager::Register(const std::shared_ptr<detail::TweenNode>& node) {
  // If a tween ends 0.04 s into a 0.1 s frame, fractionLeft_ is 0.6 and a tween started by its
  // callback advances 0.06 s in this same frame. With nothing left, or at the chain limit, it
  // waits for the next one.
  if (inPhase_ && fractionLeft_ > 0.0 && currentDepth_ < kMaxStartChain) {
    node->eligibleFrame = runtime_.FrameCount();
    node->carry = fractionLeft_;
    node->chainDepth = currentDepth_ + 1;
  } else {
    node->eligibleFrame = runtime_.FrameCount() + 1;
  }
  roots_.push_back(node);
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(),
                                           [](const auto& node) { return !node->killed && !node->parent; }));
}

size_t TweenManager::SelfEndingCount() const {
  return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(), [](const auto& node) {
    return !node->killed && !node->parent && !node->Endless();
  }));
}

void TweenManager::RunPhase() {
  inPhase_ = true;
  const int64_t frame = runtime_.FrameCount();
  const double scaled = runtime_.DeltaTime();
  const double unscaled = runtime_.UnscaledDeltaTime();
  // Tweens started during the loop are appended and reached by it.
  for (size_t i = 0; i < roots_.size(); ++i) {
    // The copy keeps the node alive, and the index stays valid when a callback appends to roots_
    // and the vector reallocates.
    std::shared_ptr<detail::TweenNode> node = roots_[i];
    if (node->killed || node->parent) continue;
    fractionLeft_ = 0.0;
    currentDepth_ = 0;
    // Tested before the frame and pause checks, so waiting and paused tweens are also killed once
    // their target is gone.
    if (node->TargetLost()) {
      KillTree(*node);
      continue;
    }
    if (node->eligibleFrame > frame) continue;
    const double share = node->carry;
    // A partial share is good for one frame; later frames count in full.
    node->carry = 1.0;
    if (node->paused) continue;
    currentDepth_ = node->chainDepth;
    node->chainDepth = 0;
    UpdateRoot(*node, node->timeMode == TimeMode::Unscaled ? unscaled : scaled, share);
  }
  inPhase_ = false;
  fractionLeft_ = 0.0;
  currentDepth_ = 0;
  std::erase_if(roots_, [](const auto& node) { return node->killed || node->parent; });
}

void TweenManager::UpdateRoot(detail::TweenNode& root, double frameSeconds, double share) {
  if (!root.locked) root.Lock();
  const double from = root.position;
  const double span = root.Span();
  double to = from + frameSeconds * share;
  // Snapping to the span keeps rounding from leaving a tween just short of its end for another
  // frame.
  if (to + detail::kTweenTimeAllowance >= span) to = span;
  // A root given only the last `share` of the frame starts at 1 - share of it.
  const detail::FrameMap map = frameSeconds > 0.0
                                   ? detail::FrameMap{1.0 - share - from / frameSeconds, 1.0 / frameSeconds}
                                   : detail::FrameMap{1.0, 0.0};
  root.busy = true;
  const bool ok = root.Advance(to, map, true);
  root.busy = false;
  Settle(root, ok, map);
}

void TweenManager::Settle(detail::TweenNode& root, bool ok, const detail::FrameMap& map) {
  if (root.killed) return;
  if (!ok || root.targetLost) {
    KillTree(root);
    return;
  }
  if (!root.Endless() && root.position >= root.Span()) {
    // Completed (onComplete ran at the end of the update): the automatic kill follows.
    const double saved = fractionLeft_;
    // Lets a tween started by onKill continue from the moment this one ended: going from 0.96 to a
    // span of 1 in a 0.1 s frame leaves 0.6.
    fractionLeft_ = std::clamp(1.0 - map.At(root.Span()), 0.0, 1.0);
    KillTree(root);
    fractionLeft_ = saved;
    return;
  }
  if (root.completeRequested) {
    root.completeRequested = false;
    Complete(root);
  }
}

// Jumps to the end with notifications and then kills. The caller must hold a shared pointer to the
// root, since callbacks run in between.
void TweenManager::Complete(detail::TweenNode& root) {
  if (root.killed) return;
  if (root.busy) {
    // Asked from one of its own callbacks: finish this update first, then jump to the end.
    root.completeRequested = true;
    return;
  }
  if (!root.locked) root.Lock();
  double to = root.Span();
  bool landOnPassEnd = false;
  if (root.Endless()) {
    const int64_t pass = root.started ? root.pass : 0;
    // An endless tween goes to the end of its current pass: without delay and with duration 2,
    // pass 1 ends at 4. That is also where pass 2 begins, so landOnPassEnd says which side is
    // meant.
    to = root.duration > 0.0 ? root.PassBase(pass + 1) : root.PassBase(0);
    to = std::max(to, root.position);
    landOnPassEnd = true;
  }
  const double saved = fractionLeft_;
  fractionLeft_ = 0.0;
  root.busy = true;
  // A lost target stops the jump before onComplete, so the kill below is then its only notification.
  root.Advance(to, detail::FrameMap{1.0, 0.0}, true, landOnPassEnd);
  root.busy = false;
  fractionLeft_ = saved;
  root.completeRequested = false;
  KillTree(root);
}

void TweenManager::KillTree(detail::TweenNode& node) {
  if (node.killed) return;
  // Marked before any callback runs, so a nested kill returns at once. Children are killed next,
  // which puts their onKill before the parent's.
  node.killed = true;
  node.KillOwned();
  Fire(node.onKill, fractionLeft_);
}

int32_t TweenManager::KillFor(const Component& target, bool complete) {
  return KillForKey(&target, complete);
}

int32_t TweenManager::KillFor(const Object& target, bool complete) {
  return KillForKey(&target, complete);
}

int32_t TweenManager::KillForKey(const void* key, bool complete) {
  int32_t count = 0;
  // Tweens that callbacks start during this loop lie beyond the stored size and survive, even on
  // the same target.
  const size_t existing = roots_.size();
  for (size_t i = 0; i < existing; ++i) {
    std::shared_ptr<detail::TweenNode> node = roots_[i];
    if (node->killed || node->parent || !node->Involves(key)) continue;
    ++count;
    if (complete)
      Complete(*node);
    else
      KillTree(*node);
  }
  return count;
}

void TweenManager::Fire(std::function<void()>& slot, double fractionLeft) {
  if (!slot) return;
  // Moving the callback out lets it install a replacement in its own slot without destroying the
  // function being run. If the slot is still empty afterwards the old one goes back, ready for the
  // next update or loop.
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  const double saved = fractionLeft_;
  fractionLeft_ = std::clamp(fractionLeft, 0.0, 1.0);
  // An exception is reported and ends here, so the other tweens still run and fractionLeft_ is
  // restored.
  try {
    callback();
  } catch (const std::exception& e) {
    detail::ReportTweenException(e.what());
  } catch (...) {
    detail::ReportTweenException(nullptr);
  }
  fractionLeft_ = saved;
  if (!slot) slot = std::move(callback);
}

}  // namespace engine
