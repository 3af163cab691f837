/*
 * Narrows the chat table to the rows that fit one owned crew member, then draws one of them by
 * weight, keeping nothing between calls.
 */
#include "port/RoleChatManager.h"

#include <vector>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "framework/Util.h"
#include "port/RoleAIStatics.h"

namespace tv {

RoleChatManager& RoleChatManager::Instance(engine::Runtime& runtime) {
  return RoleAIStatics::Of(runtime).chatManager;
}

std::shared_ptr<const ConfigRoleAIChat> RoleChatManager::GetAIChat(int32_t scene, int32_t type,
                                                                   int32_t roleId) const {
  const DataCenter* dataCenter = DataCenter::instance;
  const ConfigTables* tables = ConfigTables::Current();
  if (!dataCenter || !dataCenter->m_dataCenterRole || !tables) return nullptr;
  const BaseRole* role = dataCenter->m_dataCenterRole->GetRoleById(roleId);
  if (!role) return nullptr;
  // Rows name the configured crew id, which can differ from the id passed in; that id stands in
  // only when the member has no config row.
  const int32_t configId = role->configRole ? role->configRole->roleId : roleId;

  std::vector<std::shared_ptr<const ConfigRoleAIChat>> candidates;
  // Filled in step with candidates, so an index drawn from the weights also picks the row: with
  // weights 10 and 30, a draw of 10 to 39 gives index 1.
  std::vector<int32_t> weights;
  for (const auto& row : tables->roleAIChatList.values()) {
    if (row->chatType != 0 && row->chatType != type) continue;
    if (row->scene != 0 && row->scene != scene) continue;
    if (row->roleId != 0 && row->roleId != configId) continue;
    if (role->roleLevel < row->lvMin || role->roleLevel > row->lvMax) continue;
    if (!UnlockChat(*row)) continue;
    candidates.push_back(row);
    weights.push_back(row->weight);
  }
  if (candidates.empty()) return nullptr;
  const int32_t index = Util::GetRandomIndexFromRates(weights, 0, runtime_);
  // A negative index means nothing was drawn and must not reach the cast.
  return index < 0 ? nullptr : candidates[static_cast<size_t>(index)];
}

}  // namespace tv
