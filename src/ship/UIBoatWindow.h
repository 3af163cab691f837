#pragma once
// The shipyard screen where the player raises the ship's level. Openers from the formation screens pass
// a back action; the port opens it with a plain Show and gets none.
#include <functional>

#include "engine/assets/FieldList.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBoatWindow : public UIWindow {
 public:
  TV_CLASS(UIBoatWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  // Keeps the back action for this opening, then shows.
  void ShowWindow(BackAction callBack);
  // The back action of this opening, when there is one, then Hide.
  void OnClickBack();
  // Drops the back action, so a later opening without one closes without calling it.
  void Hide() override;

  // --- state
  BackAction backCallBack;
};

}  // namespace tv
