#pragma once
// The seven-day check-in window, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UISevenCheckInWindow : public UIWindow {
 public:
  TV_CLASS(UISevenCheckInWindow, UIWindow);
};

}  // namespace tv
