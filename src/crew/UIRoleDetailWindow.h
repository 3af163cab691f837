#pragma once
// The crew member's detail screen. Its own work fills it in; until then ShowWindow only forwards to
// showWindowHook (empty: nothing happens).
#include <cstdint>
#include <functional>

#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRoleDetailWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIRoleDetailWindow);

  using BackAction = std::function<void()>;  // empty: none

  void ShowWindow(int32_t roleId, BackAction back) {
    if (showWindowHook) showWindowHook(*this, roleId, std::move(back));
  }

  static inline std::function<void(UIRoleDetailWindow&, int32_t, BackAction)> showWindowHook;
};

}  // namespace tv
