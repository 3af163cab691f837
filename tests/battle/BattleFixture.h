#pragma once
// The fixture of the suite BattleTest, whose tests live in BattleTest.cpp and FighterTest.cpp: the battle
// world (BattleParts.h).
#include <gtest/gtest.h>

#include "tests/battle/BattleParts.h"

namespace battle_test {

class BattleTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  Battle& battle = AddBattle(world);
};

}  // namespace battle_test
