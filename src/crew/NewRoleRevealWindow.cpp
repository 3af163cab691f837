/*
 * Steps through a queue of crew ids, one reveal per Next call, and ends by running the close
 * action. ShowWindow fills the queue; Next takes the front id, resolves its row into mConfigRole
 * and hands the owned or preview record to Reveal. An empty queue or a missing row leads to HideUI
 * instead.
 */
#include "crew/NewRoleRevealWindow.h"

#include <string>
#include <utility>

#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"

namespace tv {

void NewRoleRevealWindow::ShowWindow(const std::vector<RewardEntry>& rewards, CloseCallback close) {
  mCloseCall = std::move(close);
  mRoleList.clear();
  GetObject().SetActive(false);
  for (const RewardEntry& reward : rewards)
    if (!reward.empty() && DataCenter::IsRoleId(reward[0])) mRoleList.push_back(reward[0]);
  if (mRoleList.empty()) {
    HideUI();
    return;
  }
  Show();
}

void NewRoleRevealWindow::ShowWindow(int32_t roleId, CloseCallback close) {
  mRoleList = {roleId};
  mCloseCall = std::move(close);
  Show();
}

void NewRoleRevealWindow::Next() {
  if (mRoleList.empty()) {
    HideUI();
    return;
  }
  const int32_t roleId = mRoleList.front();
  // The id leaves the queue before its row is looked up, so while Reveal runs mRoleList holds just
  // the members still to come.
  mRoleList.erase(mRoleList.begin());
  const ConfigTables* tables = ConfigTables::Current();
  mConfigRole = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  if (!mConfigRole) {
    Log::Error(Utility::Text::Format(kMissingRow, roleId));
    HideUI();
    return;
  }
  const DataCenter* dataCenter = DataCenter::instance;
  const BaseRole* owned = dataCenter && dataCenter->m_dataCenterRole
                              ? dataCenter->m_dataCenterRole->GetRoleById(roleId)
                              : nullptr;
  if (!owned) {
    engine::Log::Warning("[新角色UI] 角色Id:" + std::to_string(roleId) + " 未拥有，按新角色展示");
    // Kept in a field because Reveal receives a reference: the record lives until the next member
    // not owned replaces it.
    m_previewRole = std::make_unique<BaseRole>();
    m_previewRole->Init(roleId);
    owned = m_previewRole.get();
  }
  Reveal(*owned);
}

void NewRoleRevealWindow::PlayRevealSound() {
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.SetCategoryVolume(kMusic, kMusicVolume);
  m_bMusicLowered = true;
  // Other qualities, and a missing row (taken as quality 0), give the empty cue, which fails the
  // *cue test, so no sound is requested.
  if (const char* cue = QualityCue(mConfigRole ? mConfigRole->quality : 0); *cue) audio.PlaySound(cue);
}

const char* NewRoleRevealWindow::QualityCue(int32_t quality) {
  switch (quality) {
    case 4:
      return "ui_hero_get_ssr";
    case 3:
      return "ui_hero_get_sr";
    case 2:
      return "ui_hero_get_r";
    default:
      return "";
  }
}

void NewRoleRevealWindow::HideUI() {
  // A list without crew never showed the window: there is nothing to close.
  if (IsVisible()) Hide();
  // Once per reveal, however often the close is asked for.
  if (std::exchange(m_bMusicLowered, false))
    GetRuntime().Service<engine::AudioManager>().SetCategoryVolume(kMusic, 1);
  // Moved out and cleared before the call, so an action that starts another reveal can store its
  // own mCloseCall without losing it here.
  CloseCallback close = std::move(mCloseCall);
  mCloseCall = nullptr;
  if (close) close();
}

}  // namespace tv
