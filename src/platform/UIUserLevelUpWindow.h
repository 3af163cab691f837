#pragma once
// The player's level-up popup. Only its class exists yet (others ask whether it is visible); the
// profile screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIUserLevelUpWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIUserLevelUpWindow);
};

}  // namespace tv
