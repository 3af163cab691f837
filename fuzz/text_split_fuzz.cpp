// The cell splitters, StringList, HexToColor and ParseUrl over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/StringList.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  // The view keeps embedded zero bytes and has no terminator, so the functions below have to work
  // from its length.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tv::UtilString::SplitStrToIntArr2(text, "|", ",");
  (void)tv::UtilString::SplitStrToIntList(text, ";", ",");
  (void)tv::UtilString::SplitToFloat(text, ",");
  (void)tv::UtilString::combAwardStr(text, text);
  (void)tv::UtilString::StrToInt(text);
  tv::StringList list;
  list.Parse(text);
  // Each part is converted as an integer, a float and a vector whatever it holds, so the
  // conversions also meet text that does not fit them.
  for (const tv::StringVariable& part : list.variables) {
    (void)part.intValue();
    (void)part.floatValue();
    (void)part.vectorValue();
  }
  (void)tv::Util::HexToColor(text);
  (void)tv::UtilUrl::ParseUrl(text);
  (void)tv::UtilString::GetRightIndex(text, 0);
  (void)tv::UtilString::GetByteLength(text);
  return 0;
}
