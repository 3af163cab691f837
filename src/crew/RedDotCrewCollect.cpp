/*
 * Ties a collection id to a badge check that looks the set up again on each query and keeps no
 * pointer to it; an unknown id counts 0.
 */
#include "crew/RedDotCrewCollect.h"

#include "crew/RoleCollectManager.h"
#include "framework/FrameworkEntry.h"

namespace tv {

std::shared_ptr<RedDotCrewCollect> RedDotCrewCollect::Create(int32_t collectId) {
  auto check = std::make_shared<RedDotCrewCollect>();
  check->collectId = collectId;
  return check;
}

int32_t RedDotCrewCollect::GetCount() {
  const DataRoleCollect* collect = FrameworkEntry::GetModule<RoleCollectManager>()->GetRoleCollect(collectId);
  return collect && collect->CanClaim() ? 1 : 0;
}

}  // namespace tv
