#include "lobby/LobbyPopupLogic.h"

#include <utility>

#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "platform/UICreateRoleWindow.h"
#include "ui/UI.h"

namespace tv {

void LobbyPopupLogic::LoginTrigger() {
  m_queue.clear();
  m_queue.emplace_back(&LobbyPopupLogic::CheckCreateRole);
  Next();
}

void LobbyPopupLogic::Next() {
  if (m_queue.empty()) return;
  const std::function<void()> step = std::move(m_queue.front());
  m_queue.pop_front();
  if (step) step();
}

void LobbyPopupLogic::CheckCreateRole() {
  const DataCenterUser* user = DataCenter::instance ? DataCenter::instance->m_dataCenterUser.get() : nullptr;
  const bool unnamed = user && (!user->m_sName || user->m_sName->empty());
  UICreateRoleWindow* window =
      unnamed && UI::instance ? UI::instance->GetWindow<UICreateRoleWindow>() : nullptr;
  if (!window) {
    Next();
    return;
  }
  window->ShowWindow(&LobbyPopupLogic::Next);
}

}  // namespace tv
