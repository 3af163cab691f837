#pragma once
// The record of a computed battle, which playback, HUD and result screen only replay: the header, one
// DataRound per half-round with the attack and the answer (DataAttack) and every effect or buff that acted
// (DataBuffTake). Plain data written once by Battle; each class declares its one field list, which the
// JSON dump writes in order (every field, zeros included, enums as numbers, none as null).
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/ConfigEnums.h"
#include "data/RecordFields.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"

namespace tv {

// One effect or buff that acted (or was blocked).
class DataBuffTake {
 public:
  static RecordFieldList<DataBuffTake> Fields();

  ESkillEffect buffType = ESkillEffect::None;
  int32_t isTake = 1;
  // 17 Immune, 18 Tenacity, 20 No-heal, or 0 for a failed roll.
  int32_t reason = 0;
  // 2 when addValue is an HP change.
  int32_t addAttr = 0;
  int32_t addValue = 0;
  EAddBuffResult isAddBuff = EAddBuffResult::No;
  int32_t addBuff_duration = 0;
};

// An attack, counter-attack or rebound.
class DataAttack {
 public:
  static RecordFieldList<DataAttack> Fields();

  int32_t damage = 0;
  int32_t isCrit = 0;
  int32_t crit_addAttack = 0;
  int32_t isSkill = 0;
  int32_t skillRoleId = 0;
  int32_t skill_addAttack = 0;
  std::vector<DataBuffTake> listSkillEffectTake;
};

// One half-round; the attacker is the side acting in it.
class DataRound {
 public:
  static RecordFieldList<DataRound> Fields();

  int32_t roundNum = 0;
  int32_t isLeftRound = 0;
  std::vector<DataBuffTake> listAttackBuff_before;
  int32_t isSkipRound = 0;
  DataAttack attack_fire;
  int32_t isDodge = 0;
  std::vector<DataBuffTake> listDefendBuff_add;
  std::vector<DataBuffTake> listAttackBuff_end;
  int32_t isBack = 0;
  DataAttack defend_fire;
  int32_t isBackDodge = 0;
  std::vector<DataBuffTake> listAttackBuff_add;
  std::vector<DataBuffTake> listDefendBuff_end;
  int32_t leftFighter_HP = 0;
  std::string left_buff;
  int32_t rightFighter_HP = 0;
  std::string right_buff;
};

// The whole battle.
class DataBattle {
 public:
  static RecordFieldList<DataBattle> Fields();

  EEnterBattleType enterType = EEnterBattleType::None;
  int32_t subType = 0;
  IntRows reward;
  std::string sceneName;
  std::string leftName;
  std::string rightName;
  std::string leftHeadPath;
  std::string rightHeadPath;
  int32_t leftType = 1;
  int32_t rightType = 1;
  std::vector<int32_t> leftId;
  std::vector<int32_t> rightId;
  int32_t leftFighter_HP = 0;
  int32_t rightFighter_HP = 0;
  std::vector<DataRound> listRound;
  int32_t winner = 0;
  std::string effectNote;
};

}  // namespace tv
