#pragma once
// The triggered gift window of an offer that names a crew member, opened from the lobby's side panel.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UITriggerEduGiftWindow : public UIWindow {
 public:
  TV_CLASS(UITriggerEduGiftWindow, UIWindow);
};

}  // namespace tv
