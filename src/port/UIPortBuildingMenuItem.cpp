/*
 * Runs one button of the building menu. Awake hooks up the click, Init ties the item to the menu
 * and its current building, and from then on the item reads the building through the menu rather
 * than keeping its own pointer. Until Init has run, or once the menu is gone, clicks do nothing
 * and the red dot is hidden.
 */
#include "port/UIPortBuildingMenuItem.h"

#include <string_view>

#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "port/PortBuilding.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

// The sprite name is a view onto a string literal, so it stays valid for the whole run.
struct FunctionLook {
  std::string_view sprite;
  EFunction function;
};

// The icon and feature lock of a Function button by building kind; none for kinds without a function.
const FunctionLook* LookOf(EPortBuilding kind) {
  // Static storage is what allows LookOf to return a pointer to these entries; plain locals would
  // be gone on return.
  static constexpr FunctionLook kShipyard{"port_btn_building_function_dock",
                                          EFunction::Port_Shipyard_BoatUpgrade};
  static constexpr FunctionLook kDormitory{"port_btn_building_function_crew",
                                           EFunction::Port_Dormitory_CrewList};
  static constexpr FunctionLook kMuseum{"port_btn_building_function_collect",
                                        EFunction::Port_Museum_Collection};
  static constexpr FunctionLook kTrading{"port_btn_trading01", EFunction::None};
  switch (kind) {
    case EPortBuilding::Shipyard:
      return &kShipyard;
    case EPortBuilding::Dormitory:
      return &kDormitory;
    case EPortBuilding::Museum:
      return &kMuseum;
    case EPortBuilding::Trading:
      return &kTrading;
    default:
      return nullptr;
  }
}

}  // namespace

engine::FieldList UIPortBuildingMenuItem::Fields() {
  using I = UIPortBuildingMenuItem;
  return engine::FieldsOf<I>()
      .Field("ePortBuildingMenu", &I::ePortBuildingMenu)
      .Field("imgRed", &I::imgRed)
      .Field("imgIcon", &I::imgIcon)
      .Field("uiFunction", &I::uiFunction);
}

void UIPortBuildingMenuItem::Awake() {
  // The feature lock takes over the button's clicks when it is made, so the click goes through it.
  if (UIFunction* lock = uiFunction.Get())
    lock->onClick.Add(engine::Bind<&UIPortBuildingMenuItem::OnClick>(this));
  else if (engine::Button* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIPortBuildingMenuItem::OnClick>(this));
}

// The menu calls this each time it lays out its buttons, because the same item serves one building
// after another.
void UIPortBuildingMenuItem::Init(UIPortBuildingMenuWindow& window) {
  m_window = engine::Ref<UIPortBuildingMenuWindow>(&window);
  const PortBuilding* building = window.m_portBuilding.get();
  // Only a Function button changes its look with the building's type; the other kinds keep the
  // icon they have.
  if (ePortBuildingMenu == EPortBuildingMenu::Function && building && building->m_config) {
    if (const FunctionLook* look = LookOf(static_cast<EPortBuilding>(building->m_config->type))) {
      if (engine::Image* icon = imgIcon.Get())
        icon->SetSprite(window.GetSprite(look->sprite, ESpriteAtlasType::Window));
      // Set even for trading, whose function is None. Otherwise a lock left from a shipyard shown
      // earlier would still govern the trading button.
      if (UIFunction* lock = uiFunction.Get()) lock->SetFunction(look->function);
    }
  }
  RefreshShow();
}

// Red starts as false, so a missing menu, building or row hides the dot.
void UIPortBuildingMenuItem::RefreshShow() {
  const UIPortBuildingMenuWindow* window = m_window.Get();
  const PortBuilding* building = window ? window->m_portBuilding.get() : nullptr;
  bool red = false;
  if (building && building->m_config) {
    switch (ePortBuildingMenu) {
      case EPortBuildingMenu::Dispatch:
        // The size is cast to a signed type to compare cleanly with roleMax. Two members of three
        // seats give a dot; a building with roleMax 0 never does.
        red = static_cast<int64_t>(building->roleList.size()) < building->m_config->roleMax;
        break;
      case EPortBuildingMenu::Function:
        // The shipyard is the only type whose Function button can have a dot.
        if (static_cast<EPortBuilding>(building->m_config->type) == EPortBuilding::Shipyard) {
          const DataCenterBoat* boat = records::Boat();
          red = boat && boat->CanBoatLevelUpEx();
        }
        break;
      case EPortBuildingMenu::Upgrade:
        red = building->CanUpgrade();
        break;
      default:
        break;
    }
  }
  // This runs every frame, so the object is touched only when its state really changes.
  if (engine::Object* dot = imgRed.Get(); dot && dot->IsActiveSelf() != red) dot->SetActive(red);
}

void UIPortBuildingMenuItem::OnClick() {
  UIPortBuildingMenuWindow* window = m_window.Get();
  if (!window) return;
  switch (ePortBuildingMenu) {
    case EPortBuildingMenu::Detail:
      window->OnClickDetai();
      break;
    case EPortBuildingMenu::Upgrade:
      window->OnClickUpgrade();
      break;
    case EPortBuildingMenu::Function:
      window->OnClickFunction();
      break;
    case EPortBuildingMenu::Dispatch:
      window->OnClickDispatch();
      break;
    default:
      break;
  }
}

}  // namespace tv
