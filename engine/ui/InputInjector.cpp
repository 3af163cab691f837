/*
 * Translates simulated gestures and text entry into InputAction entries on Input's schedule.
 * Single actions go to the next input phase; Tap and Drag spread theirs over consecutive frames so
 * that a press and its release land in different ones. Text entry travels as a Run callback, so it
 * happens in the input phase as well.
 */
#include "engine/ui/InputInjector.h"

#include <algorithm>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace engine {

InputInjector::InputInjector(Runtime& runtime) : input_(runtime.Service<Input>()) {}

void InputInjector::Press(int32_t fingerId, Vector2 position) {
  input_.Schedule(0, {InputAction::Kind::Press, fingerId, position, {}});
}

void InputInjector::Move(int32_t fingerId, Vector2 position) {
  input_.Schedule(0, {InputAction::Kind::Move, fingerId, position, {}});
}

void InputInjector::Release(int32_t fingerId) {
  input_.Schedule(0, {InputAction::Kind::Release, fingerId, {}, {}});
}

void InputInjector::Cancel(int32_t fingerId) {
  input_.Schedule(0, {InputAction::Kind::Cancel, fingerId, {}, {}});
}

void InputInjector::Tap(Vector2 position, int32_t fingerId) {
  input_.Schedule(0, {InputAction::Kind::Press, fingerId, position, {}});
  input_.Schedule(1, {InputAction::Kind::Release, fingerId, {}, {}});
}

void InputInjector::Drag(Vector2 from, Vector2 to, int32_t frames, int32_t fingerId) {
  const int32_t steps = std::max<int32_t>(1, frames);
  input_.Schedule(0, {InputAction::Kind::Press, fingerId, from, {}});
  // With 4 frames from x = 0 to 100, the moves reach 25, 50, 75 and 100 in frames 1 to 4 after the
  // press, and the release follows in frame 5.
  for (int32_t k = 1; k <= steps; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    input_.Schedule(k, {InputAction::Kind::Move, fingerId, Vector2::LerpUnclamped(from, to, t), {}});
  }
  input_.Schedule(steps + 1, {InputAction::Kind::Release, fingerId, {}, {}});
}

void InputInjector::BackKey() {
  input_.Schedule(0, {InputAction::Kind::BackKey, 0, {}, {}});
}

void InputInjector::EnterText(InputField& field, std::string text) {
  // The field may be gone by the time the action runs, so the lambda holds a Ref and checks it.
  Ref<InputField> target(&field);
  input_.Schedule(0, {InputAction::Kind::Run, 0, {}, [target, text = std::move(text)] {
                        InputField* f = target.Get();
                        if (!f) return;
                        f->ActivateInputField();
                        f->SetText(text);
                        // A change handler may have destroyed the field.
                        if (InputField* still = target.Get()) still->DeactivateInputField();
                      }});
}

}  // namespace engine
