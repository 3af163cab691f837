/*
 * Turns a skill row into battle form and lets its two effects act. Init copies the level's numbers
 * and builds the effect objects; during an attack TakeSkillEffect runs them and collects their
 * records, while the two getters only read them. Passive skills keep no objects: their parameters
 * are read directly by Fighter::ArrangeSkillEff.
 */
#include "battle/DataSkillEffect.h"

#include <algorithm>

#include "battle/BaseSkillBuff.h"
#include "battle/DataBattle.h"
#include "data/ConfigRole.h"

namespace tv {

void DataSkillEffect::Init(const ConfigSkill& row, int32_t level, int32_t ownerId) {
  skillId = row.skillId;
  skillType = static_cast<ESkillType>(row.skillType);
  roleId = ownerId;
  useRate = row.GetUseRateByLevel(level);
  listAttr1 = row.GetEff1AttrByLevel(level);
  listAttr2 = row.GetEff2AttrByLevel(level);
  effect1 = row.effectId1;
  effect2 = row.effectId2;
  // Cleared before the early return, so a record filled again from a passive row keeps no objects
  // of the earlier skill.
  skillBuff1.reset();
  skillBuff2.reset();
  if (skillType != ESkillType::Active && skillType != ESkillType::StrikeBack) return;
  InitSkillEffect(skillBuff1, effect1, listAttr1);
  InitSkillEffect(skillBuff2, effect2, listAttr2);
}

// Reads skillId, so Init must have set it first.
void DataSkillEffect::InitSkillEffect(std::shared_ptr<BaseSkillBuff>& skillBuff, int32_t effect,
                                      const IntArray& parameters) {
  skillBuff = BaseSkillBuff::CreateSkillEffect(effect, parameters, skillId);
}

void DataSkillEffect::TakeSkillEffect(Fighter& owner, Fighter& enemy, ESkillTakeStep step,
                                      const DataAttack& attack, std::vector<DataBuffTake>& records,
                                      engine::Random& random) const {
  for (const auto& buff : {skillBuff1, skillBuff2}) {
    // Null for skills without effect objects.
    if (!buff) continue;
    if (auto record = buff->TakeAttackEffect(owner, enemy, step, attack, random)) records.push_back(*record);
  }
}

// The percents are not summed: 30 and 50 give 50.
int32_t DataSkillEffect::GetAttackPercent() const {
  return std::max(skillBuff1 ? skillBuff1->attack_percent : 0, skillBuff2 ? skillBuff2->attack_percent : 0);
}

// The pointer stays owned by this record and must not be kept past the next Init.
const BaseSkillBuff* DataSkillEffect::GetSkillBuff(ESkillEffect effect) const {
  if (skillBuff1 && skillBuff1->effectType == effect) return skillBuff1.get();
  if (skillBuff2 && skillBuff2->effectType == effect) return skillBuff2.get();
  return nullptr;
}

}  // namespace tv
