/*
 * Runs the lobby's start-up checks one after another from a static queue. Control passes by
 * callback: Next pops one step and runs it, and the step hands Next on, either by calling it
 * directly or through the window or task it starts. LoginTrigger has to come first, because it
 * clears the queue and so drops whatever was added before it.
 */
#include "lobby/LobbyPopupLogic.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "platform/UICreateRoleWindow.h"
#include "progression/MainTaskManager.h"
#include "sailing/SailingManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "ui/UI.h"

namespace tv {

void LobbyPopupLogic::LoginTrigger() {
  m_isDone = false;
  m_queue.clear();
  m_queue.emplace_back(&LobbyPopupLogic::CheckCreateRole);
  m_queue.emplace_back(&LobbyPopupLogic::CheckOfflineReward);
  m_queue.emplace_back(&LobbyPopupLogic::InitMainTask);
  Next();
}

void LobbyPopupLogic::AppResumeTrigger() {
  m_queue.emplace_back(&LobbyPopupLogic::CheckOfflineReward);
  // m_isDone starts false, so a resume before the first login only queues a check, which
  // LoginTrigger then clears.
  if (!m_isDone) return;
  m_isDone = false;
  Next();
}

void LobbyPopupLogic::Next() {
  if (m_queue.empty()) {
    m_isDone = true;
    return;
  }
  // Moved out and popped before the call, because a step with nothing to show calls Next again
  // from inside step() and must find its own entry gone.
  const std::function<void()> step = std::move(m_queue.front());
  m_queue.pop_front();
  if (step) step();
}

void LobbyPopupLogic::CheckCreateRole() {
  const DataCenterUser* user = records::User();
  const bool unnamed = user && (!user->m_sName || user->m_sName->empty());
  UICreateRoleWindow* window =
      unnamed && UI::instance ? UI::instance->GetWindow<UICreateRoleWindow>() : nullptr;
  if (!window) {
    Next();
    return;
  }
  window->ShowWindow(&LobbyPopupLogic::Next);
}

void LobbyPopupLogic::CheckOfflineReward() {
  int32_t offlineTime = 0;
  const SailingManager::BoxCounts boxes =
      FrameworkEntry::GetModule<SailingManager>()->GetOfflineReward(offlineTime);
  UIOfflineRewardWindow* window =
      !boxes.empty() && UI::instance ? UI::instance->GetWindow<UIOfflineRewardWindow>() : nullptr;
  if (!window) {
    Next();
    return;
  }
  window->ShowWindow("离线奖励", boxes, &LobbyPopupLogic::Next, false,
                     "离线时间: <color=#00D10C>" + UtilString::ConvertSeconds2(offlineTime, 1) + "</color>");
}

void LobbyPopupLogic::InitMainTask() {
  FrameworkEntry::GetModule<MainTaskManager>()->mainTask->Init(&LobbyPopupLogic::Next);
}

}  // namespace tv
