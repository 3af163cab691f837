#pragma once
// The ring menu of a tapped port building, placed at the building's point on the screen: its name and
// level, the quick-production button of a producing building (its ticket, red while one is held), and
// the buttons that apply (Detail, Upgrade, Function, Dispatch), laid out in the slot layout for their
// count. The port jumps' guides look for "panelMenu/btnUpgrade" and "panelMenu/btnFunction".
//
// Template fields (besides UIWindow's): txtName, transPanelMenu, btnPayOutput, imgPayOutputRed,
// payOutputIcon (UIRewardIcon), transPanel2, transPanel3, transPanel4 (slot layouts: their children are
// the button positions), btnClose (paths), transBtns (the menu buttons, paths).
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UIPortBuildingMenuItem.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class PortBuilding;
class PortMapBuilding;

class UIPortBuildingMenuWindow : public UIWindow {
 public:
  TV_CLASS(UIPortBuildingMenuWindow, UIWindow);
  static engine::FieldList Fields();

  // Nothing without the building's model or level row.
  void ShowWindow(PortMapBuilding& building);

  void OnClickDetai();
  void OnClickUpgrade();
  // Shipyard: the ship window; Dormitory: the crew list; Museum: the collection; Trading: the trading
  // post; others nothing.
  void OnClickFunction();
  void OnClickDispatch();
  void OnClickPayOutput();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Transform> transPanelMenu;
  engine::Ref<engine::Button> btnPayOutput;
  engine::Ref<engine::Object> imgPayOutputRed;
  engine::Ref<UIRewardIcon> payOutputIcon;
  engine::Ref<engine::Transform> transPanel2;
  engine::Ref<engine::Transform> transPanel3;
  engine::Ref<engine::Transform> transPanel4;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<UIPortBuildingMenuItem>> transBtns;

  engine::Ref<PortMapBuilding> m_portMapBuilding;
  std::shared_ptr<PortBuilding> m_portBuilding;

 protected:
  void Awake() override;

 private:
  void PlaceMenu(const PortMapBuilding& building);
  void RefreshButtons();
};

}  // namespace tv
