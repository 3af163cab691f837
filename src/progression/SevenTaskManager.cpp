/*
 * Decides which seven-day tasks progress, which rewards can be claimed and when everything is
 * done. SevenTaskSave fills the tasks, score and claim sets, then Init builds the day groups that
 * the per-day questions read. Both maps share the same task objects, so progress made through one
 * is seen through the other. Claims record themselves first and then end in SaveAndGrant.
 */
#include "progression/SevenTaskManager.h"

#include <algorithm>
#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "framework/EventComponent.h"
#include "framework/GameEnums.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "progression/SevenTaskSave.h"

namespace tv {

int32_t SevenTaskManager::LifeDay() {
  const DataCenterUser* user = records::User();
  return user ? user->GetLifeDay() : 0;
}

// Must run again after each load: loading replaces the task objects, and until then the day groups
// still point at the previous ones.
void SevenTaskManager::Init() {
  m_dicDayTask.clear();
  for (const auto& [id, task] : m_dicTask) m_dicDayTask[task->m_config->unlockDay].push_back(task);
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  // The table ships final rows for days without tasks: such a day's reward opens at once (nothing to
  // claim first), so it is told once per set-up rather than on every question.
  std::string days;
  for (const auto& row : tables->sevenTaskFinalList.values()) {
    // The empty list added below also makes this check skip a second final row for the same day,
    // so the warning names each day once.
    if (m_dicDayTask.contains(row->day)) continue;
    days += (days.empty() ? "" : ",") + std::to_string(row->day);
    m_dicDayTask.try_emplace(row->day);
  }
  if (!days.empty()) Log::Warning("[七日任务] 第{0}天有最终奖励却没有任务", days);
}

// Without a user record the day counts as 0, so a task that unlocks on day 1 or later gets no
// progress. On day 3, tasks of days 1 to 3 receive the event.
void SevenTaskManager::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  const int32_t day = LifeDay();
  for (auto& [id, task] : m_dicTask)
    if (task->m_config->unlockDay <= day) task->UpdateProgress(eTaskType, parameters);
}

const SevenTaskManager::TaskList& SevenTaskManager::GetTaskList(int32_t day) const {
  // A shared empty list lets the method return a reference even for an unknown day.
  static const TaskList kNone;
  const auto found = m_dicDayTask.find(day);
  return found == m_dicDayTask.end() ? kNone : found->second;
}

// An empty list counts as all claimed, so a day without tasks passes at once.
bool SevenTaskManager::CanGetFinal(int32_t day) const {
  const TaskList& list = GetTaskList(day);
  return std::all_of(list.begin(), list.end(), [](const auto& task) { return task->m_geted; });
}

bool SevenTaskManager::HasClaimable(int32_t day) const {
  const TaskList& list = GetTaskList(day);
  return std::any_of(list.begin(), list.end(),
                     [](const auto& task) { return !task->m_geted && task->IsFinish(); });
}

// Looks at tasks only. A final reward waiting to be claimed shows up in HaveRed, not here.
bool SevenTaskManager::DayHaveRed(int32_t day) const {
  return LifeDay() >= day && HasClaimable(day);
}

// Score rewards are checked without regard to the day. Days are taken from the final rows, so
// tasks of a day without such a row do not raise this mark.
bool SevenTaskManager::HaveRed() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return false;
  for (const auto& row : tables->sevenTaskScoreList.values())
    if (!m_getScoreSet.contains(row->itemId) && m_score >= row->score) return true;
  const int32_t today = LifeDay();
  for (const auto& row : tables->sevenTaskFinalList.values()) {
    if (row->day > today) continue;
    if (HasClaimable(row->day) || (!m_getFinalSet.contains(row->day) && CanGetFinal(row->day))) return true;
  }
  return false;
}

bool SevenTaskManager::IsOver() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return false;
  for (const auto& row : tables->sevenTaskScoreList.values())
    if (!m_getScoreSet.contains(row->itemId)) return false;
  // A claimed final reward is not enough: CanGetFinal is asked again, so a day whose task list
  // holds an unclaimed task keeps the whole feature open.
  for (const auto& row : tables->sevenTaskFinalList.values())
    if (!m_getFinalSet.contains(row->day) || !CanGetFinal(row->day)) return false;
  return true;
}

// Reaching the score exactly is enough: with 5 points a row asking 5 can be claimed, one asking 6
// cannot. The claim enters the set before the save, so the stored record already contains it.
void SevenTaskManager::GetScoreReward(const ConfigSevenTaskScore& row) {
  if (m_getScoreSet.contains(row.itemId) || m_score < row.score) return;
  m_getScoreSet.insert(row.itemId);
  SaveAndGrant(row.reward);
}

void SevenTaskManager::GetFinalReward(const ConfigSevenTaskFinal& row) {
  if (m_getFinalSet.contains(row.day) || !CanGetFinal(row.day)) return;
  m_getFinalSet.insert(row.day);
  SaveAndGrant(row.reward);
}

void SevenTaskManager::SetScore(int32_t score) {
  m_score = score;
  SevenTaskSave::self.Save();
}

// Callers must have changed their state already. Saving comes first so that a session ending
// before the grant cannot claim the same reward again. Event listeners therefore see the claim as
// made but run before the reward is added.
void SevenTaskManager::SaveAndGrant(const IntRows& reward) {
  SevenTaskSave::self.Save();
  if (EventComponent* events = EventComponent::instance) events->Fire(this, SevenTaskEventArgs::Create());
  if (DataCenter::instance)
    DataCenter::instance->AddRewardsAndShow(reward, PropSource::SevenTask, 0, true, {});
}

}  // namespace tv
