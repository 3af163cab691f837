/*
 * Drives the beginner guides as a small state machine stepped once per frame. When no guide is
 * active, Update looks for one whose conditions hold, builds its steps and then moves each from
 * Inactive through Running to Success. The guide and step ids are saved at each advance, so that
 * after a restart InitRecover can find the place again and rebuild the list; it must run first,
 * because it sets m_enable. Windows that were open at that step are reopened by replaying earlier
 * clicks before the guide itself continues.
 */
#include "progression/BeginnerManager.h"

#include <utility>

#include "crew/UIOldNewRoleWindow.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/BeginnerCondition.h"
#include "progression/BeginnerSave.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

const ConfigBeginnerGuideList* GuideTable() {
  const ConfigTables* tables = player_data::Tables();
  return tables ? &tables->beginnerGuideList : nullptr;
}

const std::vector<BeginnerAction::RowPtr>* GuideRows(int32_t guideId) {
  const ConfigBeginnerGuideList* table = GuideTable();
  if (!table) return nullptr;
  const auto found = table->index_dictionary().find(guideId);
  return found == table->index_dictionary().end() ? nullptr : &found->second;
}

}  // namespace

BeginnerManager::BeginnerManager() {
  // Made by name outside a running game (class listings), there are no preferences to read.
  if (!engine::Runtime::HasCurrent()) return;
  m_forbidden = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::BeginnerForbidden);
  m_debugLog = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::BeginnerDebugLog);
}

bool BeginnerManager::IsGuiding() {
  return UI::instance && UI::instance->IsWindowVisible<UIBeginnerGuideWindow>();
}

// All rows must hold; null or empty rows are passed over. whenEmpty decides only for a list
// without rows, so callers pass true for start conditions (none means go) and false for skip
// conditions (none means do not skip).
bool BeginnerManager::CheckCondition(const IntRows& condition, bool whenEmpty) {
  if (!condition || condition->empty()) return whenEmpty;
  for (const IntArray& row : *condition) {
    if (!row || row->empty()) continue;
    if (!BeginnerCondition::Of((*row)[0]).IsMatch(*row)) return false;
  }
  return true;
}

void BeginnerManager::SetForbidden(bool forbidden) {
  m_forbidden = forbidden;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::BeginnerForbidden, forbidden);
}

void BeginnerManager::SetDebugLog(bool debugLog) {
  m_debugLog = debugLog;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::BeginnerDebugLog, debugLog);
}

void BeginnerManager::DebugLog(const std::string& text) const {
  if (m_debugLog) Log::Error(text);
}

void BeginnerManager::Save() const {
  BeginnerSave::self.Save();
}

BeginnerAction* BeginnerManager::Current() const {
  if (m_actionIndex < 0 || static_cast<size_t>(m_actionIndex) >= m_actionList.size()) return nullptr;
  return m_actionList[static_cast<size_t>(m_actionIndex)].get();
}

void BeginnerManager::PopupCallback() {
  // Taken out of the member before the call, so it runs once even if it triggers another
  // PopupCallback or sets a new one.
  std::function<void()> callback = std::exchange(m_popupCallback, nullptr);
  if (callback) callback();
}

void BeginnerManager::Update(float /*elapseSeconds*/, float realElapseSeconds) {
  if (m_forbidden) {
    // With guides forbidden the waiting pop-ups must still be let through; on later frames the
    // callback is empty and this does nothing.
    PopupCallback();
    return;
  }
  if (!m_enable) return;
  // A pending replay comes before the guide, whose control may sit in a window the replay has yet
  // to open.
  if (!m_recoverActions.empty()) {
    RecoverGuide(realElapseSeconds);
    return;
  }
  if (!m_run) return;
  if (!m_actionList.empty()) {
    RunGuide(realElapseSeconds);
  } else {
    TriggerGuide();
  }
}

void BeginnerManager::InitGuideAction(const std::vector<BeginnerAction::RowPtr>& rows) {
  m_actionList.clear();
  for (const BeginnerAction::RowPtr& row : rows) {
    if (row->type == 0) {
      m_actionList.push_back(std::make_shared<GuideAction>(row));
    } else if (row->type == 1) {
      m_actionList.push_back(std::make_shared<LockAction>(row));
    } else {
      m_actionList.push_back(std::make_shared<UnknownAction>(row));
    }
  }
}

// Starts the first uncompleted guide, in the table's order, whose first row's condition holds. Its
// ids are saved before any step runs, so a restart right after finds the guide. The steps begin
// Inactive and the first is started on a later Update.
void BeginnerManager::TriggerGuide() {
  const ConfigBeginnerGuideList* table = GuideTable();
  if (!table) return;
  for (const auto& [guideId, rows] : table->index_dictionary()) {
    if (rows.empty() || m_completeGuideIdSet.contains(guideId)) continue;
    if (!CheckCondition(rows.front()->condition, true)) continue;
    m_currentGuideId = rows.front()->guideId;
    m_currentStepId = rows.front()->stepId;
    Save();
    m_actionIndex = 0;
    InitGuideAction(rows);
    return;
  }
}

bool BeginnerManager::GetIsPause() {
  UI* ui = UI::instance;
  return ui && (ui->IsWindowVisible<UIUserLevelUpWindow>() || ui->IsWindowVisible<UIOldNewRoleWindow>() ||
                ui->IsWindowVisible<UIOfflineRewardWindow>());
}

void BeginnerManager::RunGuide(float realElapseSeconds) {
  BeginnerAction* action = Current();
  if (!action) return;
  // Held across the step's own calls, which may end the guide.
  const std::shared_ptr<BeginnerAction> kept = m_actionList[static_cast<size_t>(m_actionIndex)];
  switch (action->status) {
    case EBeginnerTaskStatus::Running: {
      // The hooks are called only when the pause state changes, not on every paused frame. Updates
      // stop meanwhile, so the time a lock counts towards giving up stops too.
      const bool pause = GetIsPause();
      if (pause != action->m_isPause) {
        action->m_isPause = pause;
        if (pause) {
          action->OnPause();
        } else {
          action->OnResume();
        }
      }
      if (!action->m_isPause) action->OnUpdate(realElapseSeconds);
      return;
    }
    case EBeginnerTaskStatus::Success:
      action->OnEnd();
      RunNext(false);
      return;
    case EBeginnerTaskStatus::Inactive:
      // The step waits here, frame after frame, until its condition holds; only then is the skip
      // condition looked at.
      if (!CheckCondition(action->m_config->condition, true)) return;
      if (CheckCondition(action->m_config->skip_condition, false)) {
        RunNext(true);
        return;
      }
      action->status = EBeginnerTaskStatus::Running;
      action->OnStart();
      return;
  }
}

void BeginnerManager::RunNext(bool skip) {
  if (BeginnerAction* action = Current()) {
    // CompleteGuide may clear the list while FindRunNext still uses the reference, so the step is
    // kept alive here.
    const std::shared_ptr<BeginnerAction> kept = m_actionList[static_cast<size_t>(m_actionIndex)];
    FindRunNext(*action, skip);
  } else {
    CompleteGuide();
  }
}

// Advances at least one step. Example: step 10 has bindStepId 10, step 11 has 10 and step 12 has
// 0. Skipping step 10 passes over 11 and stops at 12, while finishing it normally stops at 11. The
// search for bound steps runs only if the skipped step has a nonzero bindStepId itself.
void BeginnerManager::FindRunNext(const BeginnerAction& action, bool skip) {
  const int32_t skippedStep = action.StepId();
  const bool bound = action.m_config && action.m_config->bindStepId != 0;
  while (true) {
    ++m_actionIndex;
    BeginnerAction* next = Current();
    if (!next) break;
    m_currentStepId = next->StepId();
    // Skipping a step also skips the steps bound to it that follow it.
    if (!skip || !bound || next->m_config->bindStepId != skippedStep) break;
  }
  if (!Current()) {
    CompleteGuide();
  } else {
    Save();
  }
}

// Also used when a saved guide cannot be resumed, hence the test for id 0. The ids are cleared
// before the save, so the record no longer names a running guide, and the emptied list lets Update
// look for the next one.
void BeginnerManager::CompleteGuide() {
  if (m_currentGuideId != 0) m_completeGuideIdSet.insert(m_currentGuideId);
  m_currentGuideId = 0;
  m_currentStepId = 0;
  Save();
  m_actionList.clear();
  m_actionIndex = -1;
}

// Prepares the resumption of a saved guide and the replay that goes before it. onDone is called at
// once if there is nothing to replay, otherwise when the replay ends. Each way out goes through
// finish, since Update ignores guides until m_enable is set.
void BeginnerManager::InitRecover(const std::function<void()>& onDone) {
  m_popupCallback = onDone;
  m_recoverActions.clear();
  m_recoverIndex = 0;
  const auto finish = [this] {
    if (m_recoverActions.empty()) PopupCallback();
    m_enable = true;
  };
  if (m_currentGuideId == 0) return finish();
  m_actionIndex = -1;
  const std::vector<BeginnerAction::RowPtr>* rows = GuideRows(m_currentGuideId);
  size_t at = 0;
  if (rows) {
    while (at < rows->size() && (*rows)[at]->stepId != m_currentStepId) ++at;
  }
  // The saved step or its guide is no longer in the table, so the guide is recorded as complete
  // instead of being started over.
  if (!rows || at >= rows->size()) {
    CompleteGuide();
    return finish();
  }
  while (at < rows->size() && (*rows)[at]->unrecoverable == 1) ++at;
  // Rows marked unrecoverable were passed over going forward; if none is left after them, the
  // guide counts as complete.
  if (at >= rows->size()) {
    CompleteGuide();
    return finish();
  }
  InitGuideAction(*rows);
  // The guide goes on at the resolved row (the saved step id stays as stored).
  m_actionIndex = static_cast<int32_t>(at);
  const int32_t depth = (*rows)[at]->window_depth;
  if (depth >= 2) {
    // One slot for each window level below the resolved step's. With depth 3 there are two:
    // walking back, the nearest guide step of depth 2 goes into slot 1, then the nearest one
    // before it of depth 1 into slot 0. The replay runs from slot 0, so the outer window opens
    // first. A slot with no matching row stays null and is passed over.
    m_recoverActions.assign(static_cast<size_t>(depth - 1), nullptr);
    int32_t want = depth - 1;
    for (size_t i = at; i-- > 0 && want >= 1;) {
      const BeginnerAction::RowPtr& row = (*rows)[i];
      if (row->type != 0 || row->unrecoverable == 1 || row->window_depth != want) continue;
      // A fresh step object of its own, so the replay does not touch the guide's step.
      m_recoverActions[static_cast<size_t>(want - 1)] = std::make_shared<GuideAction>(row);
      --want;
    }
  }
  finish();
}

void BeginnerManager::RecoverGuide(float realElapseSeconds) {
  if (m_recoverIndex < 0 || static_cast<size_t>(m_recoverIndex) >= m_recoverActions.size()) {
    RecoverNext();
    return;
  }
  // A shared copy, because RecoverNext may clear the list that owns the step.
  const std::shared_ptr<BeginnerAction> action = m_recoverActions[static_cast<size_t>(m_recoverIndex)];
  if (!action) {
    RecoverNext();
    return;
  }
  switch (action->status) {
    case EBeginnerTaskStatus::Inactive:
      action->status = EBeginnerTaskStatus::Running;
      action->OnRecoverStart();
      return;
    case EBeginnerTaskStatus::Running:
      action->OnRecoverUpdate(realElapseSeconds);
      return;
    case EBeginnerTaskStatus::Success:
      action->OnRecoverEnd();
      RecoverNext();
      return;
  }
}

void BeginnerManager::RecoverNext() {
  if (static_cast<size_t>(m_recoverIndex + 1) >= m_recoverActions.size()) {
    // Cleared before the callback, so the replay already counts as over when the callback runs,
    // and the next Update goes on to the guide.
    m_recoverActions.clear();
    PopupCallback();
    return;
  }
  ++m_recoverIndex;
}

}  // namespace tv
