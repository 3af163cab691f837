/*
 * Binds each record class of a battle to the keys of its JSON dump, one key and one member pointer
 * per field. The lists nest: a battle holds half-rounds, a half-round holds two attacks, and both
 * half-rounds and attacks hold effect entries. Each key is the member's own name and the calls
 * follow the header's declaration order, so a member added to a class reaches the dump only when a
 * call is added here too.
 */
#include "battle/DataBattle.h"

namespace tv {

// The innermost entry, shared by DataAttack's list and the five buff lists of DataRound, so a
// changed key shows in all of them.
RecordFieldList<DataBuffTake> DataBuffTake::Fields() {
  return RecordFieldsOf<DataBuffTake>()
      .Field("buffType", &DataBuffTake::buffType)
      .Field("isTake", &DataBuffTake::isTake)
      .Field("reason", &DataBuffTake::reason)
      .Field("addAttr", &DataBuffTake::addAttr)
      .Field("addValue", &DataBuffTake::addValue)
      .Field("isAddBuff", &DataBuffTake::isAddBuff)
      .Field("addBuff_duration", &DataBuffTake::addBuff_duration);
}

// Used for both attack_fire and defend_fire, so the two always dump the same keys.
RecordFieldList<DataAttack> DataAttack::Fields() {
  return RecordFieldsOf<DataAttack>()
      .Field("damage", &DataAttack::damage)
      .Field("isCrit", &DataAttack::isCrit)
      .Field("crit_addAttack", &DataAttack::crit_addAttack)
      .Field("isSkill", &DataAttack::isSkill)
      .Field("skillRoleId", &DataAttack::skillRoleId)
      .Field("skill_addAttack", &DataAttack::skill_addAttack)
      .Field("listSkillEffectTake", &DataAttack::listSkillEffectTake);
}

// Attack and defend keys are relative to the side acting, left and right keys are fixed sides;
// isLeftRound is what joins the two.
RecordFieldList<DataRound> DataRound::Fields() {
  return RecordFieldsOf<DataRound>()
      .Field("roundNum", &DataRound::roundNum)
      .Field("isLeftRound", &DataRound::isLeftRound)
      .Field("listAttackBuff_before", &DataRound::listAttackBuff_before)
      .Field("isSkipRound", &DataRound::isSkipRound)
      .Field("attack_fire", &DataRound::attack_fire)
      .Field("isDodge", &DataRound::isDodge)
      .Field("listDefendBuff_add", &DataRound::listDefendBuff_add)
      .Field("listAttackBuff_end", &DataRound::listAttackBuff_end)
      .Field("isBack", &DataRound::isBack)
      .Field("defend_fire", &DataRound::defend_fire)
      .Field("isBackDodge", &DataRound::isBackDodge)
      .Field("listAttackBuff_add", &DataRound::listAttackBuff_add)
      .Field("listDefendBuff_end", &DataRound::listDefendBuff_end)
      .Field("leftFighter_HP", &DataRound::leftFighter_HP)
      .Field("left_buff", &DataRound::left_buff)
      .Field("rightFighter_HP", &DataRound::rightFighter_HP)
      .Field("right_buff", &DataRound::right_buff);
}

// reward is nullable, so a battle without one dumps null here, not an empty list.
RecordFieldList<DataBattle> DataBattle::Fields() {
  return RecordFieldsOf<DataBattle>()
      .Field("enterType", &DataBattle::enterType)
      .Field("subType", &DataBattle::subType)
      .Field("reward", &DataBattle::reward)
      .Field("sceneName", &DataBattle::sceneName)
      .Field("leftName", &DataBattle::leftName)
      .Field("rightName", &DataBattle::rightName)
      .Field("leftHeadPath", &DataBattle::leftHeadPath)
      .Field("rightHeadPath", &DataBattle::rightHeadPath)
      .Field("leftType", &DataBattle::leftType)
      .Field("rightType", &DataBattle::rightType)
      .Field("leftId", &DataBattle::leftId)
      .Field("rightId", &DataBattle::rightId)
      .Field("leftFighter_HP", &DataBattle::leftFighter_HP)
      .Field("rightFighter_HP", &DataBattle::rightFighter_HP)
      .Field("listRound", &DataBattle::listRound)
      .Field("winner", &DataBattle::winner)
      .Field("effectNote", &DataBattle::effectNote);
}

}  // namespace tv
