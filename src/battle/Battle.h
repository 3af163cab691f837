#pragma once
// Computes a whole battle between two sides at once and returns its record, which playback only replays.
// The left side acts first; in its half-round a side lets its buffs act, attacks once (with an active
// skill when one fires), may be answered by a strike back or rebound, and ticks its buffs. The battle ends
// when a side's HP reaches 0 (the right side is tested first) or after LIMIT_ROUND half-rounds, which the
// right side wins.
//
// Every chance is one Range(0, 100) draw from the random source given here, below the chance; so a battle
// is deterministic for a source and tests script every draw. The sides are the caller's and are changed
// (HP, buffs); they must outlive StartBattle. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/DataBattle.h"
#include "battle/DataBattleParam.h"
#include "framework/DateTime.h"

namespace engine {
class Random;
class Runtime;
}  // namespace engine

namespace tv {

class DataSkillEffect;
class Fighter;

class Battle {
 public:
  static constexpr int32_t MAX_CRIT_RATE = 95;
  static constexpr int32_t MAX_DODGE_RATE = 50;
  static constexpr int32_t BASE_RATE = 5;
  static constexpr int32_t BASE_CRIT_ADD = 150;

  // The runtime gives the preference store and the clock of the dump.
  explicit Battle(engine::Random& random);
  Battle(engine::Random& random, engine::Runtime& runtime);

  // Applies both sides' passives, plays the battle, writes "战斗数据" + the JSON to the engine log (and
  // the dump file when switched on) and returns the record.
  DataBattle StartBattle(Fighter& left, Fighter& right, const DataBattleParam& param);

  // With the per-user "IsSaveBattleData" on: the JSON in UTF-8 as <user data>/VG战斗数据/<name>.json,
  // name from DumpFileName (a later battle of the same second replaces it). A failure is logged as an
  // error and ends only the dump.
  void SaveBattleDataToTxt(const std::string& json);
  // "dddd, dd MMMM yyyy HH:mm:ss" (invariant names) with spaces removed and ":" as "-", + ".json":
  // "Friday,03May202414-05-09.json".
  static std::string DumpFileName(DateTime localTime);

 private:
  void DoBattleOneRound();
  void Round_Before();
  void Round_Attack();
  void Round_StrikeBack();
  void Round_After();
  int32_t CheckHP();
  void EndBattle();
  bool CalculateRate(int32_t a, int32_t b, int32_t cap);
  std::shared_ptr<DataSkillEffect> JudgeActiveSkills(const Fighter& side);
  std::pair<int32_t, std::shared_ptr<DataSkillEffect>> JudgeStrikeBackSkills(const Fighter& side,
                                                                             bool wasDodged);
  std::vector<std::shared_ptr<DataSkillEffect>> OutOfOrderSkillList(
      std::vector<std::shared_ptr<DataSkillEffect>> source);
  bool Roll(int32_t chance);
  DataRound& CurrentRound() { return dataBattle.listRound.back(); }

  engine::Random& random_;
  engine::Runtime& runtime_;
  Fighter* leftFighter = nullptr;
  Fighter* rightFighter = nullptr;
  int32_t battleResult = -1;
  int32_t curRoundNum = 0;
  bool isLeftRound = true;
  DataBattle dataBattle;
  Fighter* tempCurOffend = nullptr;
  Fighter* tempCurDefend = nullptr;
  bool isSkipFight = false;
  DataBattleParam dataBattleParam;
};

}  // namespace tv
