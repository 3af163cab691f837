#pragma once
// The power toast over the formation screens: when the seated crew's power rises it plays its effect,
// counts the number up from the old to the new power over eleven frames and shows the gain as "+N". It
// never hides itself: between toasts its parts are transparent or hidden. A new toast, or a change that
// is no rise, cuts a running one (its count stops, everything goes transparent). Main loop only.
#include <cstdint>
#include <string_view>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIPowerChangeWindow : public UIWindow {
 public:
  TV_CLASS(UIPowerChangeWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr std::string_view kCountCue = "ui_common_number";

  // A toast from the old power to the new one.
  void ShowWindow(int32_t originPower, int32_t nextPower);
  // The effect hidden and the three groups transparent at once.
  void HideAllImmediately();
  // The three groups fade out over `time`.
  void HideAll(float time);
  // The effect's events: the number and icon appear and the count starts, the gain rises in, all fade.
  void SKGHandleEvent(std::string_view eventName);

  engine::Ref<engine::Text> txtPower;
  engine::Ref<engine::Text> txtAddPower;
  engine::Ref<engine::UiSkeleton> skeletonPower;
  engine::Ref<engine::CanvasGroup> canvasIcon;
  engine::Ref<engine::CanvasGroup> canvasPower;
  engine::Ref<engine::CanvasGroup> canvasAddPower;
  int32_t jumpCount = 10;
  int32_t addPower = 0;
  int32_t origin = 0;
  int32_t next = 0;
  float originY = -22;

 protected:
  // The base start and the effect's three events (its skeleton is built by then).
  void Start() override;

 private:
  // The number from start to end in jumpCount steps, one a frame, then the end; a second later the
  // effect's "disappear".
  engine::Routine JumpText(int32_t start, int32_t end);
  engine::RoutineHandle count_;
};

}  // namespace tv
