/*
 * Keeps the tasks and activity points of one kind and starts them over when the period changes.
 * Task events come in through UpdateProgress and points through AddPoint; rewards go out through
 * GetPointReward for one row or ClaimAll for everything. The badge check and the bulk claim share
 * IsReached and IsClaimable, so they agree on what can be claimed. RegularTaskSave stores the
 * whole state through ToJson.
 */
#include "progression/RegularTaskCenter.h"

#include <algorithm>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/UtilJson.h"
#include "framework/GameEnums.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "progression/RegularTaskSave.h"
#include "progression/TaskSaveText.h"

namespace tv {
namespace {

constexpr int32_t kDaily = 1;
constexpr int32_t kWeekly = 2;

// The server second the current period of the kind began; none for another kind.
std::optional<int32_t> PeriodStart(int32_t kind) {
  if (kind == kDaily) return UtilTime::GetDayZeroHourSecond(0);
  if (kind == kWeekly) return UtilTime::GetFirstDayOfWeek();
  return std::nullopt;
}

}  // namespace

RegularTaskCenter::RegularTaskCenter(int32_t kind) : m_iTaskKind(kind) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  // The fallback is the member itself, still empty at this point, so a kind without rows simply
  // gives an empty list.
  configRegularTasks = tables->regularTaskList.GetTasksConfig(kind).value_or(configRegularTasks);
  configRegularPointTasks =
      tables->regularTaskTotalList.GetTasksConfig(kind).value_or(configRegularPointTasks);
  for (const auto& row : configRegularTasks)
    if (!tasks.contains(row->taskId)) tasks.try_emplace(row->taskId, std::make_shared<RegularTask>(row));
}

bool RegularTaskCenter::IsDataValid() const {
  const std::optional<int32_t> start = PeriodStart(m_iTaskKind);
  // A stamp equal to the period's first second is already current. The initial stamp of 0 is
  // stale, so a new centre is cleared at its first task event, which changes nothing in it.
  return start && m_iLastUpdateTime >= *start;
}

int32_t RegularTaskCenter::GetRefreshTime() const {
  if (m_iTaskKind == kDaily) return UtilTime::GetDayZeroHourSecond(0) + UtilTime::DAY_SECOND;
  if (m_iTaskKind == kWeekly) return UtilTime::GetFirstDayOfWeek() + 7 * UtilTime::DAY_SECOND;
  return 0;
}

void RegularTaskCenter::ClearData() {
  for (auto& [id, task] : tasks) task->ClearData();
  donePointTasks.clear();
  point = 0;
}

void RegularTaskCenter::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  // Has to come before the stamp is renewed: afterwards the old period's progress and claims would
  // pass as current.
  if (!IsDataValid()) ClearData();
  // Changes memory only; the new stamp reaches the record with the next save, for instance when a
  // task stores new progress.
  m_iLastUpdateTime = UtilTime::GetServerTime();
  for (auto& [id, task] : tasks) task->UpdateProgress(eTaskType, parameters);
}

void RegularTaskCenter::AddPoint(int32_t added) {
  point += added;
  FireRegularTaskEvent(1, 0);
  RegularTaskSave::self.Save();
}

void RegularTaskCenter::GetPointReward(const ConfigRegularTaskPoint& row) {
  // A repeated claim of the same row ends here, before anything is recorded or granted.
  if (IsPointRewardGet(row.taskId)) return;
  donePointTasks.push_back(row.taskId);
  RegularTaskSave::self.Save();
  if (DataCenter::instance)
    DataCenter::instance->AddRewardsAndShow(row.reward, PropSource::RegularTask, 0, true, {});
  FireRegularTaskEvent(1, row.taskId);
}

bool RegularTaskCenter::IsPointRewardGet(int32_t pointTaskId) const {
  return std::find(donePointTasks.begin(), donePointTasks.end(), pointTaskId) != donePointTasks.end();
}

bool RegularTaskCenter::HaveClaimableReward(bool isPoint) const {
  // With 60 points and rows at 20, 60 and 100, the first two are reached, since the threshold
  // itself counts. Each stops counting once its id is in donePointTasks.
  if (isPoint && std::any_of(configRegularPointTasks.begin(), configRegularPointTasks.end(),
                             [this](const auto& row) { return IsReached(*row); }))
    return true;
  return std::any_of(tasks.begin(), tasks.end(),
                     [this](const auto& entry) { return IsClaimable(*entry.second); });
}

IntRows RegularTaskCenter::GetClaimableRewards(bool isPoint) {
  IntRows rewards;
  // Kept apart from the rewards, because a claimed row may carry no reward and the merged result
  // alone would not show that something was marked.
  bool any = false;
  if (isPoint)
    for (const auto& row : configRegularPointTasks) {
      if (!IsReached(*row)) continue;
      // Recorded inside the loop, so IsReached already turns down a later row with the same id.
      donePointTasks.push_back(row->taskId);
      rewards = Util::combAwardArray(rewards, row->reward);
      any = true;
    }
  for (auto& [id, task] : tasks) {
    if (!IsClaimable(*task)) continue;
    // Sets the flag directly instead of calling GetReward, which would save, grant and announce
    // once for each task.
    task->m_iIsGet = 1;
    rewards = Util::combAwardArray(rewards, task->configRegularTask->reward);
    any = true;
  }
  // Gives an empty list instead of none when something was marked. ClaimAll takes none as nothing
  // to do and would leave without saving the marks.
  if (any && !rewards) rewards.emplace();
  return any ? rewards : std::nullopt;
}

void RegularTaskCenter::ClaimAll(bool isPoint) {
  const IntRows rewards = GetClaimableRewards(isPoint);
  if (!rewards) return;
  RegularTaskSave::self.Save();
  if (DataCenter::instance)
    DataCenter::instance->AddRewardsAndFly(rewards, PropSource::RegularTask, 0, {}, {0, 0});
  // One event with id 0 stands for the whole claim, however many tasks and point rewards it
  // covered.
  FireRegularTaskEvent(3, 0);
}

void RegularTaskCenter::ToJson(JsonWriter& out) const {
  out.StartObject();
  out.Key("updateTime");
  out.Int(m_iLastUpdateTime);
  out.Key("donePointTasks");
  out.String(task_save::ListText(donePointTasks));
  out.Key("point");
  out.Int(point);
  task_save::WriteEach(out, "tasks", tasks);
  out.EndObject();
}

void RegularTaskCenter::FromJson(const JsonValue& json) {
  // Reads into the tasks the constructor made, so a task missing from the stored text keeps its
  // fresh state. A raised error can leave this centre partly filled, which is why RegularTaskSave
  // reads into a spare set.
  if (const std::optional<JsonValue> stored = task_save::ObjectMember(json, "tasks"))
    task_save::ForEachKnown(*stored, tasks,
                            [](RegularTask& task, const JsonValue& value) { task.FromJson(value); });
  // The stored stamp is taken as it stands. State from an earlier period is loaded whole, and the
  // next task event clears it through IsDataValid.
  UtilJson::FromJson(json, "updateTime", m_iLastUpdateTime);
  donePointTasks = task_save::ReadList(json, "donePointTasks", "RegularTaskSave");
  UtilJson::FromJson(json, "point", point);
}

}  // namespace tv
