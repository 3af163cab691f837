#pragma once
// The month-card window. Only its opening exists yet (the sailing window's quick-open button opens it for
// players without the card); the gift and month-card screens' own work fills it in. Until then
// ShowWindow only forwards to showWindowHook (empty: nothing happens).
#include <functional>

#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMonthCardWindow : public UIWindow {
 public:
  TV_CLASS(UIMonthCardWindow, UIWindow);

  void ShowWindow() {
    if (showWindowHook) showWindowHook(*this);
  }

  static inline std::function<void(UIMonthCardWindow&)> showWindowHook;
};

}  // namespace tv
