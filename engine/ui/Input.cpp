/*
 * Replays scheduled input actions into the state of the current frame. Schedule files an action
 * under a future frame number; BeginFrame, run by the runtime's input phase, retires lifted
 * touches, resets the per-frame flags, applies what is due through Apply and then mirrors finger 0
 * into the primary pointer fields. The touch and pointer getters read that state, so their answers
 * hold until the next input phase.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Input::Input(Runtime& runtime) : runtime_(runtime) {
  phaseId_ = runtime_.AddPhaseHandler(Phase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
  runtime_.RemovePhaseHandler(Phase::Input, phaseId_);
}

Touch Input::GetTouch(int32_t index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error("Input: no touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
    return {};
  }
  return touches_[static_cast<size_t>(index)];
}

// False already in the frame the finger lifts, although its touch is still listed.
bool Input::PrimaryHeld() const {
  for (const Touch& t : touches_)
    if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
  return false;
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return primaryDelta_.x * axisScale_;
  if (name == "Mouse Y") return primaryDelta_.y * axisScale_;
  return 0.0f;
}

void Input::Schedule(int32_t framesAhead, InputAction action) {
  // Stamped by frame: an action scheduled in this input phase before Input's turn waits for the next.
  const int64_t frame = runtime_.FrameCount() + 1 + std::max<int32_t>(0, framesAhead);
  // Called during frame 10, framesAhead 0 files under 11 and 1 under 12; the map keeps frames in
  // ascending order, which BeginFrame relies on.
  schedule_[frame].push_back(std::move(action));
}

Touch* Input::FindTouch(int32_t fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::BeginFrame() {
  // Lifted touches stay listed for the whole frame they ended in and are dropped here, at the
  // start of the next.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::Zero();
  }
  primaryDown_ = primaryUp_ = backKey_ = false;
  primaryDelta_ = Vector2::Zero();

  const int64_t frame = runtime_.FrameCount();
  if (!schedule_.empty() && schedule_.begin()->first <= frame) {
    // Normally one frame's list; more only when an input phase went by without this handler.
    std::vector<InputAction> now;
    while (!schedule_.empty() && schedule_.begin()->first <= frame) {
      std::vector<InputAction>& due = schedule_.begin()->second;
      // Moved out before applying, because a Run action may call Schedule and change schedule_.
      now.insert(now.end(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
      schedule_.erase(schedule_.begin());
    }
    std::vector<InputAction> deferred;
    for (InputAction& action : now) Apply(action, deferred);
    // A finger cannot land and lift in one frame: what clashes waits for the next.
    if (!deferred.empty()) {
      // Deferred actions go ahead of those already filed for the next frame, which keeps the
      // scheduling order.
      std::vector<InputAction>& next = schedule_[frame + 1];
      next.insert(next.begin(), std::make_move_iterator(deferred.begin()),
                  std::make_move_iterator(deferred.end()));
    }
  }

  // Runs after the actions, so a Run action sees the primary flags cleared and the earlier
  // position. Without finger 0 the position keeps its last value.
  for (const Touch& t : touches_) {
    if (t.fingerId != 0) continue;
    primaryPosition_ = t.position;
    primaryDelta_ = t.deltaPosition;
    primaryDown_ = t.phase == TouchPhase::Began;
    primaryUp_ = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  }
}

void Input::Apply(InputAction& action, std::vector<InputAction>& deferred) {
  Touch* touch = action.kind == InputAction::Kind::BackKey || action.kind == InputAction::Kind::Run
                     ? nullptr
                     : FindTouch(action.fingerId);
  const bool lifted = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled);
  switch (action.kind) {
    case InputAction::Kind::Press:
      if (lifted) {
        deferred.push_back(std::move(action));
      } else if (touch) {
        Log::Warning("Input: finger " + std::to_string(action.fingerId) + " is already down");
      } else {
        touches_.push_back({action.fingerId, action.position, Vector2::Zero(), TouchPhase::Began});
      }
      break;
    case InputAction::Kind::Move:
      if (!touch || lifted) {
        Log::Warning("Input: finger " + std::to_string(action.fingerId) + " is not down");
      } else {
        // Several moves in a frame add up: 10 to 13 to 18 gives a delta of 8.
        touch->deltaPosition = touch->deltaPosition + (action.position - touch->position);
        touch->position = action.position;
        // Began outlasts a move in the same frame, or PrimaryDown would miss the landing.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      break;
    case InputAction::Kind::Release:
    case InputAction::Kind::Cancel:
      if (!touch || lifted) {
        Log::Warning("Input: finger " + std::to_string(action.fingerId) + " is not down");
      } else if (touch->phase == TouchPhase::Began) {
        // Press and Release due in frame 5 give Began in 5 and Ended in 6, when BeginFrame has
        // turned Began into Stationary.
        deferred.push_back(std::move(action));
      } else {
        touch->phase = action.kind == InputAction::Kind::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
      }
      break;
    case InputAction::Kind::BackKey:
      backKey_ = true;
      break;
    case InputAction::Kind::Run:
      if (action.run) action.run();
      break;
  }
}

}  // namespace engine
