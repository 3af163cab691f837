#pragma once
// The daily and weekly task window, opened from the lobby's side panel and the daily-task jump.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRegularTaskWindow : public UIWindow {
 public:
  TV_CLASS(UIRegularTaskWindow, UIWindow);
};

}  // namespace tv
