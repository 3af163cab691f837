#pragma once
// A fresh runtime per test with manual clocks, a seeded random source and a log capture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace testing_support {

// Shared record of which hooks ran, in order, as "name.Hook".
struct HookRecorder {
  std::vector<std::string> calls;
  void Add(const std::string& who, const std::string& hook) { calls.push_back(who + "." + hook); }
  void Clear() { calls.clear(); }
};

inline constexpr int64_t kStartUtcMicros = 1'767'225'600'000'000;  // 2026-01-01 00:00:00 UTC

// Manual clocks from kStartUtcMicros, a seeded random source, a first scene named "Test".
inline engine::RuntimeOptions ManualRuntimeOptions() {
  engine::RuntimeOptions options;
  options.clocks = engine::Clocks::Manual(kStartUtcMicros, 0);
  options.randomSeed = 12345;
  options.firstSceneName = "Test";
  return options;
}

// The preference store is in memory, so no test touches the user's data folder.
inline void UseInMemoryPreferences(engine::Runtime& runtime) {
  runtime.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
}

class EngineTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStartUtcMicros = testing_support::kStartUtcMicros;

  EngineTest() : runtime_(MakeOptions()) { UseInMemoryPreferences(runtime_); }

  static engine::RuntimeOptions MakeOptions() { return ManualRuntimeOptions(); }

  // Runs n frames of the given length; false when the runtime quit.
  bool Frames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i)
      if (!runtime_.Step(seconds)) return false;
    return true;
  }

  engine::Runtime& runtime() { return runtime_; }
  engine::LogCapture& log() { return log_; }

  // Declared before the runtime, so hooks that run while it is torn down can still record.
  HookRecorder hooks_;
  engine::LogCapture log_;
  engine::Runtime runtime_;
};

}  // namespace testing_support
