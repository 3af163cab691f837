#pragma once
// The player's profile window. Only its class exists yet (the top bar's head opens it, the binding answer
// refreshes it); the profile screens' own work fills it in. RefreshShow forwards to its settable handler
// (an empty handler: nothing happens).
#include <functional>

#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIUserDetailWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIUserDetailWindow);

  // Redraws the profile and the account binding state.
  void RefreshShow() {
    if (s_refreshShowHandler) s_refreshShowHandler(*this);
  }

  static inline std::function<void(UIUserDetailWindow&)> s_refreshShowHandler;
};

}  // namespace tv
