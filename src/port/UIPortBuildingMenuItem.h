#pragma once
// One button of a port building's ring menu: its kind, its red dot (refreshed every frame) and, on a
// Function button, the function's icon and feature lock. A click reaches the menu's handler of its kind
// through the lock (a locked feature only toasts its notice).
//
// Template fields: ePortBuildingMenu (number), imgRed, imgIcon, uiFunction (paths). The button on the
// item's object runs the click.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "progression/UIFunction.h"

namespace tv {

class UIPortBuildingMenuWindow;

// The kinds of menu buttons.
enum class EPortBuildingMenu : int32_t { None = 0, Detail = 1, Upgrade = 2, Function = 3, Dispatch = 4 };

class UIPortBuildingMenuItem : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingMenuItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps the menu; a Function button takes its building's icon (Window atlas) and lock, then RefreshShow.
  void Init(UIPortBuildingMenuWindow& window);
  // The red dot: Dispatch while seats are free, Function on the shipyard while the ship can level up,
  // Upgrade while the building can; otherwise hidden.
  void RefreshShow();
  // The menu's handler of this kind.
  void OnClick();

  EPortBuildingMenu ePortBuildingMenu = EPortBuildingMenu::None;
  engine::Ref<engine::Object> imgRed;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<UIFunction> uiFunction;
  engine::Ref<UIPortBuildingMenuWindow> m_window;

 protected:
  void Awake() override;
  void Update() override { RefreshShow(); }
};

}  // namespace tv
