#pragma once
// The new-player gift window, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UINewGiftWindow : public UIWindow {
 public:
  TV_CLASS(UINewGiftWindow, UIWindow);
};

}  // namespace tv
