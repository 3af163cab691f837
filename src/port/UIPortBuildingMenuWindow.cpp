/*
 * Opens a menu at a building's place on the screen and leads on to the windows that work it.
 * ShowWindow keeps both the map building and its port building, places the menu, fills in the name
 * and the quick output button, and lets RefreshButtons choose, bind and arrange the items. An
 * item's click comes back to one of the OnClick handlers, which opens its window and then hides
 * the menu. The upgrade window needs the map building; the other windows that take a building get
 * the port building.
 */
#include "port/UIPortBuildingMenuWindow.h"

#include <string>
#include <vector>

#include "crew/UIRoleMainWindow.h"
#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "framework/UtilityText.h"
#include "port/PortBuilding.h"
#include "port/PortMapBuilding.h"
#include "port/UICollectionWindow.h"
#include "port/UIPayOutputWindow.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "port/UIPortTradingWindow.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// A building at level 0 has no Detail or Function button. A row with level 0, an upgradeId and
// roleMax 0 therefore shows Upgrade alone.
bool Shows(EPortBuildingMenu kind, const ConfigPortBuilding& row) {
  const auto type = static_cast<EPortBuilding>(row.type);
  switch (kind) {
    case EPortBuildingMenu::Detail:
      return row.level > 0;
    case EPortBuildingMenu::Upgrade:
      return row.upgradeId != 0;
    case EPortBuildingMenu::Function:
      return row.level > 0 && (type == EPortBuilding::Shipyard || type == EPortBuilding::Dormitory ||
                               type == EPortBuilding::Museum || type == EPortBuilding::Trading);
    case EPortBuildingMenu::Dispatch:
      return row.roleMax > 0;
    default:
      return false;
  }
}

template <class W>
W* Window() {
  // Callers test for null and still hide the menu, so a window that cannot be had simply closes
  // the menu.
  return UI::instance ? UI::instance->GetWindow<W>() : nullptr;
}

}  // namespace

engine::FieldList UIPortBuildingMenuWindow::Fields() {
  using W = UIPortBuildingMenuWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtName", &W::txtName)
      .Field("transPanelMenu", &W::transPanelMenu)
      .Field("btnPayOutput", &W::btnPayOutput)
      .Field("imgPayOutputRed", &W::imgPayOutputRed)
      .Field("payOutputIcon", &W::payOutputIcon)
      .Field("transPanel2", &W::transPanel2)
      .Field("transPanel3", &W::transPanel3)
      .Field("transPanel4", &W::transPanel4)
      .Field("btnClose", &W::btnClose)
      .Field("transBtns", &W::transBtns);
}

void UIPortBuildingMenuWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* pay = btnPayOutput.Get())
    pay->onClick.Add(engine::Bind<&UIPortBuildingMenuWindow::OnClickPayOutput>(this));
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UIPortBuildingMenuWindow::OnClickClose>(this));
}

void UIPortBuildingMenuWindow::ShowWindow(PortMapBuilding& building) {
  const std::shared_ptr<PortBuilding>& portBuilding = building.GetPortBuildingPtr();
  // Checked before Show, so the menu never opens empty and RefreshButtons can read m_config
  // without a test of its own.
  if (!portBuilding || !portBuilding->m_config) return;
  Show();
  m_portMapBuilding = engine::Ref<PortMapBuilding>(&building);
  m_portBuilding = portBuilding;
  PlaceMenu(building);
  const ConfigPortBuilding& row = *m_portBuilding->m_config;
  if (engine::Text* text = txtName.Get())
    text->SetText(Utility::Text::Format("{0} Lv.{1}", row.name, row.level));
  // A row with bread output gives 17: the button appears with that item's icon, and its dot is on
  // if at least one is held. A result of 0 hides the button and skips the rest. The dot is set
  // only here, so it does not follow later changes in the count.
  const int32_t ticket = UIPayOutputWindow::TicketOf(row.outputType);
  if (engine::Button* pay = btnPayOutput.Get()) pay->GetObject().SetActive(ticket != 0);
  if (ticket != 0) {
    if (UIRewardIcon* icon = payOutputIcon.Get()) icon->RefreshShow(ticket);
    const DataCenterProp* props = records::Props();
    if (engine::Object* red = imgPayOutputRed.Get())
      red->SetActive(props && props->GetPropCount(ticket) >= 1);
  }
  RefreshButtons();
}

// Turns the building's screen point into the local space of the window's own rect. The menu
// panel's parent has to share that space for the result to fit. If the panel, the rect or the
// conversion fails, the menu stays where it last was.
void UIPortBuildingMenuWindow::PlaceMenu(const PortMapBuilding& building) {
  engine::Transform* menu = transPanelMenu.Get();
  const engine::RectTransform* rect = engine::RectTransform::Of(GetObject());
  if (!menu || !rect) return;
  const engine::Vector3 screen = building.GetScreenPosition();
  const engine::Camera* camera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  engine::Vector2 local;
  if (!engine::RectMath::ScreenPointToLocalPoint(*rect, {screen.x, screen.y}, camera, local)) return;
  menu->SetLocalPosition({local.x, local.y, 0});
}

// Needs m_portBuilding and its row, which ShowWindow sets first. Shown items are collected in the
// order of transBtns, so that list decides which button gets which slot.
void UIPortBuildingMenuWindow::RefreshButtons() {
  const ConfigPortBuilding& row = *m_portBuilding->m_config;
  std::vector<UIPortBuildingMenuItem*> shown;
  for (const engine::Ref<UIPortBuildingMenuItem>& ref : transBtns) {
    UIPortBuildingMenuItem* item = ref.Get();
    if (!item) continue;
    const bool show = Shows(item->ePortBuildingMenu, row);
    item->GetObject().SetActive(show);
    if (show) shown.push_back(item);
  }
  if (shown.empty()) return;
  // One button stands in the middle of the three-slot layout.
  const size_t n = shown.size();
  // One or three buttons use transPanel3, two use transPanel2, and four or more use transPanel4.
  engine::Transform* layout = n == 1 || n == 3 ? transPanel3.Get()
                              : n == 2         ? transPanel2.Get()
                                               : transPanel4.Get();
  // A single button skips child 0 and takes child 1; otherwise the slots are filled from child 0.
  const size_t first = n == 1 ? 1 : 0;
  for (size_t i = 0; i < n; ++i) {
    // Only shown items are bound again. This comes before the slot lookup, so a button works even
    // when the layout has no place for it.
    shown[i]->Init(*this);
    const engine::Transform* slot =
        layout && first + i < layout->ChildCount() ? layout->GetChild(first + i) : nullptr;
    // World positions are copied, so a button need not be a child of the layout it is lined up
    // with. Without a slot it keeps its old position.
    if (slot) shown[i]->GetObject().GetTransform().SetPosition(slot->Position());
  }
}

void UIPortBuildingMenuWindow::OnClickDetai() {
  if (UIPortBuildingInfoWindow* info = Window<UIPortBuildingInfoWindow>()) info->ShowWindow(m_portBuilding);
  Hide();
}

void UIPortBuildingMenuWindow::OnClickUpgrade() {
  // The map building is held by Ref and looked up at the click; if it is gone, the menu just
  // hides.
  if (PortMapBuilding* building = m_portMapBuilding.Get())
    if (UIPortBuildingUpgradeWindow* upgrade = Window<UIPortBuildingUpgradeWindow>())
      upgrade->ShowWindow(*building);
  Hide();
}

// The types here match those in Shows and in the menu item's LookOf. A new type with a function
// needs an entry in all three, or its button is missing, keeps an old icon, or only closes the
// menu. A missing building or row falls to Default, which opens nothing.
void UIPortBuildingMenuWindow::OnClickFunction() {
  const auto type = m_portBuilding && m_portBuilding->m_config
                        ? static_cast<EPortBuilding>(m_portBuilding->m_config->type)
                        : EPortBuilding::Default;
  switch (type) {
    case EPortBuilding::Shipyard:
      if (UIBoatWindow* boat = Window<UIBoatWindow>()) boat->ShowWindow({});
      break;
    case EPortBuilding::Dormitory:
      if (UIRoleMainWindow* crew = Window<UIRoleMainWindow>()) crew->ShowWindow({});
      break;
    case EPortBuilding::Museum:
      if (UICollectionWindow* collection = Window<UICollectionWindow>()) collection->ShowWindow();
      break;
    case EPortBuilding::Trading:
      if (UIPortTradingWindow* trading = Window<UIPortTradingWindow>()) trading->ShowWindow();
      break;
    default:
      break;
  }
  Hide();
}

void UIPortBuildingMenuWindow::OnClickDispatch() {
  if (UIFormationRoomWindow* room = Window<UIFormationRoomWindow>())
    room->ShowWindow(ERoleDispatchType::PortBuilding, {}, {m_portBuilding});
  Hide();
}

// Only the building is handed on; the ticket found in ShowWindow is not, so the pay window has to
// work out the payment itself.
void UIPortBuildingMenuWindow::OnClickPayOutput() {
  if (UIPayOutputWindow* pay = Window<UIPayOutputWindow>()) pay->ShowWindow(m_portBuilding);
  Hide();
}

}  // namespace tv
