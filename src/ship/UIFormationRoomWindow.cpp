/*
 * Drives the crew assignment window, whose crew list is held as ids in m_listSelectRoles and
 * turned back into records through the roster when needed. One window serves two targets:
 * roleDispathType decides whether the ship room header or the port building header is shown,
 * sorts, filters and fills quickly. Tab clicks and change events share a path: choose the ids,
 * refresh the header, sort, then redraw the pooled cells. ShowWindow sets this up and subscribes,
 * Hide unsubscribes, and ReturnFromBoatUpgrade restores the window with its target unchanged.
 */
#include "ship/UIFormationRoomWindow.h"

#include <utility>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasHitTester.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/PortEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/UtilTime.h"
#include "port/PortBuilding.h"
#include "ship/BoatRoleDragHandler.h"
#include "ship/DataBoatRoom.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIFormationRoleItem.h"
#include "ship/UIFormationRoomTopPanel.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

engine::FieldList UIFormationRoomWindow::Fields() {
  using W = UIFormationRoomWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uIFormationRoleItem", &W::uIFormationRoleItem)
      .Field("uiFormationRoomTopPanel", &W::uiFormationRoomTopPanel)
      .Field("uIPortBuildingDispatchTopPanel", &W::uIPortBuildingDispatchTopPanel)
      .Field("roleContent", &W::roleContent)
      .Field("scroll", &W::scroll)
      .Field("uiboatRoleDrag", &W::uiboatRoleDrag)
      .Field("dropDown", &W::dropDown)
      .Field("dragParent", &W::dragParent)
      .Field("allSelect", &W::allSelect)
      .Field("availableSelect", &W::availableSelect)
      .Field("txtAll", &W::txtAll)
      .Field("txtAvailable", &W::txtAvailable)
      .Field("empty", &W::empty)
      .Field("btnAll", &W::btnAll)
      .Field("btnAvailable", &W::btnAvailable)
      .Field("btnQuick", &W::btnQuick)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("btnClose", &W::btnClose);
}

void UIFormationRoomWindow::Awake() {
  UIWindow::Awake();
  if (engine::Dropdown* sort = dropDown.Get())
    sort->onValueChanged.Add(engine::Bind<&UIFormationRoomWindow::OnDropDownChange>(this));
  if (btnAll) btnAll->onClick.Add(engine::Bind<&UIFormationRoomWindow::OnClickAll>(this));
  if (btnAvailable) btnAvailable->onClick.Add(engine::Bind<&UIFormationRoomWindow::OnClickAvailable>(this));
  if (btnQuick) btnQuick->onClick.Add(engine::Bind<&UIFormationRoomWindow::OnClickQuickFormate>(this));
  if (btnConfirm) btnConfirm->onClick.Add(engine::Bind<&UIFormationRoomWindow::OnClickConfirm>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIFormationRoomWindow::OnClickClose>(this));
  if (const DataCenterRole* roster = records::Roster()) SetSelectedRoles(roster->listRoles());
}

// The order matters. The target type is stored first because the later steps branch on it, and the
// header gets its room before OnClickAll, whose refresh reads the header's index. Subscribing
// comes last, once target, list and sort order are in place.
void UIFormationRoomWindow::ShowWindow(ERoleDispatchType disPatchType, BackCallBack callBack,
                                       Parameters parameters) {
  Show();
  roleDispathType = disPatchType;
  backCallBack = std::move(callBack);
  ShowTopPanel(parameters);
  OnClickAll();
  InitSortType();
  Subscribe();
}

// The first parameter must hold exactly a shared_ptr to the target's type. The pointer form of
// any_cast gives null for another type instead of throwing, so a wrong or absent parameter is
// logged and the header is shown with a null target.
void UIFormationRoomWindow::ShowTopPanel(const Parameters& parameters) {
  const std::any* target = parameters.empty() ? nullptr : &parameters.front();
  UIFormationRoomTopPanel* room = uiFormationRoomTopPanel.Get();
  UIPortBuildingDispatchTopPanel* building = uIPortBuildingDispatchTopPanel.Get();
  if (roleDispathType == ERoleDispatchType::PortBuilding) {
    if (room) room->HidePanel();
    const auto* portBuilding = target ? std::any_cast<std::shared_ptr<PortBuilding>>(target) : nullptr;
    if (!portBuilding) Log::Error("UIFormationRoomWindow: no port building to dispatch to");
    if (building) building->ShowPanel(portBuilding ? *portBuilding : nullptr);
  } else {
    const auto* boatRoom = target ? std::any_cast<std::shared_ptr<DataBoatRoom>>(target) : nullptr;
    if (!boatRoom) Log::Error("UIFormationRoomWindow: no ship room to seat crew in");
    if (room) room->ShowPanel(boatRoom ? *boatRoom : nullptr);
    if (building) building->HidePanel();
  }
}

void UIFormationRoomWindow::InitSortType() {
  const int32_t sort = roleDispathType == ERoleDispatchType::PortBuilding
                           ? static_cast<int32_t>(ERoleSortType::Level)
                           : static_cast<int32_t>(ERoleSortType::Capacity);
  engine::Dropdown* list = dropDown.Get();
  // Without a dropdown the handler is called directly, so the sort order is still set and the
  // cells are drawn.
  if (!list) {
    OnDropDownChange(sort);
    return;
  }
  list->SetValue(sort);
}

// The index is cast straight to the enum, so the dropdown's options must stand in the order of the
// ERoleSortType values.
void UIFormationRoomWindow::OnDropDownChange(int32_t index) {
  mRoleSortType = static_cast<ERoleSortType>(index);
  ResortedRoles();
  RefreshRolePanel();
}

void UIFormationRoomWindow::ShowTabs(bool all) {
  CrewUi::SetColor(txtAll, all ? kSelectedColor : kUnselectedColor);
  CrewUi::SetColor(txtAvailable, all ? kUnselectedColor : kSelectedColor);
  CrewUi::SetActive(allSelect, all);
  CrewUi::SetActive(availableSelect, !all);
}

void UIFormationRoomWindow::ShowAll() {
  ShowTabs(true);
}

void UIFormationRoomWindow::ShowAvailable() {
  ShowTabs(false);
}

void UIFormationRoomWindow::OnClickAll() {
  // The change handlers read selectType later to decide whether the list has to be fetched again.
  selectType = kSelectAll;
  ShowAll();
  const DataCenterRole* roster = records::Roster();
  SetSelectedRoles(roster ? roster->listRoles() : std::vector<BaseRole*>{});
  RefreshShow();
}

void UIFormationRoomWindow::OnClickAvailable() {
  selectType = kSelectAvailable;
  ShowAvailable();
  if (roleDispathType == ERoleDispatchType::PortBuilding) {
    const UIPortBuildingDispatchTopPanel* building = uIPortBuildingDispatchTopPanel.Get();
    SetSelectedRoles(building ? building->GetAvailableRoles() : std::vector<BaseRole*>{});
  } else {
    // The ship header's filter is static, so it works even when the panel reference is empty; the
    // port one needs its panel and otherwise gives an empty list.
    SetSelectedRoles(UIFormationRoomTopPanel::GetAvailableRoles());
  }
  RefreshShow();
}

// Entries must not be null, since each one is read for its id. Keeping ids means that no pointer
// is held to a record the roster may replace.
void UIFormationRoomWindow::SetSelectedRoles(const std::vector<BaseRole*>& roles) {
  m_listSelectRoles.clear();
  for (const BaseRole* role : roles) m_listSelectRoles.push_back(role->Id);
}

// The stored order is kept, and ids the roster no longer knows drop out: 4, 7, 9 with 7 gone gives
// the records of 4 and 9.
std::vector<BaseRole*> UIFormationRoomWindow::SelectedRoles() const {
  std::vector<BaseRole*> roles;
  if (const DataCenterRole* roster = records::Roster())
    for (const int32_t roleId : m_listSelectRoles)
      if (BaseRole* role = roster->GetRoleById(roleId)) roles.push_back(role);
  return roles;
}

// The header goes first because it renews the current room and the captain recommendation, which
// the cells may ask about while they are drawn.
void UIFormationRoomWindow::RefreshShow() {
  if (roleDispathType == ERoleDispatchType::Formation)
    if (UIFormationRoomTopPanel* room = uiFormationRoomTopPanel.Get()) room->RefreshDetailInfo();
  ResortedRoles();
  RefreshRolePanel();
}

// The ids become records, are sorted and are stored as ids again, so members missing from the
// roster leave the list here. A port target without its panel falls back to the ship header's
// static sort.
void UIFormationRoomWindow::ResortedRoles() {
  const UIPortBuildingDispatchTopPanel* building = uIPortBuildingDispatchTopPanel.Get();
  SetSelectedRoles(roleDispathType == ERoleDispatchType::PortBuilding && building
                       ? building->GetSortedRoles(SelectedRoles(), mRoleSortType)
                       : UIFormationRoomTopPanel::GetSortedRoles(SelectedRoles(), mRoleSortType));
}

// Cells are reused by index: with 8 cells made earlier and 5 members now, cells 0 to 4 are filled
// again and the rest are hidden. Without roleContent the cells go under the window's own object.
void UIFormationRoomWindow::RefreshRolePanel() {
  const std::vector<BaseRole*> roles = SelectedRoles();
  engine::Object& parent = roleContent ? roleContent->GetObject() : GetObject();
  for (size_t i = 0; i < roles.size(); ++i)
    if (UIFormationRoleItem* cell = CrewUi::Pooled(m_listRoleItems, i, uIFormationRoleItem, parent))
      cell->RefreshShow(*roles[i], *this);
  CrewUi::HideFrom(m_listRoleItems, roles.size());
  CrewUi::SetActive(empty, roles.empty());
}

void UIFormationRoomWindow::OnClickQuickFormate() {
  const int32_t now = UtilTime::GetServerTime();
  // If m_fInterval were 3, a click accepted at second 100 would block clicks until second 103.
  if (m_fInterval > static_cast<float>(now - m_fLastClickTime)) {
    if (UI::instance)
      if (UILitAlertWindow* toast = UI::instance->GetWindow<UILitAlertWindow>())
        toast->ShowWindow(kTooFastText, "提示");
    return;
  }
  // Written for accepted clicks only, so a refused click does not lengthen the wait.
  m_fLastClickTime = now;
  if (roleDispathType == ERoleDispatchType::PortBuilding) {
    if (UIPortBuildingDispatchTopPanel* building = uIPortBuildingDispatchTopPanel.Get())
      building->FastFormation();
  } else if (UIFormationRoomTopPanel* room = uiFormationRoomTopPanel.Get()) {
    room->FastFormation();
  }
  GetRuntime().Service<engine::AudioManager>().PlaySound(kFastCue);
}

// Seat changes reach the ship record as they are made, so confirming has nothing left to store.
// The callback runs before Hide, while the window is still subscribed.
void UIFormationRoomWindow::OnClickConfirm() {
  if (backCallBack) backCallBack();
  Hide();
  GetRuntime().Service<engine::AudioManager>().PlaySound(kFastCue);
}

// Closing does not undo seat changes; it differs from confirming just by the missing sound.
void UIFormationRoomWindow::OnClickClose() {
  if (backCallBack) backCallBack();
  Hide();
}

// The same drag object is reused from one drag to the next: it is switched on and given the new id
// here, and RemoveDragRole switches it off.
void UIFormationRoomWindow::GetDragRole(int32_t roleId) {
  BoatRoleDragHandler* drag = uiboatRoleDrag.Get();
  if (!drag) return;
  drag->GetObject().SetActive(true);
  drag->Init(roleId, *this);
}

void UIFormationRoomWindow::RemoveDragRole() {
  CrewUi::SetActive(uiboatRoleDrag, false);
}

// The window subscribes to ship and port events whatever its target is, so this check drops the
// ones that do not concern it. On the available tab the ids are fetched anew, because sorting
// alone would keep a member who has just been seated and miss one who has just become free.
void UIFormationRoomWindow::BoatInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  if (roleDispathType != ERoleDispatchType::Formation) return;
  if (selectType == kSelectAvailable) SetSelectedRoles(UIFormationRoomTopPanel::GetAvailableRoles());
  RefreshShow();
}

// Port counterpart of BoatInfoChange. If the panel is missing, the ids already held are kept and
// drawn again.
void UIFormationRoomWindow::PortRoleChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  if (roleDispathType != ERoleDispatchType::PortBuilding) return;
  if (selectType == kSelectAvailable)
    if (const UIPortBuildingDispatchTopPanel* building = uIPortBuildingDispatchTopPanel.Get())
      SetSelectedRoles(building->GetAvailableRoles());
  RefreshShow();
}

// Hides without running backCallBack, since the window is to return when the shipyard calls back.
void UIFormationRoomWindow::OpenBoatUpgrade() {
  Hide();
  if (!UI::instance) return;
  // The callback may run much later, so it holds a Ref and checks it before using the window.
  const engine::Ref<UIFormationRoomWindow> self(this);
  if (UIBoatWindow* shipyard = UI::instance->GetWindow<UIBoatWindow>())
    shipyard->ShowWindow([self] {
      if (UIFormationRoomWindow* window = self.Get()) window->ReturnFromBoatUpgrade();
    });
}

// Hide dropped the subscriptions, so they are made again here. The refresh then picks up what the
// upgrade changed, such as newly unlocked seats, while tab and sort order stay as they were.
void UIFormationRoomWindow::ReturnFromBoatUpgrade() {
  Show();
  Subscribe();
  RefreshShow();
}

void UIFormationRoomWindow::Hide() {
  UIWindow::Hide();
  Unsubscribe();
}

// Room changes and ship level-ups share one handler, as a new ship level can unlock seats. Each
// subscription needs its match in Unsubscribe, with the same event id and method.
void UIFormationRoomWindow::Subscribe() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  bus->Subscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&UIFormationRoomWindow::BoatInfoChange>(this),
                 true);
  bus->Subscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&UIFormationRoomWindow::BoatInfoChange>(this),
                 true);
  bus->Subscribe(PortBuildingRoleDispatchEventArgs::EventId,
                 engine::Bind<&UIFormationRoomWindow::PortRoleChange>(this), true);
}

void UIFormationRoomWindow::Unsubscribe() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  bus->Unsubscribe(BoatRoomChangeEventArgs::EventId,
                   engine::Bind<&UIFormationRoomWindow::BoatInfoChange>(this));
  bus->Unsubscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&UIFormationRoomWindow::BoatInfoChange>(this));
  bus->Unsubscribe(PortBuildingRoleDispatchEventArgs::EventId,
                   engine::Bind<&UIFormationRoomWindow::PortRoleChange>(this));
}

// The second callback is empty, so action is the one thing here that can change anything.
void UIFormationRoomWindow::Confirm(const std::string& message, std::function<void()> action) {
  UIAlertWindow::Open(message, std::move(action), [] {});
}

// Looks just at the layer that holds the given window. A missing UI, layer or hit tester gives an
// empty list, so callers need no null check.
std::vector<engine::PointerHit> UIFormationRoomWindow::GetOverUI(const UIWindow& window,
                                                                 engine::Vector2 screen) {
  const engine::Canvas* layer = UI::instance ? UI::instance->GetWindowLayer(&window) : nullptr;
  const auto* tester = layer ? layer->GetObject().GetComponent<engine::CanvasHitTester>() : nullptr;
  return tester ? tester->HitsUnder(screen) : std::vector<engine::PointerHit>{};
}

}  // namespace tv
