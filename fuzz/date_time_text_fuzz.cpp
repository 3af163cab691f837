// The configuration tables' date-and-time text reader over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/DateTimeText.h"
#include "framework/RegisterTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (tv::framework::RegisterTypes(), true);
  (void)registered;
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<tv::DateTime> read = tv::ParseDateTimeText(text);
  // A match is a valid UTC moment; no match logs exactly one line.
  if (read ? read->Kind() != tv::DateTimeKind::Utc || read->Ticks() > tv::DateTime::kMaxTicks
           : quiet.Count(engine::LogLevel::Error) != 1) {
    std::fprintf(stderr, "date text: unexpected result\n");
    std::abort();
  }
  return 0;
}
