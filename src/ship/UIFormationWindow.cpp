/*
 * Moves the ship view into and out of its formation view and ties the window's visible state,
 * event subscriptions and panel refreshes to those moves. Every opening goes through Open and
 * every closing ends in Hide; in between, SwitchView carries ShowPanel or Hide as the step to run
 * when the view has switched. While subscribed, ship events redraw the panels, so the quick
 * formation itself redraws none of them. Leaving for another window goes through HideImmediately,
 * and the action from BackHere reopens this one with the type and close action it already holds.
 */
#include "ship/UIFormationWindow.h"

#include <algorithm>
#include <utility>

#include "crew/UIBindingSkillWindow.h"
#include "data/Config.h"
#include "data/PlayerRecords.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ShipEventArgs.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "lobby/UILobbyWindow.h"
#include "port/RoleAI.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "progression/BeginnerManager.h"
#include "progression/FunctionManager.h"
#include "ship/Boat.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

// Sends the event with an empty sender; without an event component it is dropped.
void Fire(const std::shared_ptr<GameEventArgs>& e) {
  if (EventComponent* events = EventComponent::instance) events->Fire(std::any(), e);
}

// Null when there is no UI instance, so callers test the result before using it.
template <class W>
W* Window() {
  return UI::instance ? UI::instance->GetWindow<W>() : nullptr;
}

}  // namespace

// The strings are the keys the template's values are bound by, so renaming a member must leave its
// string unchanged.
engine::FieldList UIFormationWindow::Fields() {
  using W = UIFormationWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("content", &W::content)
      .Field("mask", &W::mask)
      .Field("uiBoatInfoPanel", &W::uiBoatInfoPanel)
      .Field("uiPowerPanel", &W::uiPowerPanel)
      .Field("uITeamEffectPanel", &W::uITeamEffectPanel)
      .Field("uIFormationBindingSkillsPanel", &W::uIFormationBindingSkillsPanel)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("btnFormate", &W::btnFormate)
      .Field("btnBoat", &W::btnBoat)
      .Field("btnPower", &W::btnPower);
}

void UIFormationWindow::Awake() {
  UIWindow::Awake();
  // The table holds pointers to the Ref members, so each button is looked up in the loop and one
  // the template leaves empty is skipped.
  const std::pair<const engine::Ref<engine::Button>*, engine::Delegate<void()>> buttons[] = {
      {&btnConfirm, engine::Bind<&UIFormationWindow::OnClickConfirm>(this)},
      {&btnFormate, engine::Bind<&UIFormationWindow::OnClickFormate>(this)},
      {&btnBoat, engine::Bind<&UIFormationWindow::OnClickBoat>(this)},
      {&btnPower, engine::Bind<&UIFormationWindow::OnClickPower>(this)}};
  for (const auto& [button, action] : buttons)
    if (engine::Button* control = button->Get()) control->onClick.Add(action);
}

// The values are stored before the opening because Open already sends formationType in its event.
// They outlive a Hide, which is what lets ShowImmediately reopen the window without arguments.
void UIFormationWindow::ShowWindow(EFormationType type, CloseAction closeCB, Parameters params) {
  formationType = type;
  m_HideCallBack = std::move(closeCB);
  parameters = std::move(params);
  ShowAnimation();
}

void UIFormationWindow::ShowAnimation() {
  Open(false);
}

void UIFormationWindow::ShowImmediately() {
  Open(true);
}

// Masks the window first, so nothing can be tapped while the view moves, and leaves the content to
// ShowPanel.
void UIFormationWindow::Open(bool immediately) {
  UIWindow::Show();
  SetMasked(true);
  // The panels are initialised once, on the first opening; later openings only refresh them.
  if (m_bInit) {
    m_bInit = false;
    if (UITeamEffectPanel* totals = uITeamEffectPanel.Get()) totals->InitPanel();
    if (UIFormationBindingSkillsPanel* bonds = uIFormationBindingSkillsPanel.Get()) bonds->InitPanel(this);
    if (UIBoatInfoPanel* markers = uiBoatInfoPanel.Get()) markers->InitPanel(this);
  }
  // Must be set before SwitchView: without a ship scene ShowPanel runs inside that call and would
  // return early if the flag were still false.
  m_bPanelPending = true;
  SwitchView(EBoatSceneType::Formation, &UIFormationWindow::ShowPanel, immediately ? 0.0f : kMoveTime);
  Fire(RoleFormationEventArgs::Create(1, formationType));
  SetLobbyBar(false);
  if (UITeamEffectPanel* totals = uITeamEffectPanel.Get()) totals->ShowPanel();
  Fire(BoatChangeAIEventArgs::Create(RoleAI::TypeOf<RoleState_IdleWhenFormation>()));
}

void UIFormationWindow::ShowPanel() {
  // The view's arrival may come after the window has closed (a hide during the move).
  if (!m_bPanelPending) return;
  // Clearing the flag makes a second arrival for the same opening do nothing, so the handlers are
  // not subscribed twice.
  m_bPanelPending = false;
  SetMasked(false);
  RefreshShow();
  if (UIFormationBindingSkillsPanel* bonds = uIFormationBindingSkillsPanel.Get()) bonds->RefreshPanel();
  Subscribe(true);
}

// Closes by way of the lobby view: the main formation takes kMoveTime (0.6) to move there, any
// other type switches at once. The close action is called as soon as the switch has been
// requested, so it must not rely on Hide having run already.
void UIFormationWindow::OnClickConfirm() {
  m_fLastClickTime = UtilTime::GetServerTime(GetRuntime());
  SetMasked(true);
  if (formationType == EFormationType::main)
    SwitchView(EBoatSceneType::Lobby, &UIFormationWindow::Hide, kMoveTime);
  else
    SwitchView(EBoatSceneType::Lobby, &UIFormationWindow::Hide, 0.0f);
  if (m_HideCallBack) {
    // Runs a copy, because the action may call ShowWindow on this window again and so replace
    // m_HideCallBack while it is still executing.
    const CloseAction close = m_HideCallBack;
    close();
  }
  Fire(BoatStopCurrentAIEventArgs::Create(true));
}

// Clearing the pending flag here is what cancels a ShowPanel still on its way from an opening cut
// short.
void UIFormationWindow::Hide() {
  UIWindow::Hide();
  m_bPanelPending = false;
  Subscribe(false);
  Fire(RoleFormationEventArgs::Create(2, formationType));
  SetLobbyBar(true);
}

// Leaves m_HideCallBack uncalled and in place, so it still runs at the confirm that follows the
// return from a sub-window.
void UIFormationWindow::HideImmediately() {
  SetMasked(true);
  SwitchView(EBoatSceneType::Lobby, &UIFormationWindow::Hide, 0.0f);
  Fire(BoatStopCurrentAIEventArgs::Create(true));
}

void UIFormationWindow::OnClickFormate() {
  const int32_t now = UtilTime::GetServerTime(GetRuntime());
  // Server time counts whole seconds: with the last click at 100, a click at 100 gives 1.0 > 0 and
  // is refused, one at 101 gives 1.0 > 1 and passes. A refused click does not move the stamp, so
  // repeated tapping does not prolong the wait.
  if (m_fInterval > static_cast<float>(now - m_fLastClickTime)) {
    if (UILitAlertWindow* toast = Window<UILitAlertWindow>())
      toast->ShowWindow("操作过于频繁，请稍后再试", "提示");
    return;
  }
  m_fLastClickTime = now;
  DataCenterBoat* ship = records::Boat();
  if (!ship) return;
  // The seated ids must be taken before QuickAddRole changes them; GetNewRoles compares the later
  // seating with this copy.
  const std::vector<int32_t> origin = ship->GetAllRoleIds();
  ship->QuickAddRole(GetGuideRoleIds());
  if (Boat* boat = BoatManager::ShownBoat()) boat->PlayRoleAppearAnim(GetNewRoles(origin));
  GetRuntime().Service<engine::AudioManager>().PlaySound(kQuickSound);
}

void UIFormationWindow::OnClickBoat() {
  HideImmediately();
  if (UIBoatWindow* shipyard = Window<UIBoatWindow>()) shipyard->ShowWindow(BackHere());
}

void UIFormationWindow::OnClickPower() {
  if (UITeamEffectWindow* summary = Window<UITeamEffectWindow>()) summary->ShowWindow(BackHere());
  HideImmediately();
}

void UIFormationWindow::OnClickBindingSkills() {
  if (UIBindingSkillWindow* bonds = Window<UIBindingSkillWindow>()) bonds->ShowWindow(BackHere());
  HideImmediately();
}

// Level 0 marks a locked room. The dialog's action holds a Ref and tests it, since the window may
// be gone by the time the player answers.
void UIFormationWindow::OnClickRoom(const std::shared_ptr<DataBoatRoom>& room) {
  if (!room) return;
  if (room->level != 0) {
    HideImmediately();
    if (UIFormationRoomWindow* assignment = Window<UIFormationRoomWindow>())
      assignment->ShowWindow(ERoleDispatchType::Formation, BackHere(), {room});
    return;
  }
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  if (!functions || !functions->IsUnlockAlert(EFunction::Port_Shipyard_BoatUpgrade)) return;
  const engine::Ref<UIFormationWindow> self(this);
  UIAlertWindow::Open("船只升级需要在船坞完成，你确定要现在前往船坞吗？", [self] {
    if (UIFormationWindow* window = self.Get()) window->OnClickBoat();
  });
}

void UIFormationWindow::RefreshShow() {
  if (UIBoatInfoPanel* markers = uiBoatInfoPanel.Get()) markers->RefreshShow();
  RefreshTotalPower();
}

void UIFormationWindow::RefreshTotalPower() {
  if (UIPowerPanel* power = uiPowerPanel.Get()) power->RefreshShow();
}

// Serves both the room change and the ship level-up event. The arguments are ignored and all
// panels are redrawn from current data.
void UIFormationWindow::BoatRoomInfoChange(const std::any& /*sender*/,
                                           const std::shared_ptr<GameEventArgs>& /*e*/) {
  RefreshShow();
  if (UITeamEffectPanel* totals = uITeamEffectPanel.Get()) totals->RefreshPanel();
  if (UIFormationBindingSkillsPanel* bonds = uIFormationBindingSkillsPanel.Get()) bonds->RefreshPanel();
}

// The label is refreshed whatever the arguments are; the toast needs the old and new power, so it
// appears only when they are a PowerChangeEventArgs.
void UIFormationWindow::TotalPowerChange(const std::any& /*sender*/,
                                         const std::shared_ptr<GameEventArgs>& e) {
  RefreshTotalPower();
  const auto* power = dynamic_cast<const PowerChangeEventArgs*>(e.get());
  if (!power) return;
  if (UIPowerChangeWindow* toast = Window<UIPowerChangeWindow>())
    toast->ShowWindow(power->originPower, power->currentPower);
}

// Without a scene the step runs before this returns, so callers must set any state it reads
// beforehand. With a scene it may run later, hence the Ref tested at that moment instead of a bare
// this.
void UIFormationWindow::SwitchView(EBoatSceneType view, void (UIFormationWindow::*then)(), float moveTime) {
  const engine::Ref<UIFormationWindow> self(this);
  auto step = [self, then] {
    if (UIFormationWindow* window = self.Get()) (window->*then)();
  };
  BoatManager* scene = BoatManager::instance;
  if (!scene)
    step();
  else if (moveTime > 0)
    scene->ChangeBoatSceneType(view, step, moveTime);
  else
    scene->ChangeBoatSceneTypeImmediately(view, step);
}

// One table serves both directions, so what Hide removes is exactly what ShowPanel added; a new
// event needs only a row here.
void UIFormationWindow::Subscribe(bool on) {
  const std::pair<int32_t, GameEventHandler> handlers[] = {
      {BoatRoomChangeEventArgs::EventId, engine::Bind<&UIFormationWindow::BoatRoomInfoChange>(this)},
      {BoatLevelUpEventArgs::EventId, engine::Bind<&UIFormationWindow::BoatRoomInfoChange>(this)},
      {PowerChangeEventArgs::EventId, engine::Bind<&UIFormationWindow::TotalPowerChange>(this)}};
  BoatManager::SubscribeAll(handlers, on);
}

// Mask and content are always switched to opposite states, so the content is never shown under an
// active mask.
void UIFormationWindow::SetMasked(bool masked) {
  if (engine::Object* catcher = mask.Get()) catcher->SetActive(masked);
  if (engine::Object* shown = content.Get()) shown->SetActive(!masked);
}

void UIFormationWindow::SetLobbyBar(bool show) {
  if (UI::instance)
    if (UILobbyWindow* lobby = UI::instance->FindWindow<UILobbyWindow>()) lobby->SetBottomBtns(show);
}

// Builds the back action given to sub-windows; it does nothing if this window no longer exists
// when it is called.
UIFormationWindow::CloseAction UIFormationWindow::BackHere() {
  const engine::Ref<UIFormationWindow> self(this);
  return [self] {
    if (UIFormationWindow* window = self.Get()) window->ShowImmediately();
  };
}

// With origin {3, 5} and {3, 7, 5, 9} seated now, the result is {7, 9}. A member who only changed
// seats is in both lists and is left out; without ship data the result is empty.
std::vector<int32_t> UIFormationWindow::GetNewRoles(const std::vector<int32_t>& origin) {
  std::vector<int32_t> added;
  if (const DataCenterBoat* ship = records::Boat())
    for (const int32_t roleId : ship->GetAllRoleIds())
      if (std::find(origin.begin(), origin.end(), roleId) == origin.end()) added.push_back(roleId);
  return added;
}

// An empty result means no crew takes precedence in QuickAddRole. That is the case without a
// configuration or guide module, with a step parameter of 0, or while the guide is at a different
// step.
std::vector<int32_t> UIFormationWindow::GetGuideRoleIds() {
  if (!Config::instance) return {};
  const ConfigWorldParamDic& params = Config::instance->wordParamDic;
  // The shipped step parameter is 0, which is also the step while no guide runs: 0 names no step.
  const int32_t stepId = params.GetParamValue(WorldParamName::formation_guide_stepId, 0);
  const auto guide = FrameworkEntry::GetModule<BeginnerManager>();
  if (stepId == 0 || !guide || guide->m_currentStepId != stepId) return {};
  const IntArray ids =
      UtilString::SplitToInt(params.GetParamValue(WorldParamName::formation_guide_roleids, "0"), ",");
  // The split result can be null, which is returned as an empty list.
  return ids ? *ids : std::vector<int32_t>{};
}

}  // namespace tv
