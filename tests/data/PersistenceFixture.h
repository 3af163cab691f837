#pragma once
// The former fixture names of the data worlds over their parts (DataParts.h), for the test folders that
// still derive from PersistenceTest, PlayerDataTest or ProgressRecordsTest instead of composing their world
// (platform, progression, sailing, and through the crew and battle names adventure and lobby). Each name
// set below forwards to one part; a folder that moves onto parts drops these. New tests compose parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/data/DataParts.h"

namespace data_test {

// The world's names as the engine fixture had them, and the table and object helpers every former fixture
// offered.
class LegacyWorldTest : public testing_support::WorldTest {
 protected:
  template <class T>
  T* Make(const std::string& name) {
    return world.Make<T>(name);
  }
  template <class Container>
  void Fill(Container& container, std::string_view text) {
    world.Fill(container, text);
  }
  engine::ManualUtcClock& utc() { return world.utc(); }
  engine::ManualMonotonicClock& monotonic() { return world.monotonic(); }
  size_t Errors() { return world.Errors(); }

  engine::Runtime& runtime_ = world.runtime();
  engine::LogCapture& log_ = world.log();
};

class SavesNames {
 protected:
  explicit SavesNames(TestWorld& world) : saves_(AddSaves(world)) {}

  engine::PreferenceStore& store() { return saves_.store(); }
  tv::DeploymentSettings& settings() { return saves_.settings(); }
  std::shared_ptr<tv::GameSaveManager> saves() { return saves_.manager(); }
  tv::DataCenter& MakeDataCenter(int32_t userId = 0) { return saves_.MakeDataCenter(userId); }
  void SetServerTime(int64_t seconds) { saves_.SetServerTime(seconds); }
  void At(int64_t second) { saves_.SetServerTime(second); }
  void Store(tv::EGameSaveType key, std::string_view text) { saves_.Store(key, text); }
  int64_t Version(tv::EGameSaveType key) { return saves_.Version(key); }
  std::string StoredRecord(tv::EGameSaveType key) { return saves_.Stored(key); }

 private:
  Saves& saves_;
};

class PersistenceTest : public LegacyWorldTest, protected SavesNames {
 protected:
  PersistenceTest() : SavesNames(world) {}
};

}  // namespace data_test
