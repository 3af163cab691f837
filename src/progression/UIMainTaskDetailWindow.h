#pragma once
// The current main task's details, opened from the lobby's main-task panel while the task is unfinished.
#include "engine/core/Math.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMainTaskDetailWindow : public UIWindow {
 public:
  TV_CLASS(UIMainTaskDetailWindow, UIWindow);

  // Shows the window, its scale-in starting from that world position.
  void ShowWindow(const engine::Vector3& openPos) {
    (void)openPos;
    Show();
  }
};

}  // namespace tv
