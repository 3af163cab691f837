#include "battle/DataBattle.h"

namespace tv {

const RecordFieldList<DataBuffTake>& DataBuffTake::Fields() {
  static const RecordFieldList<DataBuffTake> fields{{"buffType", &DataBuffTake::buffType},
                                                    {"isTake", &DataBuffTake::isTake},
                                                    {"reason", &DataBuffTake::reason},
                                                    {"addAttr", &DataBuffTake::addAttr},
                                                    {"addValue", &DataBuffTake::addValue},
                                                    {"isAddBuff", &DataBuffTake::isAddBuff},
                                                    {"addBuff_duration", &DataBuffTake::addBuff_duration}};
  return fields;
}

const RecordFieldList<DataAttack>& DataAttack::Fields() {
  static const RecordFieldList<DataAttack> fields{{"damage", &DataAttack::damage},
                                                  {"isCrit", &DataAttack::isCrit},
                                                  {"crit_addAttack", &DataAttack::crit_addAttack},
                                                  {"isSkill", &DataAttack::isSkill},
                                                  {"skillRoleId", &DataAttack::skillRoleId},
                                                  {"skill_addAttack", &DataAttack::skill_addAttack},
                                                  {"listSkillEffectTake", &DataAttack::listSkillEffectTake}};
  return fields;
}

const RecordFieldList<DataRound>& DataRound::Fields() {
  static const RecordFieldList<DataRound> fields{{"roundNum", &DataRound::roundNum},
                                                 {"isLeftRound", &DataRound::isLeftRound},
                                                 {"listAttackBuff_before", &DataRound::listAttackBuff_before},
                                                 {"isSkipRound", &DataRound::isSkipRound},
                                                 {"attack_fire", &DataRound::attack_fire},
                                                 {"isDodge", &DataRound::isDodge},
                                                 {"listDefendBuff_add", &DataRound::listDefendBuff_add},
                                                 {"listAttackBuff_end", &DataRound::listAttackBuff_end},
                                                 {"isBack", &DataRound::isBack},
                                                 {"defend_fire", &DataRound::defend_fire},
                                                 {"isBackDodge", &DataRound::isBackDodge},
                                                 {"listAttackBuff_add", &DataRound::listAttackBuff_add},
                                                 {"listDefendBuff_end", &DataRound::listDefendBuff_end},
                                                 {"leftFighter_HP", &DataRound::leftFighter_HP},
                                                 {"left_buff", &DataRound::left_buff},
                                                 {"rightFighter_HP", &DataRound::rightFighter_HP},
                                                 {"right_buff", &DataRound::right_buff}};
  return fields;
}

const RecordFieldList<DataBattle>& DataBattle::Fields() {
  static const RecordFieldList<DataBattle> fields{{"enterType", &DataBattle::enterType},
                                                  {"subType", &DataBattle::subType},
                                                  {"reward", &DataBattle::reward},
                                                  {"sceneName", &DataBattle::sceneName},
                                                  {"leftName", &DataBattle::leftName},
                                                  {"rightName", &DataBattle::rightName},
                                                  {"leftHeadPath", &DataBattle::leftHeadPath},
                                                  {"rightHeadPath", &DataBattle::rightHeadPath},
                                                  {"leftType", &DataBattle::leftType},
                                                  {"rightType", &DataBattle::rightType},
                                                  {"leftId", &DataBattle::leftId},
                                                  {"rightId", &DataBattle::rightId},
                                                  {"leftFighter_HP", &DataBattle::leftFighter_HP},
                                                  {"rightFighter_HP", &DataBattle::rightFighter_HP},
                                                  {"listRound", &DataBattle::listRound},
                                                  {"winner", &DataBattle::winner},
                                                  {"effectNote", &DataBattle::effectNote}};
  return fields;
}

}  // namespace tv
