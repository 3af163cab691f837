/*
 * Computes a battle in half-rounds and writes each step into the DataRound at the back of the
 * record. StartBattle sets up both sides, then loops over DoBattleOneRound, which runs the before,
 * attack, strike-back and after steps on tempCurOffend and tempCurDefend. CheckHP between the
 * steps latches battleResult, and that ends the loop. Every step draws from one random source, so
 * moving, adding or dropping a draw changes all that follows in the battle. At the end the record
 * goes to the log and the optional dump.
 */
#include "battle/Battle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "battle/BaseSkillBuff.h"
#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "battle/Fighter.h"
#include "data/PlayerPrefsUtil.h"
#include "data/RecordFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"

namespace tv {
namespace {

constexpr const char* kDumpFolder = "VG战斗数据";
// Indexed by DayOfWeek, where 0 is Sunday. Fixed English names keep the file name independent of
// the device's locale.
constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

std::string TwoDigits(int32_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// round(x) of a damage that is at least 1.
int32_t AtLeastOne(double x) {
  return std::max(Util::DoubleToInt(x), 1);
}

// The damage of an attack or counter-attack by the striker on the target, in this order: percent ×
// attack / 100, × the critical multiplier / 100 on a critical hit, × (1 + DamageUp / 100) × (1 − DamageDown
// / 100).
double StrikeDamage(int32_t percent, const Fighter& striker, const Fighter& target,
                    const DataAttack& attack) {
  // The product is formed in 64 bits, so a large percent and attack cannot overflow before the
  // division. Example: percent 150 and attack 200 give 300; a critical hit at 150 makes 450;
  // DamageUp 20 and DamageDown 10 make 450 × 1.2 × 0.9 = 486.
  double x = static_cast<double>(int64_t{percent} * striker.GetAttack()) / 100;
  if (attack.isCrit == 1) x = x * attack.crit_addAttack / 100;
  x = x * (1 + striker.GetDicPassiveEff(ESkillEffect::DamageUp) / 100.0) *
      (1 - target.GetDicPassiveEff(ESkillEffect::DamageDown) / 100.0);
  return x;
}

// Looks at both effect slots, since a rebound in either one turns the whole answer into a rebound
// in JudgeStrikeBackSkills.
bool HasRebound(const DataSkillEffect& skill) {
  constexpr auto rebound = static_cast<int32_t>(ESkillEffect::Rebound);
  return skill.effect1 == rebound || skill.effect2 == rebound;
}

// Damage as the negative change AddHP takes, 486 becoming -486. Negating in 64 bits avoids the
// overflow that the lowest int32 value would cause.
int32_t Loss(int32_t damage) {
  return BattleUtil::Saturate(-int64_t{damage});
}

void Append(std::vector<DataBuffTake>& to, std::vector<DataBuffTake> records) {
  to.insert(to.end(), records.begin(), records.end());
}

}  // namespace

Battle::Battle(engine::Random& random) : Battle(random, engine::Runtime::Current()) {}

Battle::Battle(engine::Random& random, engine::Runtime& runtime) : random_(random), runtime_(runtime) {}

DataBattle Battle::StartBattle(Fighter& left, Fighter& right, const DataBattleParam& param) {
  leftFighter = &left;
  rightFighter = &right;
  dataBattleParam = param;
  // Passives come before the maximum HP is read below, so the record's starting HP is taken with
  // them applied.
  left.UsePassiveSkills();
  right.UsePassiveSkills();
  isLeftRound = true;
  battleResult = -1;
  // Counts down, so the first half-round carries the number LIMIT_ROUND and the last possible one
  // carries 1. Playback relies on both ends of this numbering.
  curRoundNum = BattleUtil::LIMIT_ROUND;

  dataBattle = DataBattle();
  dataBattle.enterType = param.enterType;
  dataBattle.subType = param.subType;
  dataBattle.reward = param.reward;
  dataBattle.effectNote = param.effectNote;
  dataBattle.sceneName = param.battleSceneName;
  dataBattle.leftName = left.fighterName;
  dataBattle.rightName = right.fighterName;
  dataBattle.leftType = static_cast<int32_t>(left.roleType);
  dataBattle.rightType = static_cast<int32_t>(right.roleType);
  dataBattle.leftHeadPath = left.headPath;
  dataBattle.rightHeadPath = right.headPath;
  dataBattle.leftId = left.GetListRoleId();
  dataBattle.rightId = right.GetListRoleId();
  dataBattle.leftFighter_HP = left.GetMaxHP();
  dataBattle.rightFighter_HP = right.GetMaxHP();

  while (battleResult == -1) {
    // Appending may move the earlier rounds in memory. References to the current round hold during
    // the steps because nothing is appended until the next pass.
    DataRound& round = dataBattle.listRound.emplace_back();
    round.roundNum = curRoundNum;
    round.isLeftRound = isLeftRound ? 1 : 0;
    tempCurOffend = isLeftRound ? leftFighter : rightFighter;
    tempCurDefend = isLeftRound ? rightFighter : leftFighter;
    DoBattleOneRound();
    DataRound& done = CurrentRound();
    // HP and buffs are stored after the whole half-round, including the one that decided the
    // battle.
    done.leftFighter_HP = left.GetHP();
    done.left_buff = left.GetBuffInfoToString();
    done.rightFighter_HP = right.GetHP();
    done.right_buff = right.GetBuffInfoToString();
    --curRoundNum;
    isLeftRound = !isLeftRound;
    // Reached only while undecided, so a knockout in the last half-round keeps its own winner.
    if (curRoundNum == 0 && battleResult == -1) battleResult = 2;
  }
  dataBattle.winner = battleResult;

  std::string error;
  // A failed conversion leaves the text empty, but the battle's record is still returned to the
  // caller.
  const std::string json = RecordJson::ToJson(dataBattle, &error).value_or("");
  if (!error.empty()) engine::Log::Error("错误：战斗数据转换失败:" + error);
  SaveBattleDataToTxt(json);
  engine::Log::Info("战斗数据" + json);
  // The sides belong to the caller and may be gone after the return, so no pointer to them is
  // kept.
  leftFighter = rightFighter = tempCurOffend = tempCurDefend = nullptr;
  return dataBattle;
}

// Each step can take HP, so the result is tested after it and a decided battle leaves at once. The
// buffs then do not tick in that half-round. A stunned side skips both the attack and the answer
// to it, yet still reaches Round_After, which is how its stun runs out.
void Battle::DoBattleOneRound() {
  Round_Before();
  if (CheckHP() != -1) return;
  if (!isSkipFight) {
    Round_Attack();
    if (CheckHP() != -1) return;
    Round_StrikeBack();
    if (CheckHP() != -1) return;
  }
  Round_After();
  isSkipFight = false;
  CheckHP();
}

void Battle::Round_Before() {
  DataRound& round = CurrentRound();
  round.listAttackBuff_before = tempCurOffend->TakeBaseBuff(*tempCurDefend, ESkillTakeStep::BeforeRound);
  const auto stun =
      std::ranges::find(round.listAttackBuff_before, ESkillEffect::Vertigo, &DataBuffTake::buffType);
  // A stun record alone is not enough: only one that took effect skips the fight. The flag steers
  // this computation, while isSkipRound tells playback.
  if (stun != round.listAttackBuff_before.end() && stun->isTake == 1) {
    isSkipFight = true;
    round.isSkipRound = 1;
  }
}

// The draws come in this order: critical hit, skill shuffle, skill chances, the skill's Attack
// effects, dodge. Damage needs the critical values and the skill's percent, so it is worked out
// after them.
void Battle::Round_Attack() {
  Fighter& attacker = *tempCurOffend;
  Fighter& defender = *tempCurDefend;
  DataRound& round = CurrentRound();
  DataAttack& attack = round.attack_fire;
  attack = DataAttack();
  if (CalculateRate(attacker.GetDicPassiveEff(ESkillEffect::CritRate),
                    defender.GetDicPassiveEff(ESkillEffect::AntiCritRate), MAX_CRIT_RATE)) {
    attack.isCrit = 1;
    attack.crit_addAttack =
        BattleUtil::Add(BASE_CRIT_ADD, attacker.GetDicPassiveEff(ESkillEffect::CritDamage));
  }
  const std::shared_ptr<DataSkillEffect> skill = JudgeActiveSkills(attacker);
  // A plain attack strikes with 100 percent of the attack value; a skill replaces this with its
  // own percent.
  int32_t percent = 100;
  if (skill) {
    attack.isSkill = skill->skillId;
    attack.skillRoleId = skill->roleId;
    percent = attack.skill_addAttack = skill->GetAttackPercent();
    // Collected apart from the attack, because the effects receive that same attack as a const
    // argument while they add records.
    std::vector<DataBuffTake> records;
    skill->TakeSkillEffect(attacker, defender, ESkillTakeStep::Attack, attack, records, random_);
    attack.listSkillEffectTake = std::move(records);
  }
  // Stored before the dodge roll, so a dodged attack still has a damage in the record, and isDodge
  // tells whether it was dealt.
  attack.damage = AtLeastOne(StrikeDamage(percent, attacker, defender, attack));

  // A stunned defender cannot dodge, and the short circuit then uses up no draw.
  const bool dodged = !defender.GetBaseBuffData(ESkillEffect::Vertigo) &&
                      CalculateRate(defender.GetDicPassiveEff(ESkillEffect::DodgeRate),
                                    attacker.GetDicPassiveEff(ESkillEffect::HitRate), MAX_DODGE_RATE);
  if (dodged) {
    round.isDodge = 1;
  } else {
    round.isDodge = 0;
    // HP is taken first, so the skill's Hit and AfterAttack effects see the defender after the
    // blow. No result check stands between them, and they run even when the blow took the last HP.
    defender.AddHP(Loss(attack.damage));
    if (skill) {
      skill->TakeSkillEffect(attacker, defender, ESkillTakeStep::Hit, attack, round.listDefendBuff_add,
                             random_);
      skill->TakeSkillEffect(attacker, defender, ESkillTakeStep::AfterAttack, attack,
                             round.listAttackBuff_end, random_);
    }
  }
  // The attacker's own buffs act after a dodge too, but no longer once either side is down. Append
  // keeps the records the skill has already put in the list.
  if (CheckHP() == -1)
    Append(round.listAttackBuff_end, attacker.TakeBaseBuff(defender, ESkillTakeStep::AfterAttack));
}

void Battle::Round_StrikeBack() {
  Fighter& attacker = *tempCurOffend;
  Fighter& defender = *tempCurDefend;
  DataRound& round = CurrentRound();
  // Skills are shuffled and rolled before the stun test, so a stunned defender uses the same draws
  // as one that can answer.
  const auto [answer, skill] = JudgeStrikeBackSkills(defender, round.isDodge == 1);
  // An answer of 0 comes with a null skill, so this return must stay ahead of the first use of
  // skill.
  if (answer == 0 || defender.GetBaseBuffData(ESkillEffect::Vertigo)) {
    round.isBack = 0;
    return;
  }
  DataAttack& back = round.defend_fire;
  back = DataAttack();
  back.isSkill = skill->skillId;
  back.skillRoleId = skill->roleId;
  round.isBack = answer;

  // A rebound returns a share of the damage dealt, with no critical hit, no dodge and no minimum
  // of 1: at 30 percent, an attack of 500 sends back 150.
  if (answer == 2) {
    const BaseSkillBuff* rebound = skill->GetSkillBuff(ESkillEffect::Rebound);
    back.damage = BattleUtil::PercentOf(rebound ? rebound->attack_percent : 0, round.attack_fire.damage);
    attacker.AddHP(Loss(back.damage));
    return;
  }

  if (CalculateRate(defender.GetDicPassiveEff(ESkillEffect::CritRate),
                    attacker.GetDicPassiveEff(ESkillEffect::AntiCritRate), MAX_CRIT_RATE)) {
    back.isCrit = 1;
    back.crit_addAttack = BattleUtil::Add(BASE_CRIT_ADD, defender.GetDicPassiveEff(ESkillEffect::CritDamage));
  }
  back.skill_addAttack = skill->GetAttackPercent();
  std::vector<DataBuffTake> records;
  // The roles are swapped: the defender is now the owner of the effects and the attacker their
  // target. Records of the Hit step therefore go to the attacker's list further down, those of
  // AfterAttack to the defender's.
  skill->TakeSkillEffect(defender, attacker, ESkillTakeStep::Attack, back, records, random_);
  back.listSkillEffectTake = std::move(records);
  back.damage = AtLeastOne(StrikeDamage(back.skill_addAttack, defender, attacker, back));

  const bool dodged = !attacker.GetBaseBuffData(ESkillEffect::Vertigo) &&
                      CalculateRate(attacker.GetDicPassiveEff(ESkillEffect::DodgeRate),
                                    defender.GetDicPassiveEff(ESkillEffect::HitRate), MAX_DODGE_RATE);
  if (dodged) {
    round.isBackDodge = 1;
    return;
  }
  round.isBackDodge = 0;
  attacker.AddHP(Loss(back.damage));
  skill->TakeSkillEffect(defender, attacker, ESkillTakeStep::Hit, back, round.listAttackBuff_add, random_);
  skill->TakeSkillEffect(defender, attacker, ESkillTakeStep::AfterAttack, back, round.listDefendBuff_end,
                         random_);
}

// Ticks the acting side's buffs only, so a duration counts the owner's own half-rounds. A buff
// placed on the defender in this half-round first ticks at the end of the defender's next one. A
// duration of 2 becomes 1 and stays; 1 becomes 0 and is removed.
void Battle::Round_After() {
  auto& buffs = tempCurOffend->listCurBuff;
  // The index stays put after an erase, because the next buff has moved into that place.
  for (size_t i = 0; i < buffs.size();) {
    buffs[i]->duration = BattleUtil::Add(buffs[i]->duration, -1);
    if (buffs[i]->duration <= 0)
      buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

// The result is latched: later calls return it unchanged, and EndBattle logs once. With both sides
// at 0 HP the left side wins, because the right is tested first.
int32_t Battle::CheckHP() {
  if (battleResult == -1) {
    if (rightFighter->GetHP() <= 0) {
      battleResult = 1;
      EndBattle();
    } else if (leftFighter->GetHP() <= 0) {
      battleResult = 2;
      EndBattle();
    }
  }
  return battleResult;
}

void Battle::EndBattle() {
  engine::Log::Info(std::string("战斗结束: 结果") + (battleResult == 1 ? "攻方胜" : "守方胜"));
}

bool Battle::Roll(int32_t chance) {
  return random_.Range(0, 100) < chance;
}

bool Battle::CalculateRate(int32_t a, int32_t b, int32_t cap) {
  // The difference is raised to BASE_RATE and then held at the cap. For critical hits, 30 against
  // 40 gives -10 and so 5, while 120 against 10 gives 110 and so 95. The 64-bit subtraction keeps
  // extreme values from wrapping.
  const int64_t chance = std::min<int64_t>(std::max<int64_t>(int64_t{a} - b, BASE_RATE), cap);
  return Roll(static_cast<int32_t>(chance));
}

// Takes its list by value, so the fighter's own order stays as it was. It draws once per skill,
// even for the last one left, so three skills use three draws.
std::vector<std::shared_ptr<DataSkillEffect>> Battle::OutOfOrderSkillList(
    std::vector<std::shared_ptr<DataSkillEffect>> source) {
  std::vector<std::shared_ptr<DataSkillEffect>> target;
  target.reserve(source.size());
  while (!source.empty()) {
    const auto index = static_cast<size_t>(random_.Range(0, static_cast<int32_t>(source.size())));
    target.push_back(std::move(source[index]));
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return target;
}

namespace {
// round((1 + bonus / 100) × useRate).
int32_t SkillChance(int32_t bonus, int32_t useRate) {
  // The bonus scales the rate rather than adding points: a bonus of 50 on a rate of 30 gives 45,
  // not 80.
  return Util::DoubleToInt((1 + bonus / 100.0) * useRate);
}
}  // namespace

std::shared_ptr<DataSkillEffect> Battle::JudgeActiveSkills(const Fighter& side) {
  const auto skills = OutOfOrderSkillList(side.listActiveSkill);
  const int32_t bonus =
      side.CheckIsTempAttrAdd() ? side.GetTempAttrAddByType(EBattleAttrAddType::Active_Skill_Rate) : 0;
  // The first skill to pass its roll wins and the rest are not rolled. Without the shuffle, skills
  // early in the list would be favoured.
  for (const auto& skill : skills)
    if (Roll(SkillChance(bonus, skill->useRate))) return skill;
  return nullptr;
}

std::pair<int32_t, std::shared_ptr<DataSkillEffect>> Battle::JudgeStrikeBackSkills(const Fighter& side,
                                                                                   bool wasDodged) {
  const auto skills = OutOfOrderSkillList(side.listStrikeBackSkill);
  const int32_t bonus =
      side.CheckIsTempAttrAdd() ? side.GetTempAttrAddByType(EBattleAttrAddType::StrickBack_Skill_Rate) : 0;
  for (const auto& skill : skills) {
    const bool rebound = HasRebound(*skill);
    // A dodged attack dealt no damage to send back. The skill is passed over without a chance
    // roll, though the shuffle has already drawn for it.
    if (wasDodged && rebound) continue;
    if (Roll(SkillChance(bonus, skill->useRate))) return {rebound ? 2 : 1, skill};
  }
  return {0, nullptr};
}

std::string Battle::DumpFileName(DateTime localTime) {
  return std::string(kDayNames[localTime.DayOfWeek()]) + "," + TwoDigits(localTime.Day()) +
         std::string(kMonthNames[localTime.Month() - 1]) + std::to_string(localTime.Year()) +
         TwoDigits(localTime.Hour()) + "-" + TwoDigits(localTime.Minute()) + "-" +
         TwoDigits(localTime.Second()) + ".json";
}

// Runs on the finished text alone, so a failure here cannot change the battle's result.
void Battle::SaveBattleDataToTxt(const std::string& json) {
  if (!PlayerPrefsUtil::GetBool(PlayerPrefsUtil::IsSaveBattleData)) return;
  const std::filesystem::path folder = engine::UserDataFolder() / kDumpFolder;
  if (!engine::EnsureUserDataFolder(folder)) {
    engine::Log::Error("错误：战斗数据目录创建失败:" + folder.string());
    return;
  }
  const std::filesystem::path file = folder / DumpFileName(UtilTime::DeviceLocalNow(runtime_));
  // Binary mode writes the bytes unchanged, with no line-ending conversion.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(json.data(), static_cast<std::streamsize>(json.size()));
  out.close();
  // Tested after close, which flushes the buffer, so a failed open, write or flush all end up in
  // this one check.
  if (!out) engine::Log::Error("错误：战斗数据写入失败:" + file.string());
}

}  // namespace tv
