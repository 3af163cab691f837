// Conversion texts come from the attribution SDK, i.e. from outside the game.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/AttributionSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto properties = engine::AttributionSdk::ParseConversionText(text);
  if (properties) {
    // Accepted means an object: it must open with '{' after white space, and names stay unique.
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '{') __builtin_trap();
    std::unordered_set<std::string_view> names;
    for (const auto& [name, value] : *properties)
      if (!names.insert(name).second) __builtin_trap();
  }
  return 0;
}
