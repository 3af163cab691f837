#pragma once
// Shared pieces of the framework tests: the framework's classes as a part of a test world (TestWorld.h),
// and a log helper that records what it was handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkLog.h"
#include "framework/RegisterTypes.h"
#include "net/RegisterTypes.h"
#include "support/TestWorld.h"

namespace framework_test {

struct LoggedLine {
  tv::FrameworkLogLevel level;
  std::string message;
  int32_t reportLevel;
  bool operator==(const LoggedLine&) const = default;
};

class RecordingLogHelper : public tv::FrameworkLog::ILogHelper {
 public:
  void Log(tv::FrameworkLogLevel level, std::string_view message, int32_t reportLevel) override {
    lines.push_back({level, std::string(message), reportLevel});
  }
  std::vector<LoggedLine> lines;
};

// The framework's and the server link's classes in the global registry (a fresh world has no helpers and
// no modules).
struct FrameworkClasses {
  explicit FrameworkClasses(testing_support::TestWorld& /*world*/) {
    tv::framework::RegisterTypes();
    tv::net::RegisterTypes();
  }
};
inline FrameworkClasses& AddFrameworkClasses(testing_support::TestWorld& world) {
  return world.Add<FrameworkClasses>();
}

}  // namespace framework_test
