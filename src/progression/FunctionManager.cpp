/*
 * Decides which game features are open and opens more of them as task events arrive. A query looks
 * up the feature's table row, then the list of unlocked ids. An event walks the table, asks the
 * matching condition strategy, and passes a satisfied row to UnlockFunction, where the id list,
 * the save record and the unlock event are kept in step. Without loaded tables queries answer
 * open, and events change nothing.
 */
#include "progression/FunctionManager.h"

#include <algorithm>

#include "data/ConfigTables.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "progression/FunctionSave.h"
#include "progression/TaskType.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

// An empty cell or the cell "0" means the feature is open from the start.
bool HasCondition(const ConfigFunction& row) {
  const IntArray& condition = row.unlock_condition;
  return condition && !condition->empty() && !(condition->size() == 1 && condition->front() == 0);
}

std::shared_ptr<const ConfigFunction> FunctionRow(EFunction function) {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->functionList.GetConfig(static_cast<int32_t>(function)) : nullptr;
}

}  // namespace

bool FunctionManager::IsUnlocked(int32_t functionId) const {
  return std::find(m_unlockFunctions.begin(), m_unlockFunctions.end(), functionId) != m_unlockFunctions.end();
}

bool FunctionManager::IsUnlock(EFunction function) const {
  const auto row = FunctionRow(function);
  // A null row covers both an unknown feature and tables that are not loaded, so either one leaves
  // the feature usable. An unlock condition added to the table later locks the feature again
  // unless its id is in the list.
  if (!row || !HasCondition(*row)) return true;
  return IsUnlocked(static_cast<int32_t>(function));
}

void FunctionManager::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  for (const auto& row : tables->functionList.values()) {
    if (!HasCondition(*row) || IsUnlocked(row->function_id)) continue;
    // HasCondition has already ruled out a null or empty cell, so the dereference here and front()
    // below have an element to read.
    const std::vector<int32_t>& condition = *row->unlock_condition;
    if (condition.front() != static_cast<int32_t>(eTaskType)) continue;
    const TaskType* strategy = TaskType::Find(row->unlock_condition);
    if (!strategy) {
      // insert(...).second is true on the first insertion of the id only, which keeps repeated
      // events from logging the same row again.
      if (m_reportedMalformed.insert(row->function_id).second)
        Log::Error("[功能解锁] function表id:{0}的解锁条件无效", row->function_id);
      continue;
    }
    if (strategy->StatusCondition(condition, parameters) &&
        strategy->GetStatusProgress(condition) >= strategy->GetTarget(condition))
      UnlockFunction(row->function_id);
  }
}

void FunctionManager::UnlockFunction(int32_t functionId) {
  if (!IsUnlocked(functionId)) m_unlockFunctions.push_back(functionId);
  // The record is written from m_unlockFunctions, so the id must be in the list before this call.
  // The event comes last, so a listener that calls IsUnlock already gets the new answer.
  FunctionSave::self.Save();
  if (EventComponent* events = EventComponent::instance)
    events->Fire(this, FunctionUnlockEventArgs::Create(static_cast<EFunction>(functionId)));
}

void FunctionManager::UnlockAllFunction() {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  // Each newly unlocked row goes through its own save and event; five locked rows mean five of
  // both.
  for (const auto& row : tables->functionList.values())
    if (!IsUnlocked(row->function_id)) UnlockFunction(row->function_id);
}

bool FunctionManager::IsUnlockAlert(EFunction function) const {
  if (IsUnlock(function)) return true;
  if (UI::instance)
    if (UILitAlertWindow* toast = UI::instance->GetWindow<UILitAlertWindow>())
      toast->ShowWindow(GetUnlockNote(function), "提示");
  return false;
}

std::string FunctionManager::GetUnlockNote(EFunction function) const {
  const auto row = FunctionRow(function);
  return row ? row->locked_notice : std::string();
}

}  // namespace tv
