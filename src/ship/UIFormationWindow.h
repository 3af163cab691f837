#pragma once
// The ship's formation window. Only its opening exists yet (the crew list's team button and the
// dungeon screens open it); the formation screens' own work fills it in. Until then ShowWindow only
// forwards to showWindowHook (empty: nothing happens).
#include <any>
#include <functional>
#include <vector>

#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "ui/UIWindow.h"

namespace tv {

class UIFormationWindow : public UIWindow {
 public:
  TV_CLASS(UIFormationWindow, UIWindow);

  using CloseAction = std::function<void()>;  // empty: none
  using Parameters = std::vector<std::any>;

  void ShowWindow(EFormationType formationType, CloseAction closeCB, Parameters parameters = {}) {
    if (showWindowHook) showWindowHook(*this, formationType, std::move(closeCB), std::move(parameters));
  }

  static inline std::function<void(UIFormationWindow&, EFormationType, CloseAction, Parameters)>
      showWindowHook;
};

}  // namespace tv
