#pragma once
// The limited gift window offered once the new-player gift is bought, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UILimitGiftWindow : public UIWindow {
 public:
  TV_CLASS(UILimitGiftWindow, UIWindow);
};

}  // namespace tv
