/*
 * Ties a crew id to a badge check whose count RoleRedDotManager works out on each query.
 */
#include "crew/RedDotCrew.h"

#include "crew/RoleRedDotManager.h"

namespace tv {

std::shared_ptr<RedDotCrew> RedDotCrew::Create(int32_t roleId) {
  auto check = std::make_shared<RedDotCrew>();
  check->mRoleId = roleId;
  return check;
}

int32_t RedDotCrew::GetCount() {
  return RoleRedDotManager::CheckSailingRoleRedDot(mRoleId);
}

}  // namespace tv
