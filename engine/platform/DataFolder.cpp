#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::filesystem::path HomeFolder() {
  if (const char* home = NonEmptyEnv("HOME")) return home;
  // A service started without HOME still has a password entry.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path UserDataFolder() {
  if (const char* own = NonEmptyEnv("TESSILY_DATA_DIR")) return own;
  // The base-directory convention says relative values are to be ignored.
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / "tessily";
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) return {};
  return home / ".local" / "share" / "tessily";
}

bool EnsureUserDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    Log::Error("No user data folder: neither TESSILY_DATA_DIR, XDG_DATA_HOME nor a home folder is known");
    return false;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  const std::filesystem::path parent = folder.parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (::mkdir(folder.c_str(), 0700) == 0) {
    // mkdir's mode passes through the umask, which can only take bits away; say it outright anyway.
    ::chmod(folder.c_str(), 0700);
    return true;
  }
  const int error = errno;
  if (error == EEXIST && std::filesystem::is_directory(folder, ec)) return true;  // made meanwhile
  Log::Error("Cannot create the user data folder " + folder.string() + ": " + std::strerror(error));
  return false;
}

}  // namespace engine
