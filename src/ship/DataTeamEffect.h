#pragma once
// The formation's totals by effect: the seated crew's attack and HP with their passive skills, the
// antique-collection bonuses, the port's battle additions and the active room skills. Attack (1) and HP
// (2) are always present, then the summed passives 3 to 9 and the flags 17 and 18 in the order they were
// first met. Sums are taken in 64 bits and held to the 32-bit range, as the battle does.
//
// GetEffects refills one map and answers it: a caller that keeps the reference sees it change at the next
// call. Main loop only.
#include <cstdint>

#include "data/ConfigEnums.h"
#include "framework/OrderedMap.h"

namespace tv {

class DataCenterBoat;

class DataTeamEffect {
 public:
  using Effects = OrderedMap<ESkillEffect, int32_t>;

  // The totals of the ship's seated crew (DataCenterBoat::GetAllRoleIds, owned members only).
  const Effects& GetEffects(const DataCenterBoat& boat);

 private:
  // Effects 1 to 9 summed, 17 and 18 flags set to 1, anything else ignored.
  void ArrangePassiveSkillEff(ESkillEffect effect, int32_t value);
  // Attack and HP as flat bonuses, the rest to the passives.
  void AddBonus(ESkillEffect effect, int32_t value, int64_t& flatHp, int64_t& flatAttack);

  Effects dicEffects;
  Effects dicPassiveEff;
  int32_t totalHP_basic = 0;
  int32_t totalAttack_basic = 0;
  int32_t totalHP_add = 0;
  int32_t totalAttack_add = 0;
};

}  // namespace tv
