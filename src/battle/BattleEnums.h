#pragma once
// The enumerations of the battle computation: the kind of a side, the kinds of a side's temporary
// additions, the steps at which effects and buffs act, the outcome of placing a buff, and the animations
// of the playback and its figures.
#include <cstdint>
#include <iterator>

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

namespace tv {

// The animations of a figure; the member name is the animation's name in the figure.
enum class EModelActAnim : int32_t {
  idle1 = 0,
  move = 1,
  move2 = 2,
  move3 = 3,
  run = 4,
  attack = 5,
  attack2 = 6,
  attack3 = 7,
  attack4 = 8,
  lose = 9,
  lose2 = 10,
  win = 11,
  struggle = 12,
  busy = 13,
  vertigo = 14,
  perform = 15,
  idle2 = 16,
  idle3 = 17,
  damage = 18,
  houtui = 19,
  qianjin = 20
};

// The animation name of the member; "" for a value outside the enumeration.
inline const char* ModelActAnimName(EModelActAnim anim) {
  static constexpr const char* kNames[] = {"idle1",    "move",    "move2",   "move3",   "run",   "attack",
                                           "attack2",  "attack3", "attack4", "lose",    "lose2", "win",
                                           "struggle", "busy",    "vertigo", "perform", "idle2", "idle3",
                                           "damage",   "houtui",  "qianjin"};
  const auto index = static_cast<int32_t>(anim);
  return index >= 0 && index < static_cast<int32_t>(std::size(kNames)) ? kNames[index] : "";
}

// The colour flashes of a figure.
enum class EModelColorAnim : int32_t { Color_Normal = 0, Color_Dodge = 1, Color_Hurt = 2, Color_Heal = 3 };

// What a side's figure group does as a whole.
enum class EFighterAnim : int32_t { Attack = 0, Dodge = 1, HurtNormal = 2, HurtCrit = 3 };

// The effect animations of a side; the member name is the animation's name.
enum class EFighterSkillAnim : int32_t {
  bleed = 0,
  crit = 1,
  poisoned = 2,
  rebound = 3,
  recover = 4,
  tenacity = 5,
  purify = 6
};

inline const char* FighterSkillAnimName(EFighterSkillAnim anim) {
  static constexpr const char* kNames[] = {"bleed",   "crit",     "poisoned", "rebound",
                                           "recover", "tenacity", "purify"};
  const auto index = static_cast<int32_t>(anim);
  return index >= 0 && index < static_cast<int32_t>(std::size(kNames)) ? kNames[index] : "";
}

}  // namespace tv
