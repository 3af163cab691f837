/*
 * Compares crew members, crew rows and bond skills field by field, the first difference deciding.
 * Comparing two rows passes on to the member comparison when both are owned. Ownership, power and
 * seats come from the current player data, so the comparators that look them up on each call need
 * that data unchanged while a sort runs. BindingSkillCamparator::Sort avoids the repeated lookups
 * by building one key per skill first.
 */
#include "crew/RoleSortCamparator.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "crew/DataCenterRole.h"
#include "data/ConfigRole.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/RoleBindingSkill.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

// Descending: negative when x is the larger.
int32_t Descending(int64_t x, int64_t y) {
  // Compares instead of subtracting, so far-apart values cannot overflow. 300 against 200 gives
  // -1, 200 against 300 gives 1.
  return x > y ? -1 : (x < y ? 1 : 0);
}
int32_t Ascending(int64_t x, int64_t y) {
  return -Descending(x, y);
}

int32_t QualityOf(const BaseRole& role) {
  return role.configRole ? role.configRole->quality : 0;
}

// Null both without a roster and for a member not owned; callers treat the two alike.
const BaseRole* Owned(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetRoleById(roleId) : nullptr;
}

}  // namespace

int32_t RoleSortCamparator::Compare(const BaseRole& x, const BaseRole& y) const {
  return Compare(x, x.GetPower(), y, y.GetPower());
}

int32_t RoleSortCamparator::Compare(const BaseRole& x, int32_t powerX, const BaseRole& y,
                                    int32_t powerY) const {
  // All four results are worked out up front, and the sort type only picks the order in which they
  // are read. By Level, with both at level 10 and powers 500 and 700, level gives 0 and power
  // gives 1, so y goes first.
  const int32_t power = Descending(powerX, powerY);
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

RoleIdSortCamparator::Looked RoleIdSortCamparator::Look(const ConfigRole& row) {
  const BaseRole* owned = Owned(row.roleId);
  // The power 0 of a row not owned never decides anything, because Compare reads the powers only
  // when both sides are owned.
  return {&row, owned, owned ? owned->GetPower() : 0};
}

int32_t RoleIdSortCamparator::Compare(const ConfigRole& x, const ConfigRole& y) const {
  return Compare(Look(x), Look(y));
}

int32_t RoleIdSortCamparator::Compare(const Looked& x, const Looked& y) const {
  if (x.owned && y.owned) return mComparer.Compare(*x.owned, x.power, *y.owned, y.power);
  if (x.owned) return -1;
  if (y.owned) return 1;
  if (const int32_t quality = Descending(x.row->quality, y.row->quality)) return quality;
  // Descending, unlike the final id step between owned members: of rows 5 and 9 with equal
  // quality, 9 goes first.
  return Descending(x.row->roleId, y.row->roleId);
}

std::optional<std::vector<int32_t>> BindingSkillCamparator::Seated() const {
  if (mSeatedIds) return mSeatedIds;
  const DataCenter* dataCenter = DataCenter::instance;
  // Without a ship record the list is empty rather than absent, so skills are judged as if nobody
  // were seated.
  if (!dataCenter || !dataCenter->m_dataCenterBoat) return std::vector<int32_t>{};
  return dataCenter->m_dataCenterBoat->GetAllRoleIds();
}

BindingSkillCamparator::Key BindingSkillCamparator::KeyOf(
    const RoleBindingSkill& skill, const std::optional<std::vector<int32_t>>& seated) const {
  Key key;
  key.active = skill.IsActivate(seated);
  // The skill holds its owner's row weakly. If the row is gone, quality, power and id stay 0.
  if (const std::shared_ptr<const ConfigRole> owner = skill.configRole.lock()) {
    key.quality = owner->quality;
    key.roleId = owner->roleId;
    if (const BaseRole* owned = Owned(owner->roleId)) key.power = owned->GetPower();
  }
  return key;
}

int32_t BindingSkillCamparator::Compare(const Key& x, const Key& y) {
  // Activity outranks the rest: an active skill of quality 2 goes before an inactive one of
  // quality 5.
  if (x.active != y.active) return x.active ? -1 : 1;
  if (const int32_t quality = Descending(x.quality, y.quality)) return quality;
  if (const int32_t power = Descending(x.power, y.power)) return power;
  return Ascending(x.roleId, y.roleId);
}

int32_t BindingSkillCamparator::Compare(const RoleBindingSkill& x, const RoleBindingSkill& y) const {
  const std::optional<std::vector<int32_t>> seated = Seated();
  return Compare(KeyOf(x, seated), KeyOf(y, seated));
}

std::vector<BindingSkillCamparator::Skill> BindingSkillCamparator::Sort(std::vector<Skill> skills) const {
  // Must come before the keys are built, since each entry is dereferenced there.
  std::erase(skills, nullptr);
  const std::optional<std::vector<int32_t>> seated = Seated();
  std::vector<Key> keys;
  keys.reserve(skills.size());
  for (const Skill& skill : skills) keys.push_back(KeyOf(*skill, seated));
  // Positions are sorted instead of skills, so keys[i] keeps belonging to skills[i]. An order of
  // {2, 0, 1} yields skills[2], skills[0], skills[1]. The stable sort leaves skills with equal
  // keys, such as two of one owner with the same activity, in their incoming order.
  std::vector<size_t> order(skills.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return Compare(keys[a], keys[b]) < 0; });
  std::vector<Skill> sorted;
  sorted.reserve(skills.size());
  for (const size_t i : order) sorted.push_back(skills[i]);
  return sorted;
}

}  // namespace tv
