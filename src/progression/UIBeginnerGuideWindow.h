#pragma once
// The beginner guide's window. Only its class exists yet (others ask whether it is visible); the
// guide's own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBeginnerGuideWindow : public UIWindow {
 public:
  TV_CLASS(UIBeginnerGuideWindow, UIWindow);
};

}  // namespace tv
