#pragma once
// The battle pass track window, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBattlePassWindow : public UIWindow {
 public:
  TV_CLASS(UIBattlePassWindow, UIWindow);
};

}  // namespace tv
