// A dungeon built from outside cells: the input's tab-separated cells fill a dungeon row's condition and
// its two reward groups with their draw counts, and the dungeon is asked for its unlock state and a drawn
// reward without a data centre.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/Dungeon.h"
#include "adventure/RegisterTypes.h"
#include "data/ConfigAdventure.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "fuzz/FuzzRuntime.h"
#include "port/RegisterTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    tv::port::RegisterTypes(engine::TypeRegistry::Global());
    return true;
  }();
  (void)registered;
  static engine::Runtime& runtime = *fuzz_support::NewFuzzRuntime();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> cells;
  size_t start = 0;
  while (cells.size() < 5) {
    const size_t end = text.find('\t', start);
    cells.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  cells.resize(5);
  auto row = std::make_shared<tv::ConfigDungeon>();
  row->id = 10001;
  row->type = 1;
  row->condition = cells[0];
  row->rewardsOne = cells[1];
  row->rewardsOneNums = cells[2];
  row->rewardsTwo = cells[3];
  row->rewardsTwoNums = cells[4];
  const tv::Dungeon dungeon(0, row);
  (void)dungeon.GetCanChallenge();
  (void)dungeon.GetRewards(runtime);
  return 0;
}
