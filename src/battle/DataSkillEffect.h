#pragma once
// One skill of one battle member at its level, in the form the battle uses: the trigger chance and the
// two effects with their parameters. The effect objects of active and strike-back skills come with the
// battle's own work. Main loop only.
#include <cstdint>

#include "data/ConfigEnums.h"
#include "framework/IntArray.h"

namespace tv {

class ConfigSkill;

class DataSkillEffect {
 public:
  // Fills the record from the row at that level (a level the row does not list gives a chance of 0 and
  // no parameters, with the skill table's warning).
  void Init(const ConfigSkill& row, int32_t level, int32_t ownerId);

  int32_t skillId = 0;
  ESkillType skillType{};
  int32_t useRate = 0;
  int32_t effect1 = 0;
  IntArray listAttr1;
  int32_t effect2 = 0;
  IntArray listAttr2;
  int32_t roleId = 0;
};

}  // namespace tv
