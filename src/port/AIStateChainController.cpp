/*
 * Feeds an actor a prepared sequence of behaviour rows: SetChainConfigs replaces the queue with
 * rows looked up by id, and each NextChainAIState call uses one up.
 */
#include "port/AIStateChainController.h"

#include <string>

#include "data/ConfigTables.h"
#include "framework/Log.h"
#include "port/Role.h"
#include "port/RoleAI.h"

namespace tv {

void AIStateChainController::SetChainConfigs(const std::vector<int32_t>& ids) {
  aiConfigList.clear();
  const ConfigTables* tables = ConfigTables::Current();
  for (const int32_t id : ids) {
    AIRow row = tables ? AIRow(tables->roleAIList.Find(id)) : nullptr;
    if (!row) {
      Log::Warning("RoleAI " + std::to_string(role->GetConfigRoleId()) + ": the chain names row " +
                   std::to_string(id) + ", which does not exist; it is left out");
      continue;
    }
    aiConfigList.push_back(std::move(row));
  }
}

RoleAIState* AIStateChainController::NextChainAIState() {
  if (aiConfigList.empty()) return nullptr;
  // Copied out first, because pop_front destroys the queue's own element.
  const AIRow row = aiConfigList.front();
  aiConfigList.pop_front();
  RoleAI* ai = role->GetRoleAI();
  // Null here does not mean the chain has ended; IsEmpty tells that.
  return ai ? ai->ResetAIState(row) : nullptr;
}

}  // namespace tv
