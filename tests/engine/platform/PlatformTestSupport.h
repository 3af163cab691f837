/*
 * Gives the platform tests files and environment variables that clean up after themselves, through
 * destructors that also run when a test stops early, plus small helpers for reading back what the
 * code under test wrote or called.
 */
#pragma once
// A scratch folder per test, environment variables restored afterwards, and the plug-in methods the
// simulation was called with.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PluginSimulation.h"

namespace platform_test {

// The static methods called since the simulation's record was last cleared, in order; clears the record.
inline std::vector<std::string> TakeStaticMethods(engine::PluginSimulation& simulation) {
  std::vector<std::string> methods;
  for (const engine::SimulatedCall& call : simulation.Calls())
    if (call.kind == engine::SimulatedCall::Kind::CallStatic) methods.push_back(call.method);
  simulation.ClearCalls();
  return methods;
}

class ScopedEnv {
 public:
  ~ScopedEnv() {
    // Undone newest first: a name set twice has two entries, and the older one, which holds the
    // value from before the test, must be written last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }
  // Null unsets.
  void Set(const std::string& name, const char* value) {
    const char* old = ::getenv(name.c_str());
    // Copied before the change below, because setenv may invalidate the pointer that getenv
    // returned.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-platform-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ec;
    // Gives the owner access again first, since remove_all cannot empty a folder that a test has
    // locked. The error codes keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::filesystem::perms ModeOf(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

}  // namespace platform_test
