#pragma once
// The enumerations of the battle computation: the kind of a side, the kinds of a side's temporary
// additions, the steps at which effects and buffs act, and the outcome of placing a buff.
#include <cstdint>

namespace tv {

// Kind of a battle side.
enum class EFighterType : int32_t { None = 0, Player = 1, NormalMonster = 2, Boss = 3 };

// Kind of a temporary addition [type, value] of a side. Hp and Attack are the reverse of ESkillEffect's.
enum class EBattleAttrAddType : int32_t {
  None = 0,
  Hp = 1,
  Attack = 2,
  Active_Skill_Rate = 3,
  StrickBack_Skill_Rate = 4
};

// When an effect or buff acts. Global is used by none.
enum class ESkillTakeStep : int32_t { Global = 0, BeforeRound = 1, Attack = 2, Hit = 3, AfterAttack = 4 };

// What placing a buff on a side did.
enum class EAddBuffResult : int32_t { No = 0, Yes = 1, ExtendTime = 2 };

}  // namespace tv
