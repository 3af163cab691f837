#pragma once
// The window over the adventure map that holds the rudder, the cost of one spin and the way to the
// chapter list. Only what the map reaches exists yet; the rudder's own work fills it in.
#include "adventure/RudderController.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRudderWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIRudderWindow);

  // Shows the window with the current chapter's spin cost.
  void ShowWindow() { Show(); }

  // The rudder on the window's object; null until the window's template carries one.
  RudderController* rudderController = nullptr;
};

}  // namespace tv
