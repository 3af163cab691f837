// The battle computation's costs: a full battle of 10 against 10 members over all 50 half-rounds with
// every effect kind acting (sides that cannot kill each other, dump off), the JSON of such a record, and
// building a player side of 10 crew members whose skills judge their conditions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "battle/Battle.h"
#include "battle/Fighter.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/RecordFields.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/Register.h"
#include "port/PortManager.h"
#include "ship/DataCenterBoat.h"

namespace {

using bench_support::LinkAll;
using bench_support::Rows;

// Holds two sets of fighters: ten monsters, ids 50001 to 50010, for the battles, and ten crew
// members, ids 10001 to 10010, seated on a ship for the player side. Side turns a first id into a
// parameter for ten consecutive ids, and Play sets the monsters against themselves.
class World {
 public:
  World() : save_(engine::PreferenceStore::InMemory()) {
    tv::Register<tv::PortManager>();
    const char* header =
        "skillId\tskillName\tskillDesc\ticonName\tskillType\teffectId1\teff1Attr\teffectId2\teff2Attr\tuseRat"
        "e\t"
        "maxLevel\tcondition\tquality\tfightingCapacity";
    // The header has no line end of its own, so one is added before the rows. Only the last two
    // skills, 3001 and 3002, have a condition, and only the crew carries them. The condition of
    // 3002 names 10002 and 10003, which are crew ids made below, so renumbering the crew means
    // changing this row too.
    tables_.skillList.LoadContent(std::string(header) +
                                      "\n"
                                      "2010\ta\t\ti\t1\t10\t1,100,50,2\t11\t1,100,50\t1,40\t3\t\t1\t1,10\n"
                                      "2014\tb\t\ti\t1\t14\t1,120,10,2\t16\t1,100\t1,40\t3\t\t1\t1,10\n"
                                      "2015\tc\t\ti\t1\t15\t1,100,10,2\t20\t1,100,30,2\t1,40\t3\t\t1\t1,10\n"
                                      "2019\td\t\ti\t1\t19\t1,100,10,5,2\t0\t\t1,40\t3\t\t1\t1,10\n"
                                      "2012\te\t\ti\t3\t12\t1,80\t0\t\t1,30\t3\t\t1\t1,10\n"
                                      "2013\tf\t\ti\t3\t13\t1,10\t0\t\t1,30\t3\t\t1\t1,10\n"
                                      "3003\tg\t\ti\t2\t3\t1,10\t6\t1,10\t1,100\t3\t\t1\t1,10\n"
                                      "3001\th\t\ti\t2\t1\t1,10\t2\t1,10\t1,100\t3\t3;5,2\t1\t1,10\n"
                                      "3002\tj\t\ti\t2\t2\t1,10\t0\t\t1,100\t3\t1;10002,10003\t1\t1,10\n",
                                  runtime_);
    // Attack 1 against 2,000,000,000 HP: neither side can win before the 50th half-round.
    tables_.monsterList.LoadContent(
        Rows("monsterId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tqualit"
             "y\t"
             "modelName\tmonsterType\tprefabName",
             10,
             [](int32_t i) {
               // Ten members of 200,000,000 HP make the 2,000,000,000 of a side. That is just
               // under the largest int32_t, 2,147,483,647, which an eleventh member would pass.
               return std::to_string(50001 + i) +
                      "\tm\t\t\t1\t200000000\t2010|2014|2015|2019|2012|2013|3003\t1\tm\t1\tm";
             }),
        runtime_);
    tables_.roleList.LoadContent(Rows("roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill"
                                      "\tquality\tgrowAttack\tgrowHP"
                                      "\tmodelName",
                                      10,
                                      [](int32_t i) {
                                        return std::to_string(10001 + i) +
                                               "\tcat\t5|6\t100\t300\t2010|2012|3001|3002\t2\t0.1\t0.15\tcat";
                                      }),
                                 runtime_);
    tables_.roleStarList.LoadContent("starLevel\tneedProp\tgrowupAttribute\tskillPoint\n1\t10,30\t100\t1\n",
                                     runtime_);
    tables_.roleLevelList.LoadContent("roleLevel\tneedProp\n1\t1101,1\n", runtime_);
    // The ship table is not in this list because SeatOnFullShip loads and links it itself.
    LinkAll({&tables_.skillList, &tables_.monsterList, &tables_.roleList, &tables_.roleStarList,
             &tables_.roleLevelList});
    dataCenter_ = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
    std::vector<int32_t> crew;
    // The members must be owned before the ship is filled: SeatOnFullShip passes over an id it
    // cannot find without a word, which would leave a smaller side. Ten members fit easily into
    // its 28 seats.
    for (int32_t i = 0; i < 10; ++i) {
      dataCenter_->m_dataCenterRole->dicRoles[10001 + i].Init(10001 + i);
      crew.push_back(10001 + i);
    }
    bench_support::SeatOnFullShip(tables_, runtime_, *dataCenter_, crew);
  }

  // The ids must have rows in the tables above, which hold ten from 50001 and ten from 10001;
  // another first id would run past them.
  tv::DataFigherParam Side(int32_t firstId, tv::EFighterType type) const {
    tv::DataFigherParam param;
    for (int32_t i = 0; i < 10; ++i) param.listId.push_back(firstId + i);
    param.fighterType = type;
    return param;
  }
  // Both fighters are built anew for each battle, so damage from one does not carry into the next.
  // The random source belongs to the caller and moves on, so successive battles differ while a
  // fixed seed repeats the same series.
  tv::DataBattle Play(engine::Random& random) {
    tv::Fighter left(Side(50001, tv::EFighterType::NormalMonster));
    tv::Fighter right(Side(50001, tv::EFighterType::Boss));
    return tv::Battle(random, runtime_).StartBattle(left, right, {});
  }
  engine::Runtime& runtime() { return runtime_; }

 private:
  bench_support::SaveWorld save_;
  // Bound to the runtime inside save_, so it has to stay declared after it; the constructor body
  // already relies on it.
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
};

// The time includes building both sides as well as the fight. Items are half-rounds: 1,000 battles
// of 50 count as 50,000, so the rate stays comparable if a battle ends early.
void BM_FullBattleTenAgainstTen(benchmark::State& state) {
  World world;
  engine::Random random(1);
  size_t rounds = 0;
  for (auto _ : state) {
    const tv::DataBattle record = world.Play(random);
    rounds += record.listRound.size();
    benchmark::DoNotOptimize(record.winner);
  }
  state.SetItemsProcessed(static_cast<int64_t>(rounds));
}
BENCHMARK(BM_FullBattleTenAgainstTen)->Unit(benchmark::kMicrosecond);

void BM_RecordJsonOfFiftyRounds(benchmark::State& state) {
  World world;
  engine::Random random(1);
  const tv::DataBattle record = world.Play(random);
  // A shorter record would give a smaller JSON and a figure that means something else. After the
  // error the loop below runs no pass, so no return is needed.
  if (record.listRound.size() != 50) state.SkipWithError("the battle did not run 50 half-rounds");
  size_t bytes = 0;
  for (auto _ : state) {
    const auto json = tv::RecordJson::ToJson(record);
    // A conversion that yields nothing adds no bytes, so it lowers the reported byte rate.
    bytes += json ? json->size() : 0;
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RecordJsonOfFiftyRounds)->Unit(benchmark::kMicrosecond);

// The parameter is made once; each pass builds a player side from the crew ids, asks for its HP
// and destroys it. Using the HP keeps the compiler from dropping the work.
void BM_BuildTenCrewPlayerSide(benchmark::State& state) {
  World world;
  const tv::DataFigherParam param = world.Side(10001, tv::EFighterType::Player);
  for (auto _ : state) {
    tv::Fighter side(param);
    benchmark::DoNotOptimize(side.GetMaxHP());
  }
}
BENCHMARK(BM_BuildTenCrewPlayerSide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
