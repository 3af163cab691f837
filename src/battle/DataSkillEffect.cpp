#include "battle/DataSkillEffect.h"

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
}

}  // namespace tv
