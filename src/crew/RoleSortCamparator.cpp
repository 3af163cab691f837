#include "crew/RoleSortCamparator.h"

#include <array>

#include "crew/DataCenterRole.h"
#include "data/ConfigRole.h"
#include "data/DataCenter.h"

namespace tv {
namespace {

// Descending: negative when x is the larger.
int32_t Descending(int64_t x, int64_t y) {
  return x > y ? -1 : (x < y ? 1 : 0);
}
int32_t Ascending(int64_t x, int64_t y) {
  return -Descending(x, y);
}

int32_t QualityOf(const BaseRole& role) {
  return role.configRole ? role.configRole->quality : 0;
}

const BaseRole* Owned(int32_t roleId) {
  const DataCenterRole* roster =
      DataCenter::instance ? DataCenter::instance->m_dataCenterRole.get() : nullptr;
  return roster ? roster->GetRoleById(roleId) : nullptr;
}

}  // namespace

int32_t RoleSortCamparator::Compare(const BaseRole& x, const BaseRole& y) const {
  const int32_t power = Descending(x.GetPower(), y.GetPower());
  const int32_t quality = Descending(QualityOf(x), QualityOf(y));
  const int32_t star = Descending(x.roleStarLevel, y.roleStarLevel);
  const int32_t level = Descending(x.roleLevel, y.roleLevel);
  std::array<int32_t, 4> order{};
  switch (mRoleSortType) {
    case ERoleSortType::Quality:
      order = {quality, power, star, level};
      break;
    case ERoleSortType::Level:
      order = {level, power, quality, star};
      break;
    case ERoleSortType::Star:
      order = {star, power, quality, level};
      break;
    default:
      order = {power, quality, star, level};
      break;
  }
  for (const int32_t decided : order)
    if (decided != 0) return decided;
  return Ascending(x.Id, y.Id);
}

int32_t RoleIdSortCamparator::Compare(const ConfigRole& x, const ConfigRole& y) const {
  const BaseRole* ownedX = Owned(x.roleId);
  const BaseRole* ownedY = Owned(y.roleId);
  if (ownedX && ownedY) return mComparer.Compare(*ownedX, *ownedY);
  if (ownedX) return -1;
  if (ownedY) return 1;
  if (const int32_t quality = Descending(x.quality, y.quality)) return quality;
  return Descending(x.roleId, y.roleId);
}

}  // namespace tv
