/*
 * Totals what a boat's crew brings to battle into one map from effect to value. GetEffects sums HP
 * and attack over the members the roster knows and gathers their passive skills, then sends the
 * collection, port and room bonuses through AddBonus, which parts flat HP and attack from the
 * rest. The percentages are applied last, and dicEffects is rebuilt from the results. Both maps
 * are members reused from call to call, so clearing, gathering and reading must keep their order.
 */
#include "ship/DataTeamEffect.h"

#include <memory>

#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityAssembly.h"
#include "port/PortManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/ShipRecordSupport.h"

namespace tv {
namespace {

// The port's additions; none in a world without the port module.
OrderedMap<int32_t, int32_t> PortAdditions() {
  // The class is looked up by name first, so GetModule is not reached when the port type is not
  // registered.
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(PortManager::kClassName))) return {};
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  return port ? port->GetBattleAddition() : OrderedMap<int32_t, int32_t>{};
}

}  // namespace

const DataTeamEffect::Effects& DataTeamEffect::GetEffects(const DataCenterBoat& boat) {
  DataCenterRole* roster = records::Roster();
  int64_t hp = 0;
  int64_t attack = 0;
  // Emptied first because the sources below accumulate into it; the previous call's passives would
  // otherwise be counted again.
  dicPassiveEff.clear();
  for (const int32_t roleId : boat.GetAllRoleIds()) {
    BaseRole* fighter = roster ? roster->GetRoleById(roleId) : nullptr;
    if (!fighter) continue;
    hp += fighter->GetHPValue();
    attack += fighter->GetAttackValue();
    for (const std::shared_ptr<DataSkillEffect>& skill : fighter->GetEnableSkillData()) {
      if (!skill || skill->skillType != ESkillType::Passive) continue;
      // Only the first number of each attribute list counts, paired with the effect of the same
      // index.
      if (skill->listAttr1 && !skill->listAttr1->empty())
        ArrangePassiveSkillEff(static_cast<ESkillEffect>(skill->effect1), skill->listAttr1->front());
      if (skill->listAttr2 && !skill->listAttr2->empty())
        ArrangePassiveSkillEff(static_cast<ESkillEffect>(skill->effect2), skill->listAttr2->front());
    }
  }
  // The _basic copy stays the crew's own sum, the base for percentages, while _add goes on to
  // collect the bonuses.
  totalHP_basic = totalHP_add = BattleUtil::Saturate(hp);
  totalAttack_basic = totalAttack_add = BattleUtil::Saturate(attack);

  int64_t flatHp = 0;
  int64_t flatAttack = 0;
  if (DataCenter::instance && DataCenter::instance->m_dataCenterCollection)
    for (const DataCollectEffect& effect : DataCenter::instance->m_dataCenterCollection->GetCollectEffects())
      AddBonus(effect.effectType, effect.value, flatHp, flatAttack);
  for (const auto& [effect, value] : PortAdditions())
    AddBonus(static_cast<ESkillEffect>(effect), value, flatHp, flatAttack);
  for (const auto& [effect, value] : boat.GetRoomEffects()) AddBonus(effect, value, flatHp, flatAttack);
  // With crew HP 1000, flat HP 50 and an HP passive of 10 percent the total is 1000 + 50 + 100 =
  // 1150, not 1155.
  totalHP_add = BattleUtil::Add(totalHP_add, flatHp);
  totalAttack_add = BattleUtil::Add(totalAttack_add, flatAttack);

  // Percentages scale the crew's own sums only, never the flat bonuses.
  if (const auto percent = dicPassiveEff.find(ESkillEffect::Hp); percent != dicPassiveEff.end())
    totalHP_add = BattleUtil::Add(totalHP_add, BattleUtil::PercentOf(percent->second, totalHP_basic));
  if (const auto percent = dicPassiveEff.find(ESkillEffect::Attack); percent != dicPassiveEff.end())
    totalAttack_add =
        BattleUtil::Add(totalAttack_add, BattleUtil::PercentOf(percent->second, totalAttack_basic));

  dicEffects.clear();
  dicEffects.insert_or_assign(ESkillEffect::Attack, totalAttack_add);
  dicEffects.insert_or_assign(ESkillEffect::Hp, totalHP_add);
  // HP and attack are skipped because dicPassiveEff holds their percentages, which would overwrite
  // the totals just stored.
  for (const auto& [effect, value] : dicPassiveEff)
    if (effect != ESkillEffect::Attack && effect != ESkillEffect::Hp)
      dicEffects.insert_or_assign(effect, value);
  return dicEffects;
}

void DataTeamEffect::ArrangePassiveSkillEff(ESkillEffect effect, int32_t value) {
  BattleUtil::ArrangePassiveSkillEff(dicPassiveEff, effect, value);
}

// HP and attack never reach dicPassiveEff from here, so those two entries come from crew skills
// alone and can be read as percentages.
void DataTeamEffect::AddBonus(ESkillEffect effect, int32_t value, int64_t& flatHp, int64_t& flatAttack) {
  if (effect == ESkillEffect::Hp)
    flatHp += value;
  else if (effect == ESkillEffect::Attack)
    flatAttack += value;
  else
    ArrangePassiveSkillEff(effect, value);
}

}  // namespace tv
