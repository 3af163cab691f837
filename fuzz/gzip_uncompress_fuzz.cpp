// GZipUncompress over arbitrary text, and the gzip reader under it over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/FrameworkException.h"
#include "framework/Gzip.h"
#include "framework/UtilString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)tv::UtilString::GZipUncompress(text);
  } catch (const tv::FrameworkException&) {
  }
  (void)tv::Gzip::Decompress({data, size});
  return 0;
}
