#pragma once
// Drives Input the way fingers and keys would, for tests and the headless app. Every call schedules
// its effect from the next step's input phase on; nothing changes at once.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Runtime;
class Input;
class InputField;

class InputInjector {
 public:
  explicit InputInjector(Runtime& runtime);

  void Press(int32_t fingerId, Vector2 position);
  void Move(int32_t fingerId, Vector2 position);
  void Release(int32_t fingerId);
  void Cancel(int32_t fingerId);
  // Press in the next step, release in the one after.
  void Tap(Vector2 position, int32_t fingerId = 0);
  // Press at `from` in the next step, then `frames` steps of even moves ending at `to`, then release
  // in the step after the last move. Fewer than one frame counts as one.
  void Drag(Vector2 from, Vector2 to, int32_t frames, int32_t fingerId = 0);
  void BackKey();
  // In the next step: focuses the field, replaces its text (as typed, within its character limit),
  // then ends the edit.
  void EnterText(InputField& field, std::string text);

 private:
  Input& input_;
};

}  // namespace engine
