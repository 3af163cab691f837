#pragma once
// The login count of one crew badge ("Crew/CrewMainItem_" + crew id): the roster's badge value of the
// crew member (RoleRedDotManager::CheckSailingRoleRedDot), asked from the live data each time.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotCrew final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotCrew> Create(int32_t roleId);

  int32_t GetCount() override;

  int32_t mRoleId = 0;
};

}  // namespace tv
