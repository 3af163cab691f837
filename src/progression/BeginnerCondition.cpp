/*
 * Answers the guide table's condition entries by looking up a stateless checker by code and asking
 * it about the current game state. Of returns a shared object for any code, so callers need no
 * null check. Three of the four checkers treat a missing module or manager as not matching,
 * through their own null test or CurrentMainTask's, and so does the fourth; only unknown codes
 * hold by default.
 */
#include "progression/BeginnerCondition.h"

#include <map>
#include <set>

#include "adventure/GameCaseManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "progression/MainTask.h"
#include "progression/MainTaskManager.h"

namespace tv {
namespace {

// A row with only a code reads as argument 0 instead of running past its end.
int32_t Argument(std::span<const int32_t> row) {
  return row.size() > 1 ? row[1] : 0;
}

// The current main-line task when it is the argument; null otherwise.
const MainTask* CurrentMainTask(std::span<const int32_t> row) {
  const std::shared_ptr<MainTaskManager> tasks = FrameworkEntry::GetModule<MainTaskManager>();
  if (!tasks || !tasks->mainTask->m_currentTask) return nullptr;
  return tasks->mainTask->m_currentTask->taskId == Argument(row) ? tasks->mainTask.get() : nullptr;
}

const std::map<int32_t, std::unique_ptr<BeginnerCondition>>& CONDITIONS() {
  // Built on first use and never deleted, so the references Of hands out stay valid for the rest
  // of the run.
  static const auto* table = [] {
    auto* made = new std::map<int32_t, std::unique_ptr<BeginnerCondition>>();
    made->emplace(3, std::make_unique<BeginnerCondition_3>());
    made->emplace(4, std::make_unique<BeginnerCondition_4>());
    made->emplace(5, std::make_unique<BeginnerCondition_5>());
    made->emplace(6, std::make_unique<BeginnerCondition_6>());
    return made;
  }();
  return *table;
}

}  // namespace

bool BeginnerCondition::IsMatch(std::span<const int32_t> /*row*/) const {
  return true;
}

const BeginnerCondition& BeginnerCondition::Of(int32_t code) {
  const auto& table = CONDITIONS();
  if (const auto found = table.find(code); found != table.end()) return *found->second;
  static const BeginnerCondition base;
  // The table is the game's data: an unknown code is reported once and then holds.
  static std::set<int32_t> reported;
  if (reported.insert(code).second) Log::Error("新手引导条件配置异常，未定义的条件code={0}", code);
  return base;
}

bool BeginnerCondition_3::IsMatch(std::span<const int32_t> row) const {
  return CurrentMainTask(row) != nullptr;
}

bool BeginnerCondition_4::IsMatch(std::span<const int32_t> row) const {
  const MainTask* task = CurrentMainTask(row);
  return task && task->IsFinish();
}

bool BeginnerCondition_5::IsMatch(std::span<const int32_t> row) const {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  if (!port) return false;
  const auto found = port->m_buildingDic.find(Argument(row));
  if (found == port->m_buildingDic.end() || !found->second) return false;
  const int64_t end = found->second->m_upgradeEndTime;
  // An end time of 0 never matches. Otherwise the comparison is in milliseconds and inclusive: an
  // end of 5000 matches from server time 5000 on.
  return end != 0 && UtilTime::GetServerMSTime() >= end;
}

bool BeginnerCondition_6::IsMatch(std::span<const int32_t> row) const {
  const GameCaseManager* cases = GameCaseManager::instance;
  return cases && cases->GetCaseIsComplete(Argument(row));
}

}  // namespace tv
