#pragma once
// The former crew fixture over its part (CrewParts.h), for the test folders that still derive from CrewTest
// instead of composing their world (adventure, platform; tests/data/PersistenceFixture.h says why). New
// tests compose parts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/BattleUtil.h"
#include "framework/AddressableManager.h"
#include "tests/crew/CrewParts.h"
#include "tests/data/PlayerDataFixture.h"

namespace crew_test {

class CrewNames {
 protected:
  explicit CrewNames(TestWorld& world) : crew_(AddCrew(world)), crewEvents_(crew_.crewEvents) {}

  void LoadCrewTables(tv::ConfigTables& tables) { crew_.LoadCrewTables(tables); }
  template <class Container>
  void Load(Container& container) {
    crew_.Load(container);
  }
  tv::DataCenterRole& roster() { return crew_.data.roster(); }
  tv::DataCenterBoat& boat() { return crew_.data.boat(); }
  tv::BaseRole& Own(int32_t roleId) { return crew_.Own(roleId); }
  void Seat(std::initializer_list<int32_t> roleIds) { crew_.Seat(roleIds); }
  void Give(int32_t propId, int32_t count) { crew_.Give(propId, count); }
  std::vector<std::string> CrewEvents() { return crew_.CrewEvents(); }

  Crew& crew_;
  CrewEventLog& crewEvents_;
};

class CrewTest : public data_test::LegacyWorldTest,
                 protected data_test::SavesNames,
                 protected data_test::PlayerDataNames,
                 protected CrewNames {
 protected:
  CrewTest() : SavesNames(world), PlayerDataNames(world), CrewNames(world) {}
};

}  // namespace crew_test
