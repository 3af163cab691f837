/*
 * Implements the handles through which callers set up and control tweens. A handle locks its weak
 * pointer for the length of a call, checks that the operation is allowed, and then writes to the
 * node or asks its manager to act. Settable guards the settings fixed at the start, Controllable
 * guards kill and pause, and the Sequence methods rely on the node's own Editable. Sequence
 * methods compute a start time and leave the layout itself to SequenceNode.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Negative, NaN and infinite times read as 0.
double SanitizeTime(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

// A killed node is refused silently, since using an old handle is normal. The parent is tested
// before the lock so that a step in a running sequence gets the message about its sequence.
bool Settable(const detail::TweenNode& node, const char* operation) {
  if (node.killed) return false;
  if (node.parent) {
    Log::Warning(std::string("Tween.") + operation + ": the tween is inside a sequence");
    return false;
  }
  if (node.locked) {
    Log::Warning(std::string("Tween.") + operation + ": the tween has already started");
    return false;
  }
  return true;
}

// Unlike Settable this ignores the lock, because killing and pausing must work on a running tween.
bool Controllable(const detail::TweenNode& node, const char* operation) {
  if (node.killed) return false;
  if (node.parent) {
    Log::Warning(std::string("Tween.") + operation + ": a tween inside a sequence is run by its sequence");
    return false;
  }
  return true;
}

}  // namespace

double detail::SanitizeTweenTime(float seconds) {
  return SanitizeTime(seconds);
}

bool TweenHandle::IsActive() const {
  auto node = Node();
  // Both tests are needed: a killed node can stay in the manager's list until the end of the tween
  // phase, so its weak pointer may still lock.
  return node && !node->killed;
}

bool TweenHandle::IsPlaying() const {
  auto node = Node();
  // The root's flag decides, so a step reports whether its sequence is paused.
  return node && !node->killed && !node->Root().paused;
}

double TweenHandle::Duration() const {
  auto node = Node();
  return node ? node->duration : 0.0;
}

double TweenHandle::Elapsed() const {
  auto node = Node();
  // position includes the delay. With a delay of 1, position 0.4 reads as 0 and position 1.5 as
  // 0.5.
  return node ? std::max(0.0, node->position - node->delay) : 0.0;
}

void TweenHandle::Kill(bool complete) {
  // This shared pointer also keeps the node alive while its callbacks run.
  auto node = Node();
  if (!node || !Controllable(*node, "Kill")) return;
  if (complete)
    node->manager->Complete(*node);
  else
    node->manager->KillTree(*node);
}

void TweenHandle::ApplyDelay(float seconds) {
  auto node = Node();
  if (node && Settable(*node, "SetDelay")) node->delay = SanitizeTime(seconds);
}

void TweenHandle::ApplyLoops(int32_t count, LoopType type) {
  auto node = Node();
  if (!node || !Settable(*node, "SetLoops")) return;
  // So -5 becomes -1, 0 becomes 1 and 3 stays 3.
  node->loops = count < 0 ? -1 : std::max(count, 1);
  node->loopType = type;
}

void TweenHandle::ApplyTimeMode(TimeMode mode) {
  auto node = Node();
  if (node && Settable(*node, "SetTimeMode")) node->timeMode = mode;
}

void TweenHandle::ApplyEase(Ease ease) {
  auto node = Node();
  if (node && Settable(*node, "SetEase")) node->ease = ease;
}

void TweenHandle::ApplyCallback(Slot slot, std::function<void()> callback) {
  auto node = Node();
  // Callbacks are not settings: they may be replaced while the tween runs or sits in a sequence,
  // so Settable is not asked.
  if (!node || node->killed) return;
  switch (slot) {
    case Slot::Update:
      node->onUpdate = std::move(callback);
      break;
    case Slot::Loop:
      node->onLoop = std::move(callback);
      break;
    case Slot::Complete:
      node->onComplete = std::move(callback);
      break;
    case Slot::Kill:
      node->onKill = std::move(callback);
      break;
  }
}

void TweenHandle::ApplyPaused(bool paused) {
  auto node = Node();
  if (node && Controllable(*node, paused ? "Pause" : "Play")) node->paused = paused;
}

// ---------------------------------------------------------------- sequences

namespace {
enum AddMode { kAppend, kJoin, kInsert };
}  // namespace

Sequence& Sequence::Add(const char* operation, const TweenHandle& step, int mode, float at) {
  // The unchecked cast relies on a Sequence handle holding a SequenceNode, as
  // TweenManager::NewSequence gives it.
  auto node = std::static_pointer_cast<detail::SequenceNode>(Node());
  if (!node || !node->Editable(operation)) return *this;
  // Append of 2 s, Join of 0.5 s and Append of 1 s start at 0, 0 and 2, for a total of 3 s.
  double start = node->End();
  if (mode == kJoin) start = node->LastStart();
  if (mode == kInsert) start = SanitizeTime(at);
  node->AddChild(operation, step.Node(), start);
  return *this;
}

Sequence& Sequence::Append(const TweenHandle& step) {
  return Add("Append", step, kAppend, 0.0f);
}

Sequence& Sequence::Join(const TweenHandle& step) {
  return Add("Join", step, kJoin, 0.0f);
}

Sequence& Sequence::Insert(float at, const TweenHandle& step) {
  return Add("Insert", step, kInsert, at);
}

Sequence& Sequence::AppendCall(std::function<void()> callback) {
  auto node = std::static_pointer_cast<detail::SequenceNode>(Node());
  if (node && node->Editable("AppendCall")) node->AddCall(node->End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCall(float at, std::function<void()> callback) {
  auto node = std::static_pointer_cast<detail::SequenceNode>(Node());
  // A time past the end lengthens the sequence: a call at 5 in a 3 s sequence makes it 5 s long.
  if (node && node->Editable("InsertCall")) node->AddCall(SanitizeTime(at), std::move(callback));
  return *this;
}

Sequence& Sequence::AppendWait(float seconds) {
  auto node = std::static_pointer_cast<detail::SequenceNode>(Node());
  // A wait moves the end but not the last start, so a later Join still starts with the last step.
  if (node && node->Editable("AppendWait")) node->AddWait(SanitizeTime(seconds));
  return *this;
}

Sequence& Sequence::PrependWait(float seconds) {
  auto node = std::static_pointer_cast<detail::SequenceNode>(Node());
  if (node && node->Editable("PrependWait")) node->PrependWait(SanitizeTime(seconds));
  return *this;
}

}  // namespace engine
