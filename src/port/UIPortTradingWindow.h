#pragma once
// The trading post screen: the offers of the trading post at the Trading building's level, the locked
// slots later levels add, and the free, ticket and diamond refreshes. The building menu and the port
// map's overlay open it by class.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIPortTradingWindow : public UIWindow {
 public:
  TV_CLASS(UIPortTradingWindow, UIWindow);

  void ShowWindow();
};

}  // namespace tv
