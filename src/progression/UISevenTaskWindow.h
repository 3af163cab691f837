#pragma once
// The seven-day task window, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UISevenTaskWindow : public UIWindow {
 public:
  TV_CLASS(UISevenTaskWindow, UIWindow);

  void ShowWindow() { Show(); }
};

}  // namespace tv
