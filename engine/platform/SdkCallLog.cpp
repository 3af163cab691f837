/*
 * Keeps each SDK call in memory and, when a log folder is set, appends it to a file there. The
 * file is opened and closed for each call, and a failed append costs only a warning, not the
 * in-memory record.
 */
#include "engine/platform/SdkCallLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/JsonText.h"

namespace engine {

void SdkCallLog::Record(std::string name, std::string arguments) {
  calls_.push_back({std::move(name), std::move(arguments)});
  Append(calls_.back());
}

void SdkCallLog::Append(const SdkCall& call) {
  const char* folder = std::getenv("TESSILY_SDK_LOG");
  if (!folder || !*folder) return;
  const std::filesystem::path file = std::filesystem::path(folder) / fileName_;
  // The arguments go in unquoted, so they must be valid JSON already.
  const std::string line =
      JsonObjectWriter().Text("call", call.name).Raw("args", call.arguments).Finish() + "\n";
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  bool written = fd >= 0;
  // One write per line keeps lines whole when two processes append to the same file.
  if (written) written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  // Saved at once, because close may overwrite errno.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!written && !warned_) {
    warned_ = true;
    Log::Warning("Cannot append SDK calls to " + file.string() + ": " + std::strerror(error));
  }
}

}  // namespace engine
