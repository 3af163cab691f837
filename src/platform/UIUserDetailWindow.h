#pragma once
// The player's profile window. Only its class exists yet (the top bar's head opens it); the profile
// screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIUserDetailWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIUserDetailWindow);
};

}  // namespace tv
