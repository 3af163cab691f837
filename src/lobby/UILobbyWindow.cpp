/*
 * Runs the lobby as a set of tabs, with curLobbyBtn as the state that the tab methods share. A tab
 * click or ShowWindow leads to ChangeMenuWindow, which undoes the old tab through LeaveTab,
 * records the new one, opens it through EnterTab and then fires the event. Show and Hide frame
 * this: Show subscribes before it reads the red dots, and Hide unsubscribes and clears the tab.
 * Calls that open or close other screens may destroy this window, so the methods hold a Ref to
 * themselves and test it before touching members again.
 */
#include "lobby/UILobbyWindow.h"

#include <string>
#include <utility>

#include "adventure/UIAdventureHallWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/media/AudioManager.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "lobby/EShopGoods.h"
#include "lobby/JumpManager.h"
#include "port/PortManager.h"
#include "progression/FunctionManager.h"
#include "progression/UIMainStageWindow.h"
#include "sailing/SailingManager.h"
#include "sailing/UISailingWindow.h"
#include "ship/BoatManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"

namespace tv {
namespace {

// The same three paths are used to listen, to read the counts and to stop listening. RemoveListen
// is given nothing but the path, so the strings must agree in all of these places.
constexpr const char* kAdventurePath = "Adventure";
constexpr const char* kCrewPath = "Crew";
constexpr const char* kShopPath = "Shop";

// An unset or dead reference is skipped, so a template may lack any of the dots.
void SetShown(const engine::Ref<engine::Object>& ref, bool shown) {
  if (engine::Object* object = ref.Get()) object->SetActive(shown);
}

bool Unlocked(EFunction function) {
  return FrameworkEntry::GetModule<FunctionManager>()->IsUnlock(function);
}

// This is a range test and relies on Adventure and Town being the lowest and highest tab values.
// An enum value added between them would pass as a tab, yet get no button from ListBtn until a
// case is added there.
bool IsTab(ELobbyBtnType lobbyBtnType) {
  return lobbyBtnType >= ELobbyBtnType::Adventure && lobbyBtnType <= ELobbyBtnType::Town;
}

}  // namespace

engine::FieldList UILobbyWindow::Fields() {
  using W = UILobbyWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("topBanner", &W::topBanner)
      .Field("objBottomBtns", &W::objBottomBtns)
      .Field("imgMark", &W::imgMark)
      .Field("btnAdventure", &W::btnAdventure)
      .Field("btnCrew", &W::btnCrew)
      .Field("btnSail", &W::btnSail)
      .Field("btnTown", &W::btnTown)
      .Field("listBtnText", &W::listBtnText)
      .Field("mainTaskPanel", &W::mainTaskPanel)
      .Field("uiFunctionPanel", &W::uiFunctionPanel)
      .Field("objRedDotAdventure", &W::objRedDotAdventure)
      .Field("imgCrewRedPoint", &W::imgCrewRedPoint)
      .Field("objImgPortRedDot", &W::objImgPortRedDot)
      .Field("imgShopRedDot", &W::imgShopRedDot)
      .Field("btnShop", &W::btnShop);
}

engine::Button* UILobbyWindow::ListBtn(ELobbyBtnType lobbyBtnType) const {
  switch (lobbyBtnType) {
    case ELobbyBtnType::Adventure:
      return btnAdventure.Get();
    case ELobbyBtnType::Crew:
      return btnCrew.Get();
    case ELobbyBtnType::Sail:
      return btnSail.Get();
    case ELobbyBtnType::Town:
      return btnTown.Get();
    default:
      return nullptr;
  }
}

void UILobbyWindow::Awake() {
  UIWindow::Awake();
  // Made once and kept, so that UnRegisterEvent passes the very handler that RegisterEvent
  // subscribed.
  formationHandler = engine::Bind<&UILobbyWindow::OnRoleFormation>(this);
  for (const ELobbyBtnType tab :
       {ELobbyBtnType::Adventure, ELobbyBtnType::Crew, ELobbyBtnType::Sail, ELobbyBtnType::Town}) {
    engine::Button* button = ListBtn(tab);
    if (!button) continue;
    // The lambda carries its own copy of the tab and a Ref in place of a bare this, so a click
    // that arrives after the window has gone does nothing.
    button->onClick.Add(
        engine::Delegate<void()>::FromFunction([self = engine::Ref<UILobbyWindow>(this), tab] {
          if (self) self->OnClickBtn(tab);
        }));
  }
  if (engine::Button* shop = btnShop.Get())
    shop->onClick.Add(engine::Bind<&UILobbyWindow::OnClickShop>(this));
}

void UILobbyWindow::OnEnable() {
  UIWindow::OnEnable();
  StartPortRedDotPoll();
}

// ---------------------------------------------------------------- show and hide

void UILobbyWindow::Show() {
  // Taken before the base call, because afterwards a bare this could not tell whether the window
  // still exists.
  const engine::Ref<UILobbyWindow> self(this);
  UIWindow::Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  if (UILobbyMainTaskPanel* panel = mainTaskPanel.Get()) panel->Show();
  // Listening starts before the counts are read: RefreshRedDot covers what is already there, and
  // the listeners cover what changes later.
  RegisterEvent();
  RefreshRedDot();
  // Covers a window whose object was active before Show. A poll that is already running is
  // replaced, not doubled.
  StartPortRedDotPoll();
  FrameworkEntry::GetModule<SailingManager>()->SetLobbyWindow(this);
  if (UIFunctionPanel* panel = uiFunctionPanel.Get()) panel->ShowPanel();
  if (UITopBanner* banner = topBanner.Get()) banner->RefreshShow(true, false, true);
}

void UILobbyWindow::Hide() {
  UIWindow::Hide();
  if (UILobbyMainTaskPanel* panel = mainTaskPanel.Get()) panel->Hide();
  UnRegisterEvent();
  // With None here, the next ShowWindow for the same tab gets past the early return in
  // ChangeMenuWindow and opens its screens again.
  curLobbyBtn = ELobbyBtnType::None;
}

void UILobbyWindow::ShowWindow(ELobbyBtnType lobbyBtnType) {
  const engine::Ref<UILobbyWindow> self(this);
  Show();
  // Show returns early when the window is being removed, and its caller cannot see that, so the
  // same test is repeated before a tab is opened.
  if (!self || IsDestroyPending()) return;
  if (lobbyBtnType != ELobbyBtnType::None) ChangeMenuWindow(lobbyBtnType);
}

void UILobbyWindow::SetBottomBtns(bool show) {
  if (objBottomBtns) objBottomBtns->SetActive(show);
}

// A missing panel counts as not playing.
bool UILobbyWindow::IsShowAnimationPlaying() const {
  const UIFunctionPanel* side = uiFunctionPanel.Get();
  const UILobbyMainTaskPanel* task = mainTaskPanel.Get();
  return (side && side->isPlayingShowAnim) || (task && task->isPlayingShowAnim);
}

// ---------------------------------------------------------------- tabs

void UILobbyWindow::OnClickBtn(ELobbyBtnType lobbyBtnType) {
  ChangeMenuWindow(lobbyBtnType);
}

void UILobbyWindow::OnClickShop() {
  JumpManager::Jump_Shop(EShopGoods::crewBox);
}

void UILobbyWindow::ChangeMenuWindow(ELobbyBtnType lobbyBtnType) {
  if (lobbyBtnType == curLobbyBtn) return;
  // None and values outside the tabs are turned away before any state changes, so the current tab
  // stays open.
  if (!IsTab(lobbyBtnType)) {
    Log::Error("UILobbyWindow: no tab " + std::to_string(static_cast<int32_t>(lobbyBtnType)));
    return;
  }
  const engine::Ref<UILobbyWindow> self(this);
  // At None there is no old tab to close, as on the first switch after Hide.
  if (curLobbyBtn != ELobbyBtnType::None) {
    SetBtnTextColor(curLobbyBtn, normalBtnColor);
    LeaveTab(curLobbyBtn);
    if (!self) return;
  }
  // Set before EnterTab, so a nested call for the same tab, made while its screens open, returns
  // at once.
  curLobbyBtn = lobbyBtnType;
  SetBtnTextColor(lobbyBtnType, selectBtnColor);
  engine::Image* mark = imgMark.Get();
  engine::Button* button = ListBtn(lobbyBtnType);
  if (mark && button) {
    // Only x is taken from the button; the marker keeps its own y and z. Both are local positions,
    // so the marker and the buttons need parents that line up horizontally.
    engine::Vector3 position = mark->GetTransform().LocalPosition();
    position.x = button->GetTransform().LocalPosition().x;
    mark->GetTransform().SetLocalPosition(position);
  }
  EnterTab(lobbyBtnType);
  if (!self) return;
  // Fired last, when the new tab's screens have been asked to open. The sender is stored as a
  // UILobbyWindow pointer, and a handler that unpacks the std::any must ask for exactly that type.
  if (EventComponent* events = EventComponent::instance)
    events->Fire(std::any(this), LobbyBtnEventArgs::Create(lobbyBtnType));
}

// The enum value itself is the index into listBtnText. With a list of three labels, a value of 3
// is past the end and nothing is coloured.
void UILobbyWindow::SetBtnTextColor(ELobbyBtnType lobbyBtnType, engine::Color32 color) {
  const auto index = static_cast<size_t>(lobbyBtnType);
  if (!IsTab(lobbyBtnType) || index >= listBtnText.size()) return;
  if (engine::Text* label = listBtnText[index].Get()) label->SetColor(engine::ToColor(color));
}

// Each case opens its screens and adjusts the banner flags. By default the user information shows
// and the material part does not; Crew turns the first off and Town turns the second on, while the
// currency part shows on every tab.
void UILobbyWindow::EnterTab(ELobbyBtnType lobbyBtnType) {
  UI* ui = UI::instance;
  bool userInfo = true;
  bool material = false;
  switch (lobbyBtnType) {
    case ELobbyBtnType::Adventure:
      // Adventure and Sail share the boat. Going from one to the other calls HideBoat in LeaveTab
      // and then ShowBoat here, so the boat ends up shown; entering before leaving would end with
      // it hidden.
      if (BoatManager* boat = BoatManager::instance) boat->ShowBoat();
      if (ui) ui->ShowWindow<UIAdventureHallWindow>();
      break;
    case ELobbyBtnType::Crew:
      if (ui)
        if (auto* crew = ui->GetWindow<UIRoleMainWindow>()) crew->ShowWindow(nullptr);
      userInfo = false;
      break;
    case ELobbyBtnType::Sail:
      if (BoatManager* boat = BoatManager::instance) boat->ShowBoat();
      if (ui) {
        if (auto* sailing = ui->GetWindow<UISailingWindow>()) sailing->ShowWindow();
        ui->ShowWindow<UIMainStageWindow>();
      }
      break;
    case ELobbyBtnType::Town:
      FrameworkEntry::GetModule<PortManager>()->Into();
      material = true;
      break;
    default:
      // Returns before the banner is touched, so an unknown value leaves it as it was.
      return;
  }
  if (UITopBanner* banner = topBanner.Get()) banner->RefreshShow(userInfo, material, true);
}

// The counterpart of EnterTab: whatever a case opens there has to be closed in the same case here,
// or it stays up under the next tab.
void UILobbyWindow::LeaveTab(ELobbyBtnType lobbyBtnType) {
  UI* ui = UI::instance;
  switch (lobbyBtnType) {
    case ELobbyBtnType::Adventure:
      if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
      if (ui) ui->HideWindow<UIAdventureHallWindow>();
      break;
    case ELobbyBtnType::Crew:
      if (ui) ui->HideWindow<UIRoleMainWindow>();
      // The cue is stopped along with the window, so that it does not play on into the next tab.
      GetRuntime().Service<engine::AudioManager>().StopSound(UIRoleMainWindow::kListCue);
      break;
    case ELobbyBtnType::Sail:
      if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
      if (ui) {
        ui->HideWindow<UISailingWindow>();
        ui->HideWindow<UIMainStageWindow>();
      }
      break;
    case ELobbyBtnType::Town:
      FrameworkEntry::GetModule<PortManager>()->Leave();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- red dots

void UILobbyWindow::RegisterEvent() {
  if (EventComponent* events = EventComponent::instance)
    events->Subscribe(RoleFormationEventArgs::EventId, formationHandler, true);
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    redDots->AddListen(kAdventurePath, engine::Bind<&UILobbyWindow::OnAdventureRedDot>(this));
    redDots->AddListen(kCrewPath, engine::Bind<&UILobbyWindow::OnCrewRedDot>(this));
    redDots->AddListen(kShopPath, engine::Bind<&UILobbyWindow::OnShopRedDot>(this));
  }
  if (UIFunctionPanel* panel = uiFunctionPanel.Get()) panel->RegistEvent();
}

// Mirrors RegisterEvent; a listener added there needs its removal here. Each part is checked
// separately, so a missing event bus does not keep the red dot listeners from being removed.
void UILobbyWindow::UnRegisterEvent() {
  if (EventComponent* events = EventComponent::instance)
    events->Unsubscribe(RoleFormationEventArgs::EventId, formationHandler);
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    redDots->RemoveListen(kAdventurePath);
    redDots->RemoveListen(kCrewPath);
    redDots->RemoveListen(kShopPath);
  }
  if (UIFunctionPanel* panel = uiFunctionPanel.Get()) panel->UnRegisterEvent();
}

void UILobbyWindow::RefreshRedDot() {
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    // Goes through the same handlers as the listeners, so the rule for showing each dot is kept in
    // one place.
    const std::pair<const char*, void (UILobbyWindow::*)(int32_t)> dots[] = {
        {kAdventurePath, &UILobbyWindow::OnAdventureRedDot},
        {kCrewPath, &UILobbyWindow::OnCrewRedDot},
        {kShopPath, &UILobbyWindow::OnShopRedDot}};
    // A path without a node leaves its dot unchanged.
    for (const auto& [path, apply] : dots)
      if (const auto node = redDots->GetNode(path)) (this->*apply)(node->GetCount());
  }
  if (UIFunctionPanel* panel = uiFunctionPanel.Get()) panel->RefreshRedPoint();
}

// A count of 3 shows nothing while the function is locked. The lock is asked only when this runs,
// that is on a new count or on RefreshRedDot.
void UILobbyWindow::OnAdventureRedDot(int32_t count) {
  SetShown(objRedDotAdventure, count > 0 && Unlocked(EFunction::Adventure));
}

// Unlike the Adventure and Shop dots, this one depends on the count alone.
void UILobbyWindow::OnCrewRedDot(int32_t count) {
  SetShown(imgCrewRedPoint, count > 0);
}

void UILobbyWindow::OnShopRedDot(int32_t count) {
  SetShown(imgShopRedDot, count > 0 && Unlocked(EFunction::Shop));
}

void UILobbyWindow::StartPortRedDotPoll() {
  // An inactive window starts nothing here; OnEnable calls this again once it is active.
  if (!GetObject().IsActiveInTree()) return;
  // The old routine is stopped first, otherwise each Show or OnEnable would add one more endless
  // poll.
  if (portRedDotRoutine_) StopRoutine(portRedDotRoutine_);
  portRedDotRoutine_ = StartRoutine(PortRedDotPoll());
}

engine::Routine UILobbyWindow::PortRedDotPoll() {
  const engine::Runtime* runtime = &GetRuntime();
  while (true) {
    // Asked before the first wait, so the dot is right as soon as the poll starts.
    SetShown(objImgPortRedDot, FrameworkEntry::GetModule<PortManager>()->HaveRedDot());
    // A wait on the clock rather than a timed wait: the poll never ends, so it must not count as work
    // under way for whoever waits for the game to settle.
    const double due = runtime->Time() + kPortRedDotSeconds;
    // The due time counts from the last check, not from a fixed beat: a check at 12.4 is due again
    // at 13.4, and if that one runs at 13.45 the next is due at 14.45.
    co_await engine::WaitUntil([runtime, due] { return runtime->Time() >= due; });
  }
}

void UILobbyWindow::OnRoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  // Gives null for an empty pointer or another event type, and the event is then ignored.
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  if (!formation) return;
  // The object is switched off without calling Hide, so the tab and the subscriptions stay. They
  // must, since state 2 arrives through the same handler and switches the window back on. Other
  // states change nothing.
  if (formation->formationState == 1) GetObject().SetActive(false);
  if (formation->formationState == 2) GetObject().SetActive(true);
}

}  // namespace tv
