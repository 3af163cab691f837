#pragma once
// The new-crew reveal: presents the crew members of a reward list one after another and runs the close
// callback after the last. Its own work fills it in; until then ShowWindow only forwards to
// showWindowHook (empty: nothing happens).
#include <functional>
#include <vector>

#include "data/RewardEntry.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIOldNewRoleWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIOldNewRoleWindow);

  using CloseCallback = std::function<void()>;  // empty: none

  void ShowWindow(const std::vector<RewardEntry>& rewards, CloseCallback close) {
    if (showWindowHook) showWindowHook(*this, rewards, std::move(close));
  }

  static inline std::function<void(UIOldNewRoleWindow&, const std::vector<RewardEntry>&, CloseCallback)>
      showWindowHook;
};

}  // namespace tv
