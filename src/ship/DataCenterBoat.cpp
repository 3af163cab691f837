#include "ship/DataCenterBoat.h"

#include <algorithm>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerDataSupport.h"
#include "framework/ShipEventArgs.h"

namespace tv {

RecordFieldList<DataCenterBoat> DataCenterBoat::Fields() {
  return RecordFieldsOf<DataCenterBoat>()
      .Field("m_iBoatLevel", &DataCenterBoat::m_iBoatLevel)
      .Field("dicRoleLabelCount", &DataCenterBoat::dicRoleLabelCount);
}

void DataCenterBoat::Load() {
  LoadFields();
  if (m_iBoatLevel == 0) m_iBoatLevel = 1;
}

bool DataCenterBoat::IsRoleInBoat(int32_t roleId) const {
  return std::ranges::find(roleIds, roleId) != roleIds.end();
}

bool DataCenterBoat::IsTagInBoat(int32_t tagId) const {
  return GetBoatTagCount(tagId) > 0;
}

int32_t DataCenterBoat::GetBoatTagCount(int32_t tagId) const {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return 0;
  int32_t count = 0;
  for (const int32_t roleId : GetAllRoleIds()) {
    const auto row = tables->roleList.GetRoleById(roleId);
    if (row && std::ranges::find(row->listLabel, tagId) != row->listLabel.end()) ++count;
  }
  return count;
}

void DataCenterBoat::AddRole(BaseRole& role, ESeatFormation formation) {
  if (IsRoleInBoat(role)) return;
  if (static_cast<int64_t>(roleIds.size()) >= GetMaxRoleCount()) return;
  roleIds.push_back(role.Id);
  DataCenterRole::CountRoleLabels(dicRoleLabelCount, role);
  if (formation == ESeatFormation::Inside) role.ChangeRoleState(ERoleState::formation);
  Save();
}

bool DataCenterBoat::IsRoleInBoat(const BaseRole& role) const {
  return IsRoleInBoat(role.Id);
}

int32_t DataCenterBoat::GetLableCount(int32_t label) const {
  const auto found = dicRoleLabelCount.find(label);
  return found == dicRoleLabelCount.end() ? 0 : found->second;
}

std::vector<std::shared_ptr<const RoleBindingSkill>> DataCenterBoat::GetBindingSKills() const {
  std::vector<std::shared_ptr<const RoleBindingSkill>> skills;
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return skills;
  for (const int32_t roleId : GetAllRoleIds()) {
    const auto row = tables->roleList.GetRoleById(roleId);
    if (!row) continue;
    const auto& own = row->GetBindingSkills();
    skills.insert(skills.end(), own.begin(), own.end());
  }
  return skills;
}

OrderedMap<ESkillEffect, int32_t> DataCenterBoat::GetTeamEffects() const {
  OrderedMap<ESkillEffect, int32_t> effects;
  if (getTeamEffects) effects = getTeamEffects();
  // Attack and HP are always present.
  effects.try_emplace(ESkillEffect::Attack, 0);
  effects.try_emplace(ESkillEffect::Hp, 0);
  return effects;
}

void DataCenterBoat::RefreshTotalPower() {
  const int32_t origin = m_iTotalPower;
  const DataCenterRole* roster =
      DataCenter::instance ? DataCenter::instance->m_dataCenterRole.get() : nullptr;
  m_iTotalPower = roster ? roster->GetFormationTotalPower() : 0;
  player_data::Fire(this, PowerChangeEventArgs::Create(origin, m_iTotalPower));
}

int32_t DataCenterBoat::GetBoxMax() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return 0;
  const auto row = tables->boatList.GetBoatConfig(m_iBoatLevel);
  return row ? row->boxMax : 0;
}

}  // namespace tv
