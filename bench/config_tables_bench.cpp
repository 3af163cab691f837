// The lookups battles and rewards call constantly (skills, crew, monsters,
// items) over 1,000-row tables, and loading the 59 shipped tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/Config.h"
#include "data/ConfigTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

namespace {

constexpr int32_t kRows = 1000;

std::string Table(const std::string &header, int32_t firstId,
                  const std::string &rest) {
  std::string text = header + "\n";
  for (int32_t i = 0; i < kRows; ++i)
    text += std::to_string(firstId + i) + rest + "\n";
  return text;
}

struct Tables {
  Tables() {
    engine::LogCapture quiet;
    tables.skillList.LoadContent(Table("skillId\tskillName\teff1Attr\tuseRate\t"
                                       "condition\tfightingCapacity",
                                       1, "\ts\t1,10\t1,30\t0\t1,100"),
                                 runtime);
    tables.roleList.LoadContent(
        Table("roleId\troleName\tlistSkill\tquality", 10000, "\tcat\t1|2\t3"),
        runtime);
    tables.monsterList.LoadContent(
        Table("monsterId\troleName\tbasicHPValue", 50000, "\timp\t100"),
        runtime);
    tables.propList.LoadContent(Table("propId\tpropName\ttype", 1, "\titem\t6"),
                                runtime);
  }
  engine::Runtime runtime;
  tv::ConfigTables tables;
};

Tables &Shared() {
  static Tables &shared = *new Tables();
  return shared;
}

// Ids spread over the table, the last ones included, so a scan would show its
// full cost.
int32_t Pick(int64_t iteration) {
  return static_cast<int32_t>((iteration * 7919) % kRows);
}

void BM_GetSkillById(benchmark::State &state) {
  const tv::ConfigSkillList &skills = Shared().tables.skillList;
  int64_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(skills.GetSkillById(1 + Pick(i++)));
}
BENCHMARK(BM_GetSkillById);

void BM_GetRoleById(benchmark::State &state) {
  const tv::ConfigRoleList &roles = Shared().tables.roleList;
  int64_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(roles.GetRoleById(10000 + Pick(i++)));
}
BENCHMARK(BM_GetRoleById);

void BM_GetMonsterById(benchmark::State &state) {
  const tv::ConfigMonsterList &monsters = Shared().tables.monsterList;
  int64_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(monsters.GetMonsterById(50000 + Pick(i++)));
}
BENCHMARK(BM_GetMonsterById);

void BM_GetProp(benchmark::State &state) {
  const tv::ConfigPropList &props = Shared().tables.propList;
  int64_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(props.GetProp(1 + Pick(i++)));
}
BENCHMARK(BM_GetProp);

std::filesystem::path AssetRoot() {
  const char *dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) /
         "assets";
}

// Every table read, parsed, mapped and linked from the shipped files, as the
// start-up does.
void BM_LoadShippedTables(benchmark::State &state) {
  tv::framework::RegisterTypes();
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<engine::Runtime>();
    runtime->Service<engine::AssetStore>().SetRoot(AssetRoot());
    auto wordParamDic = std::make_unique<tv::ConfigWorldParamDic>();
    auto tables = std::make_unique<tv::ConfigTables>();
    state.ResumeTiming();
    tv::Config::LoadSlots(tables->TableSlots(*wordParamDic), false, *runtime);
    benchmark::DoNotOptimize(tables->roleList.values().size());
    state.PauseTiming();
    tables.reset();
    wordParamDic.reset();
    runtime.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
