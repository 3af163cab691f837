#pragma once
// The former battle-flow fixture over its parts (BattleParts.h), for the adventure tests that still derive
// from BattleFlowTest instead of composing their world (tests/data/PersistenceFixture.h says why): the crew
// names and the flow names those tests use. New tests compose parts.
#include <gtest/gtest.h>

#include <functional>

#include "tests/battle/BattleParts.h"
#include "tests/crew/CrewFixture.h"

namespace battle_test {

class BattleFlowNames {
 protected:
  explicit BattleFlowNames(TestWorld& world) : flow_(AddBattleFlow(world)), world_(world) {}

  tv::UI& ui() { return flow_.ui(); }
  tv::UIBattleLoadWindow* LoadWindow() { return flow_.LoadWindow(); }
  bool RunUntil(const std::function<bool()>& condition, int limit = 2000, double seconds = 0.05) {
    return world_.RunUntil(condition, limit, seconds);
  }

  BattleFlow& flow_;

 private:
  TestWorld& world_;
};

class BattleFlowTest : public data_test::LegacyWorldTest,
                       protected data_test::SavesNames,
                       protected data_test::PlayerDataNames,
                       protected crew_test::CrewNames,
                       protected BattleFlowNames {
 protected:
  BattleFlowTest() : SavesNames(world), PlayerDataNames(world), CrewNames(world), BattleFlowNames(world) {}
};

}  // namespace battle_test
