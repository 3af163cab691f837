#pragma once
// Shared fixtures of the framework tests: the framework's static state reset around each test, and a
// log helper that records what it was handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkLog.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "framework/UtilityText.h"
#include "net/RegisterTypes.h"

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

// No helpers, the global registry with the framework's classes, an empty module registry; the
// engine log captured.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFramework(); }
  void TearDown() override { ResetFramework(); }

  static void ResetFramework() {
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    tv::net::RegisterTypes();
    tv::FrameworkEntry::Shutdown();
    tv::Utility::Text::SetTextHelper(nullptr);
  }

  engine::LogCapture log_;
};

}  // namespace framework_test
