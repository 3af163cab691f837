#include "progression/FunctionManager.h"

#include <algorithm>

#include "data/ConfigTables.h"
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

bool FunctionManager::IsUnlock(EFunction function) const {
  const auto row = FunctionRow(function);
  if (!row || !HasCondition(*row)) return true;
  return std::find(m_unlockFunctions.begin(), m_unlockFunctions.end(), static_cast<int32_t>(function)) !=
         m_unlockFunctions.end();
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
