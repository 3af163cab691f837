#pragma once
// The triggered gift window of an offer without a crew member, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UITriggerBoxGiftWindow : public UIWindow {
 public:
  TV_CLASS(UITriggerBoxGiftWindow, UIWindow);
};

}  // namespace tv
