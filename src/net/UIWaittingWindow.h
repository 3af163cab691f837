#pragma once
// The spinner shown while a locking server message is pending during start-up (the message layer shows
// and hides it). Only the class and its template exist yet; the start and waiting windows' own work
// fills in the spinner.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIWaittingWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIWaittingWindow);
};

}  // namespace tv
