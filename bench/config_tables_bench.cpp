// The lookups battles and rewards call constantly (skills, crew, monsters,
// items) over 1,000-row tables, loading the 59 shipped tables, and the table
// reader's own speed on a 5 MB crew table beside a plain scan of its bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/ConfigTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

namespace {

constexpr int32_t kRows = 1000;

std::string Table(const std::string& header, int32_t firstId, const std::string& rest) {
  std::string text = header + "\n";
  for (int32_t i = 0; i < kRows; ++i) text += std::to_string(firstId + i) + rest + "\n";
  return text;
}

struct Tables {
  Tables() {
    engine::LogCapture quiet;
    tables.skillList.LoadContent(Table("skillId\tskillName\teff1Attr\tuseRate\t"
                                       "condition\tfightingCapacity",
                                       1, "\ts\t1,10\t1,30\t0\t1,100"),
                                 runtime);
    tables.roleList.LoadContent(Table("roleId\troleName\tlistSkill\tquality", 10000, "\tcat\t1|2\t3"),
                                runtime);
    tables.monsterList.LoadContent(Table("monsterId\troleName\tbasicHPValue", 50000, "\timp\t100"), runtime);
    tables.propList.LoadContent(Table("propId\tpropName\ttype", 1, "\titem\t6"), runtime);
  }
  engine::Runtime runtime;
  tv::ConfigTables tables;
};

Tables& Shared() {
  static Tables& shared = *new Tables();
  return shared;
}

// Ids spread over the table, the last ones included, so a scan would show its
// full cost.
int32_t Pick(int64_t iteration) {
  return static_cast<int32_t>((iteration * 7919) % kRows);
}

void BM_GetSkillById(benchmark::State& state) {
  const tv::ConfigSkillList& skills = Shared().tables.skillList;
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(skills.GetSkillById(1 + Pick(i++)));
}
BENCHMARK(BM_GetSkillById);

void BM_GetRoleById(benchmark::State& state) {
  const tv::ConfigRoleList& roles = Shared().tables.roleList;
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(roles.GetRoleById(10000 + Pick(i++)));
}
BENCHMARK(BM_GetRoleById);

void BM_GetMonsterById(benchmark::State& state) {
  const tv::ConfigMonsterList& monsters = Shared().tables.monsterList;
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(monsters.GetMonsterById(50000 + Pick(i++)));
}
BENCHMARK(BM_GetMonsterById);

void BM_GetProp(benchmark::State& state) {
  const tv::ConfigPropList& props = Shared().tables.propList;
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(props.GetProp(1 + Pick(i++)));
}
BENCHMARK(BM_GetProp);

std::filesystem::path AssetRoot() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
}

// Every table read, parsed, mapped and linked from the shipped files, as the
// start-up does.
void BM_LoadShippedTables(benchmark::State& state) {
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

constexpr size_t kLargeTableBytes = 5 * 1024 * 1024;

// The shipped crew table's header and rows, the rows repeated with fresh ids
// until the text holds 5 MB.
const std::string& LargeCrewTable() {
  static const std::string text = [] {
    std::ifstream file(AssetRoot() / "Config" / "role.txt", std::ios::binary);
    std::stringstream shipped;
    shipped << file.rdbuf();
    const std::string source = shipped.str();
    const size_t headerEnd = source.find('\n');
    if (headerEnd == std::string::npos) return std::string();
    std::vector<std::string> rests;  // each data row without its id cell
    for (size_t start = headerEnd + 1; start < source.size();) {
      size_t end = source.find('\n', start);
      if (end == std::string::npos) end = source.size();
      const size_t tab = source.find('\t', start);
      if (tab < end) rests.push_back(source.substr(tab, end - tab));
      start = end + 1;
    }
    std::string out = source.substr(0, headerEnd + 1);
    if (rests.empty()) return out;
    out.reserve(kLargeTableBytes + 256);
    for (int64_t id = 100000; out.size() < kLargeTableBytes; ++id) {
      out += std::to_string(id);
      out += rests[static_cast<size_t>(id) % rests.size()];
      out += '\n';
    }
    return out;
  }();
  return text;
}

// What Config.Load does with the fetched text: rows read through the field
// list, filtered, and the table's maps rebuilt.
void BM_LoadLargeCrewTable(benchmark::State& state) {
  const std::string& text = LargeCrewTable();
  if (text.size() < kLargeTableBytes) return state.SkipWithError("Config/role.txt not found (TV_SOURCE_DIR)");
  engine::LogCapture quiet;
  engine::Runtime runtime;
  for (auto _ : state) {
    auto roles = std::make_unique<tv::ConfigRoleList>();
    roles->LoadContent(text, runtime);
    benchmark::DoNotOptimize(roles->values().size());
    state.PauseTiming();  // dropping the rows is no part of loading them
    roles.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadLargeCrewTable)->Unit(benchmark::kMillisecond);

// The floor for any reader: every line and tab boundary of the same bytes
// found, nothing copied.
void BM_ScanLargeCrewTable(benchmark::State& state) {
  const std::string& text = LargeCrewTable();
  if (text.size() < kLargeTableBytes) return state.SkipWithError("Config/role.txt not found (TV_SOURCE_DIR)");
  for (auto _ : state) {
    size_t lines = 0;
    size_t cells = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
      const void* newline = std::memchr(at, '\n', static_cast<size_t>(end - at));
      const char* lineEnd = newline ? static_cast<const char*>(newline) : end;
      ++lines;
      for (const char* cell = at;;) {
        ++cells;
        const void* tab = std::memchr(cell, '\t', static_cast<size_t>(lineEnd - cell));
        if (!tab) break;
        cell = static_cast<const char*>(tab) + 1;
      }
      at = lineEnd + 1;
    }
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(cells);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ScanLargeCrewTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
