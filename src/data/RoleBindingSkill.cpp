/*
 * Measures how many of a bond's listed partners are present. Init keeps the condition that
 * GetTarget and GetProgress both work from, so it must run before either gives a useful count.
 */
#include "data/RoleBindingSkill.h"

#include <algorithm>
#include <utility>

#include "data/DataCenter.h"

namespace tv {

void RoleBindingSkill::Init(const std::shared_ptr<const ConfigRole>& role,
                            std::shared_ptr<const ConfigSkill> skill) {
  configRole = role;
  configSkill = std::move(skill);
  dataSkillCondition = configSkill ? configSkill->GetCondition(ESkillCondition::InFormation) : std::nullopt;
}

int32_t RoleBindingSkill::GetTarget() const {
  return dataSkillCondition ? static_cast<int32_t>(dataSkillCondition->listParam.size()) : 0;
}

int32_t RoleBindingSkill::GetProgress(const std::optional<std::vector<int32_t>>& roleIds) const {
  const DataCenter* dataCenter = DataCenter::instance;
  // The lock holds the crew row for the whole call; once the row is gone it gives null and
  // progress is 0.
  const std::shared_ptr<const ConfigRole> owner = configRole.lock();
  const IRoleRecord* roster = dataCenter ? dataCenter->RoleRecord() : nullptr;
  if (!roster || !owner || !roster->HaveRole(owner->roleId) || !dataSkillCondition) return 0;
  const IBoatRecord* boat = dataCenter->BoatRecord();
  // A list passed in replaces the ship's crew even when it is empty.
  const std::vector<int32_t> present = roleIds ? *roleIds
                                       : boat  ? boat->GetAllRoleIds()
                                               : std::vector<int32_t>{};
  // Walks the partners, not the crew: partners {3, 7} against present {7, 7, 9} give 1.
  return static_cast<int32_t>(std::ranges::count_if(dataSkillCondition->listParam, [&](int32_t partner) {
    return std::ranges::find(present, partner) != present.end();
  }));
}

}  // namespace tv
