#pragma once
// One side of a battle, acting as one combatant: the members' pooled HP and attack, their skills sorted
// into active and strike-back lists, the passive totals, the player's bonuses and the buffs acting on the
// side now. Built once per battle from a DataFigherParam; the round loop and the effects change only its
// current HP and its buffs.
//
// Ownership: monsters and test-battle crew are records made for this side; a player's members are the
// crew store's live records, held only while the battle is computed (an account change replaces them).
// The skill records are shared with the members (BaseFighter::SkillEffects); the buffs belong to the side
// they act on. A member that cannot be built (an unowned crew id, a monster id without a row) is skipped
// with an engine error; a side without members has no bonuses, 0 HP and 0 attack. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/DataBattle.h"
#include "battle/DataBattleParam.h"
#include "crew/BaseFighter.h"
#include "data/ConfigEnums.h"
#include "framework/OrderedMap.h"

namespace tv {

class BaseSkillBuff;
class DataSkillEffect;

class Fighter {
 public:
  // An empty side (no members, nothing summed).
  Fighter();
  // Builds the side: its members in listId order (crew ids 10000–19999, monster ids 50000–99999, other ids
  // skipped silently), then InitData.
  explicit Fighter(const DataFigherParam& param);
  ~Fighter();
  Fighter(const Fighter&) = delete;
  Fighter& operator=(const Fighter&) = delete;

  // (Re)computes sums, skills, passives and, for a Player side with members, the player's bonuses.
  void InitData(std::vector<std::shared_ptr<BaseFighter>> members);
  // Files one skill by its type (active, strike back, or passive totals).
  void ArrangeSkillEff(const std::shared_ptr<DataSkillEffect>& skill);
  // Effects 1–9 are summed; 17 and 18 set to 1; any other number is ignored.
  void ArrangePassiveSkillEff(ESkillEffect effect, int32_t value);
  // Scales the basic sums by the passive Hp and Attack totals; the current values become the new maxima.
  void UsePassiveSkills();

  int32_t GetMaxHP() const { return totalHP_add; }
  int32_t GetMaxAttack() const { return totalAttack_add; }
  int32_t GetHP() const { return curHp; }
  int32_t GetAttack() const { return curAttack; }
  // Changes the current value by a signed amount, held to 0 and then to the maximum.
  void AddHP(int32_t value);
  void AddAttack(int32_t value);

  // 0 when absent.
  int32_t GetDicPassiveEff(ESkillEffect effect) const;
  // The first buff of that effect now acting on the side; null when none.
  BaseSkillBuff* GetBuffData(ESkillEffect effect) const;
  BaseSkillBuff* GetBaseBuffData(ESkillEffect effect) const { return GetBuffData(effect); }
  // Every buff of the side acts at the step, in order; the records of those that acted.
  std::vector<DataBuffTake> TakeBaseBuff(Fighter& enemy, ESkillTakeStep step);
  // "effect,duration" per buff joined by ";" ("14,2;10,1"); "" without buffs.
  std::string GetBuffInfoToString() const;
  // The members' ids in member order.
  std::vector<int32_t> GetListRoleId() const;

  bool CheckIsTempAttrAdd() const;
  // The value of the first temporary addition of that type; 0 when none or absent.
  int32_t GetTempAttrAddByType(EBattleAttrAddType type) const;

  std::string fighterName;
  std::string headPath;
  // The members in the order of the side's id list.
  std::vector<std::shared_ptr<BaseFighter>> listFighter;
  int32_t roleCount = 0;
  EFighterType roleType = EFighterType::None;
  int32_t totalHP_basic = 0;
  int32_t totalAttack_basic = 0;
  // Buffs acting on the side, in the order they were added.
  std::vector<std::unique_ptr<BaseSkillBuff>> listCurBuff;
  std::vector<std::shared_ptr<DataSkillEffect>> listActiveSkill;
  std::vector<std::shared_ptr<DataSkillEffect>> listStrikeBackSkill;

 private:
  void AddPlayerBonuses();
  // Hp and Attack go to the flat additions, every other effect to the passive totals.
  void RouteBonus(ESkillEffect effect, int32_t value, int64_t& hpAdd, int64_t& attackAdd);

  int32_t totalHP_add = 0;
  int32_t totalAttack_add = 0;
  int32_t curHp = 0;
  int32_t curAttack = 0;
  OrderedMap<ESkillEffect, int32_t> dicPassiveEff;
  DataFigherParam dataFighterParam;
};

}  // namespace tv
