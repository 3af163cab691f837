#pragma once
// A world for the player-data tests: the data tests' world (fresh runtime with manual clocks, seeded
// random, in-memory preference store, log capture; the framework's and the data's classes registered),
// cipher settings, the save module registered and no modules yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataCenter.h"
#include "data/DeploymentSettings.h"
#include "data/GameSaveManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilTime.h"
#include "framework/UtilityAssembly.h"
#include "tests/data/DataTestFixture.h"

namespace data_test {

inline constexpr const char* kTestKey = "0123456789abcdef";
inline constexpr const char* kTestIv = "fedcba9876543210";

class PersistenceTest : public DataTest {
 protected:
  PersistenceTest() {
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->PRIVATE_KEY = kTestKey;
    settings->IV = kTestIv;
    runtime_.SetService(settings);
    ResetFramework();
  }
  ~PersistenceTest() override { ResetFramework(); }

  static void ResetFramework() {
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    tv::Register<tv::GameSaveManager>();
    tv::FrameworkEntry::Shutdown();
  }

  engine::PreferenceStore& store() { return runtime_.Service<engine::PreferenceStore>(); }
  tv::DeploymentSettings& settings() { return runtime_.Service<tv::DeploymentSettings>(); }
  std::shared_ptr<tv::GameSaveManager> saves() {
    return tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
  }

  // The data centre exists from here on, with the given user id.
  tv::DataCenter& MakeDataCenter(int32_t userId = 0) {
    auto* dataCenter = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter->m_dataCenterUser->SetUserId(userId);
    return *dataCenter;
  }

  engine::ManualUtcClock& utc() { return static_cast<engine::ManualUtcClock&>(*runtime_.GetClocks().utc); }
  engine::ManualMonotonicClock& monotonic() {
    return static_cast<engine::ManualMonotonicClock&>(*runtime_.GetClocks().monotonic);
  }
  // The server clock reads `seconds` from now on, and moves with the monotonic clock.
  void SetServerTime(int64_t seconds) { tv::UtilTime::JuageServerTimeOffset(seconds * 1000, runtime_); }
};

}  // namespace data_test
