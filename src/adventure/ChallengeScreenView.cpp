/*
 * Decides whether a challenge may start and moves the player between a challenge screen, the
 * formation window and the hall. Leaving hides the screen and the hall and opens the formation
 * window with a callback; that callback undoes the steps. Windows are looked up at each call, and
 * a missing one is skipped.
 */
#include "adventure/ChallengeScreenView.h"

#include <utility>

#include "adventure/UIAdventureHallWindow.h"
#include "data/DataCenter.h"
#include "engine/core/Object.h"
#include "lobby/UILobbyWindow.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {

bool ChallengeScreenView::RefuseChallenge(bool attemptsLeft) {
  const DataCenter* centre = DataCenter::instance;
  // Without a data centre or boat record the captain check is passed over, and the attempts alone
  // decide.
  if (centre && centre->m_dataCenterBoat && centre->m_dataCenterBoat->IsCaptainRoomEmpty()) {
    UIAlertWindow::Open(kCaptainEmptyText);
    return true;
  }
  if (!attemptsLeft) {
    UIAlertWindow::Open(kNoAttemptsText);
    return true;
  }
  return false;
}

// The lobby tab and the ship come back first, then the hall, and the screen last.
void ChallengeScreenView::ShowAllUI(UIWindow& screen) {
  RestoreAfterJump();
  if (UI* ui = UI::instance) ui->ShowWindow<UIAdventureHallWindow>();
  screen.GetObject().SetActive(true);
}

void ChallengeScreenView::RestoreAfterJump() {
  if (UI* ui = UI::instance)
    if (UILobbyWindow* lobby = ui->GetWindow<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Adventure);
  if (BoatManager* boat = BoatManager::instance) boat->ShowBoat();
}

void ChallengeScreenView::LeaveForFormation(UIWindow& screen, std::function<void()> back) {
  screen.GetObject().SetActive(false);
  UI* ui = UI::instance;
  if (!ui) return;
  ui->HideWindow<UIAdventureHallWindow>();
  if (UILobbyWindow* lobby = ui->GetWindow<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Sail);
  if (UIFormationWindow* formation = ui->GetWindow<UIFormationWindow>())
    formation->ShowWindow(EFormationType::dungeon, std::move(back));
}

}  // namespace tv
