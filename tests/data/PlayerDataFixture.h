/*
 * Gives derived tests short protected names for the player data of their world, each a reference
 * to or a call into one shared part.
 */
#pragma once
// The former player-data fixture over its part, for the folders that still derive from it
// (PersistenceFixture.h says which and why).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/data/PersistenceFixture.h"

namespace data_test {

class PlayerDataNames {
 protected:
  static constexpr int32_t kDay = data_test::kDay;

  explicit PlayerDataNames(TestWorld& world)
      : data_(AddPlayerData(world)),
        tables_(data_.tables),
        analytics_(data_.analytics),
        sailing_(data_.sailing),
        events_(data_.events),
        dataCenter_(data_.dataCenter) {}

  tv::DataCenterUser& user() { return data_.user(); }
  tv::DataCenterProp& props() { return data_.props(); }
  std::vector<std::string> Events() { return data_.Events(); }
  int32_t Now() { return data_.Now(); }

  // Declared first because the references below are initialised from it. They are aliases, so
  // assigning to dataCenter_ or tables_ changes what the part holds.
  PlayerData& data_;
  std::unique_ptr<tv::ConfigTables>& tables_;
  std::shared_ptr<RecordingAnalytics>& analytics_;
  std::shared_ptr<RecordingSailing>& sailing_;
  EventLog& events_;
  tv::DataCenter*& dataCenter_;
};

// Bases are built in the order listed: the world, then the saves, then the player data.
class PlayerDataTest : public LegacyWorldTest, protected SavesNames, protected PlayerDataNames {
 protected:
  PlayerDataTest() : SavesNames(world), PlayerDataNames(world) {}
};

}  // namespace data_test
