#pragma once
// Shared fixture of the data tests: a fresh runtime whose asset root is tests/fixtures/config, the
// framework's and the data's classes registered (with the crew and ship folders, whose records the data
// centre holds), and the static build settings reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "crew/RegisterTypes.h"
#include "data/DataGameParam.h"
#include "data/RegisterTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "framework/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "support/EngineFixture.h"

namespace data_test {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::filesystem::path FixtureRoot() {
  return SourceDir() / "tests" / "fixtures" / "config";
}

class DataTest : public testing_support::EngineTest {
 protected:
  DataTest() {
    tv::framework::RegisterTypes();
    tv::data::RegisterTypes();
    // The data centre's crew and ship records come with their folders.
    tv::crew::RegisterTypes();
    tv::ship::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(FixtureRoot());
    tv::DataGameParam::s_sLobbyUrl.clear();
    tv::DataGameParam::bQuit = false;
  }

  template <class T>
  T* Make(const std::string& name) {
    return runtime().CreateObject(name)->AddComponent<T>();
  }
};

}  // namespace data_test
