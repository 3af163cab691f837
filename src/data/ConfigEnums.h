#pragma once
// The enumerations that the configuration tables' numbers stand for and that the crew, battle, ship and
// port code compares with. Member names are the ones the game's texts and asset names use.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "framework/EnumNames.h"

namespace tv {

// Crew and monster quality (the `quality` column of role and monster).
enum class ERoleQuality : int32_t { UnDefine = 0, N = 1, R = 2, Sr = 3, Ssr = 4 };

template <>
struct EnumNames<ERoleQuality> {
  static constexpr EnumMember<ERoleQuality> members[] = {{"UnDefine", ERoleQuality::UnDefine},
                                                         {"N", ERoleQuality::N},
                                                         {"R", ERoleQuality::R},
                                                         {"Sr", ERoleQuality::Sr},
                                                         {"Ssr", ERoleQuality::Ssr}};
};

// When a skill fires (skill `skillType`).
enum class ESkillType : int32_t { Active = 1, Passive = 2, StrikeBack = 3 };

// The activation condition kinds of a skill's `condition` cell. A skill with an InFormation condition
// is a bond skill.
enum class ESkillCondition : int32_t {
  None = 0,
  InFormation = 1,
  Own = 2,
  InFormationTag = 3,
  OwnTag = 4,
  Collection = 5,
  CollectionLevel = 6
};

// The two head icon shapes ("_2" and "_1" after the model name).
enum class EHeadType : int32_t { round = 0, square = 1 };

// Port building kinds (port_building `type`).
enum class EPortBuilding : int32_t {
  Default = 0,
  Lobby = 1,
  Shipyard = 2,
  Dormitory = 3,
  Bakery = 4,
  Bank = 5,
  Museum = 6,
  Trading = 7
};

template <>
struct EnumNames<EPortBuilding> {
  static constexpr EnumMember<EPortBuilding> members[] = {
      {"Default", EPortBuilding::Default},   {"Lobby", EPortBuilding::Lobby},
      {"Shipyard", EPortBuilding::Shipyard}, {"Dormitory", EPortBuilding::Dormitory},
      {"Bakery", EPortBuilding::Bakery},     {"Bank", EPortBuilding::Bank},
      {"Museum", EPortBuilding::Museum},     {"Trading", EPortBuilding::Trading}};
};

// The effect numbers shared by skills, antiques, port buildings and ship room skills.
enum class ESkillEffect : int32_t {
  None = 0,
  Attack = 1,
  Hp = 2,
  CritRate = 3,
  AntiCritRate = 4,
  HitRate = 5,
  DodgeRate = 6,
  CritDamage = 7,
  DamageUp = 8,
  DamageDown = 9,
  Vertigo = 10,
  SuckBlood = 11,
  StrickBack = 12,
  Rebound = 13,
  Poison = 14,
  Bleed = 15,
  Purify = 16,
  Immune = 17,
  Tenacity = 18,
  Recover = 19,
  NotHeal = 20
};

// The word the room and building screens show for an effect; "" for a value outside the enumeration.
constexpr std::string_view SkillEffectWord(ESkillEffect effect) {
  constexpr std::string_view words[] = {"无",       "攻击", "血量", "暴击率", "抗暴率", "命中率", "闪避率",
                                        "暴击伤害", "增伤", "减伤", "眩晕",   "吸血",   "反击",   "反弹",
                                        "中毒",     "流血", "净化", "免疫",   "坚韧",   "恢复",   "禁疗"};
  const auto index = static_cast<int32_t>(effect);
  return index >= 0 && index < static_cast<int32_t>(std::size(words)) ? words[index] : std::string_view();
}

}  // namespace tv
