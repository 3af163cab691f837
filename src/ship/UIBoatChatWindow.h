#pragma once
// The crew's speech bubbles over the ship scene. Only its showing and hiding by class exist yet (the
// adventure hall hides it while it is shown); the crew behaviour and the ship scene fill it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBoatChatWindow : public UIWindow {
 public:
  TV_CLASS(UIBoatChatWindow, UIWindow);
};

}  // namespace tv
