// A game case built from outside cells: the input's tab-separated cells fill a case row's text columns
// (trigger and complete conditions, follow-ups, parts, effects, outputs, map style and positions) and
// the case is built and asked what its screens ask without a running manager.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/GameCase.h"
#include "adventure/RegisterTypes.h"
#include "data/ConfigAdventure.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    return true;
  }();
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> cells;
  size_t start = 0;
  while (cells.size() < 9) {
    const size_t end = text.find('\t', start);
    cells.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  cells.resize(9);
  tv::ConfigGameCase row;
  row.id = 1;
  row.triggerCondition = cells[0];
  row.completeCondition = cells[1];
  row.branchCaseId = cells[2];
  row.parts = cells[3];
  row.effects = cells[4];
  row.outputs = cells[5];
  row.mapStyle = cells[6];
  row.mapPosition = cells[7];
  row.outputPosition = cells[8];
  tv::GameCase gameCase(row);
  gameCase.Reset();
  (void)gameCase.GetAllPartsDone();
  (void)gameCase.GetCurrentPartState();
  (void)gameCase.GetIsUsePopupRewardsWindow();
  (void)gameCase.HaveMapStyle();
  (void)gameCase.GetCaseOutputs();
  return 0;
}
