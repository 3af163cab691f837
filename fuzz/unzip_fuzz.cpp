// UtilZip::UnzipFile from archive bytes, into a scratch folder emptied after every input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "framework/UtilZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  // The process id in the name keeps fuzzers running side by side out of each other's folder.
  static const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tv_unzip_fuzz_" + std::to_string(::getpid()));
  std::vector<std::string> written;
  (void)tv::UtilZip::UnzipFile(std::span<const uint8_t>(data, size), scratch / "out", &written, "pw");
  std::error_code ec;
  // The error code overload does not throw on a filesystem error, and a missing folder, as when
  // nothing was extracted, counts as nothing removed.
  std::filesystem::remove_all(scratch, ec);
  return 0;
}
