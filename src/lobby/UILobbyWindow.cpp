#include "lobby/UILobbyWindow.h"

#include <utility>

#include "adventure/UIAdventureHallWindow.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "port/PortManager.h"
#include "sailing/SailingManager.h"
#include "sailing/UISailingWindow.h"
#include "ship/BoatManager.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UILobbyWindow::Fields() {
  return engine::FieldsOf<UILobbyWindow>()
      .Extend(UIWindow::Fields())
      .Field("objBottomBtns", &UILobbyWindow::objBottomBtns)
      .Field("btnAdventure", &UILobbyWindow::btnAdventure)
      .Field("btnCrew", &UILobbyWindow::btnCrew)
      .Field("btnSail", &UILobbyWindow::btnSail)
      .Field("btnTown", &UILobbyWindow::btnTown)
      .Field("topBanner", &UILobbyWindow::topBanner);
}

void UILobbyWindow::Awake() {
  UIWindow::Awake();
  const std::pair<engine::Button*, ELobbyBtnType> tabs[] = {{btnAdventure.Get(), ELobbyBtnType::Adventure},
                                                            {btnCrew.Get(), ELobbyBtnType::Crew},
                                                            {btnSail.Get(), ELobbyBtnType::Sail},
                                                            {btnTown.Get(), ELobbyBtnType::Town}};
  for (const auto& [button, tab] : tabs) {
    if (!button) continue;
    button->onClick.Add(
        engine::Delegate<void()>::FromFunction([self = engine::Ref<UILobbyWindow>(this), tab] {
          if (self) self->OnClickBtn(tab);
        }));
  }
}

void UILobbyWindow::OnClickBtn(ELobbyBtnType lobbyBtnType) {
  if (onClickBtnHook) {
    onClickBtnHook(*this, lobbyBtnType);
    return;
  }
  if (lobbyBtnType == ELobbyBtnType::Sail || lobbyBtnType == ELobbyBtnType::Adventure ||
      lobbyBtnType == ELobbyBtnType::Town)
    ShowWindow(lobbyBtnType);
}

void UILobbyWindow::Show() {
  FrameworkEntry::GetModule<SailingManager>()->SetLobbyWindow(this);
  UIWindow::Show();
}

void UILobbyWindow::Hide() {
  curLobbyBtn = ELobbyBtnType::None;
  UIWindow::Hide();
}

void UILobbyWindow::ShowWindow(ELobbyBtnType lobbyBtnType) {
  const engine::Ref<UILobbyWindow> self(this);
  Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  if (lobbyBtnType == ELobbyBtnType::None || lobbyBtnType == curLobbyBtn) return;
  const ELobbyBtnType left = curLobbyBtn;
  curLobbyBtn = lobbyBtnType;
  if (left == ELobbyBtnType::Sail) {
    if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
    if (UI::instance)
      if (UIWindow* sailing = UI::instance->FindWindow(UI::WindowNameOf<UISailingWindow>())) sailing->Hide();
  }
  if (left == ELobbyBtnType::Adventure) {
    if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
    if (UI::instance) UI::instance->HideWindow<UIAdventureHallWindow>();
  }
  if (left == ELobbyBtnType::Town) FrameworkEntry::GetModule<PortManager>()->Leave();
  if (lobbyBtnType == ELobbyBtnType::Sail) {
    if (BoatManager* boat = BoatManager::instance) boat->ShowBoat();
    if (UI::instance)
      if (auto* sailing = UI::instance->GetWindow<UISailingWindow>()) sailing->ShowWindow();
  }
  if (lobbyBtnType == ELobbyBtnType::Adventure) {
    if (BoatManager* boat = BoatManager::instance) boat->ShowBoat();
    if (UI::instance) UI::instance->ShowWindow<UIAdventureHallWindow>();
  }
  if (lobbyBtnType == ELobbyBtnType::Town) FrameworkEntry::GetModule<PortManager>()->Into();
}

void UILobbyWindow::SetBottomBtns(bool show) {
  if (objBottomBtns) objBottomBtns->SetActive(show);
}

}  // namespace tv
