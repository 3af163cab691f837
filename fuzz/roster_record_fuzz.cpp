// The stored crew roster from outside bytes: the whole-record reader of the roster and its members, then
// the written form of whatever was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "crew/DataCenterRole.h"
#include "data/RecordFields.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tv::DataCenterRole roster;
  if (tv::RecordJson::FromJson(text, roster)) {
    std::string error;
    (void)roster.ToJson(&error);
  }
  return 0;
}
