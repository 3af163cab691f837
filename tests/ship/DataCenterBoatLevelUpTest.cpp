// The ship's level-up: items before conditions, the condition texts, the switch that lifts the
// conditions, the level change with its rooms, event, save and report, the stage queries, the red-dot
// test, and the top level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShipFixture.h"
#include "data/ConfigNeighbours.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/Register.h"
#include "progression/FunctionManager.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = tv::EBoatLevelUpResult;

// A level-up attempt passes through gates in a fixed order: top level, items, then the shipyard's
// and the captain's level; the result names the gate that stopped it. The fixture starts with a
// new ship, a shipyard of 3 and a captain of 8, and the tests move one of these at a time. Success
// is read from the items left, the rooms, the events, the save and the SDK report, a refusal from
// their staying unchanged.
class DataCenterBoatLevelUpTest : public ShipTest {
 protected:
  DataCenterBoatLevelUpTest() {
    OwnAndLoad({});
    Dock(3);
    data.user().m_iLevel = 8;
  }
  // The port's shipyard at that level; 0: none.
  void Dock(int32_t level) {
    // The row is captured by value in the service's function, so it lives as long as that
    // function, and another call to Dock() replaces both. At level 0 the row stays null, the
    // answer for a port without a shipyard.
    std::shared_ptr<tv::ConfigPortBuilding> row;
    if (level > 0) {
      row = std::make_shared<tv::ConfigPortBuilding>();
      row->type = static_cast<int32_t>(tv::EPortBuilding::Shipyard);
      row->level = level;
    }
    runtime().Service<tv::ConfigNeighbours>().portBuilding = [row](tv::EPortBuilding type) {
      return type == tv::EPortBuilding::Shipyard ? row : nullptr;
    };
  }
  int32_t Items() { return data.props().GetPropCount(10); }
  std::vector<std::string> Tracks() {
    std::vector<std::string> tracks;
    for (const engine::SdkCall& call : sdk_->Calls())
      if (call.name == "track") tracks.push_back(call.arguments);
    // Clears calls of other names too, so a later Tracks() sees just what came after this one.
    sdk_->ClearCalls();
    return tracks;
  }
};

TEST_F(DataCenterBoatLevelUpTest, ItemsAreAskedBeforeTheConditionsAndEveryUnmetConditionHasItsLine) {
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);  // "1,5;2,10": a shipyard of 5, a captain of 10
  // Drops the events of the set-up, so that the empty list expected after the refusals speaks for
  // the refusals alone.
  ShipEvents();
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::NoProp) << "short of both: the items";
  crew.Give(10, 5);
  // With both unmet, the query names the shipyard, the first in order, whereas the note lists
  // both.
  EXPECT_EQ(data.boat().IsBoatMatchLevelUpCondtion(), tv::EBoatLevelUpCondition::DockLevel);
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::DockLevel);
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "需要：5级船坞\n需要：10级船长");
  Dock(5);
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::UserLevel);
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "需要：10级船长");
  EXPECT_FALSE(data.boat().CanBoatLevelUp());
  EXPECT_EQ(Items(), 5) << "nothing spent";
  EXPECT_EQ(data.boat().GetBoatLevel(), 2);
  EXPECT_THAT(ShipEvents(), IsEmpty());

  data.user().m_iLevel = 10;
  EXPECT_TRUE(data.boat().CanBoatLevelUp());
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "");
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::Done);
  EXPECT_EQ(Items(), 0);
  EXPECT_EQ(data.boat().GetBoatLevel(), 3);
}

TEST_F(DataCenterBoatLevelUpTest, ALevelUpSpendsMovesTheRoomsAnnouncesSavesAndReports) {
  crew.Give(10, 7);
  sdk_->ClearCalls();
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "") << "condition \"0\"";
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::Done);
  // The step from level 1 costs 5 of the 7 given.
  EXPECT_EQ(Items(), 2);
  EXPECT_EQ(data.boat().GetBoatLevel(), 2);
  EXPECT_EQ(data.boat().GetBoatRoom(1)->level, 2);
  EXPECT_EQ(data.boat().GetBoatRoom(3)->level, 1) << "a room opened";
  // Three seats become five: room 1 gains its second and room 3 opens with one.
  EXPECT_EQ(data.boat().GetMaxRoleCount(), 5);
  EXPECT_THAT(ShipEvents(), ElementsAre("LevelUp"));
  // A second record reads the store, which shows that the level-up saved without a call to Save().
  tv::DataCenterBoat next;
  next.Load();
  EXPECT_EQ(next.GetBoatLevel(), 2);
  EXPECT_THAT(Tracks(), ElementsAre(testing::HasSubstr(R"("name":"BoatLevelUp","properties":{"boat_lv":2)")));
}

TEST_F(DataCenterBoatLevelUpTest, WithTheLimitOffTheConditionsAreMetAndTheItemsStillSpent) {
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::OpenBoatLimit, false);
  // Shipyard 3 and captain 8 are still below the 5 and 10 that level 2 asks; the switch alone
  // makes them pass.
  EXPECT_EQ(data.boat().IsBoatMatchLevelUpCondtion(), tv::EBoatLevelUpCondition::None);
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "");
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::NoProp);
  crew.Give(10, 5);
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::Done);
  EXPECT_EQ(Items(), 0);
}

// The top level has no next row: nothing may be spent there.
TEST_F(DataCenterBoatLevelUpTest, AtTheTopLevelALevelUpSpendsAndChangesNothing) {
  data.boat().SetBoatLevel(6, tv::ERefresh::Yes);
  ShipEvents();
  // Taken after the level was set, so that the refused attempt is the one thing that could move
  // it.
  const int64_t version = SavedVersion();
  crew.Give(10, 5);
  EXPECT_TRUE(data.boat().IsBoatMaxLevel());
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::MaxLevel);
  EXPECT_EQ(static_cast<int32_t>(Result::MaxLevel), -1);
  EXPECT_EQ(Items(), 5);
  EXPECT_EQ(data.boat().GetBoatLevel(), 6);
  EXPECT_THAT(ShipEvents(), IsEmpty());
  EXPECT_EQ(SavedVersion(), version);
  EXPECT_FALSE(data.boat().CanBoatLevelUp()) << "items and conditions would allow it";
}

TEST_F(DataCenterBoatLevelUpTest, TheRedDotAsksTheShipyardFeatureToo) {
  tv::Register<tv::FunctionManager>();
  world.Fill(data.tables->functionList, "function_id\tunlock_condition\tlocked_notice\n12\t24,3\t船坞\n");
  crew.Give(10, 5);
  ASSERT_TRUE(data.boat().CanBoatLevelUp());
  // CanBoatLevelUp() looks at the ship alone; the Ex form also wants function 12 unlocked.
  EXPECT_FALSE(data.boat().CanBoatLevelUpEx()) << "the shipyard upgrade is locked";
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(12);
  EXPECT_TRUE(data.boat().CanBoatLevelUpEx());
}

TEST_F(DataCenterBoatLevelUpTest, ALevelThatStartsAStageChangesTheStageQueriesAtOnce) {
  data.boat().SetBoatLevel(3, tv::ERefresh::Yes);
  EXPECT_EQ(data.boat().GetBoatStage(), 2);
  EXPECT_EQ(data.boat().GetBoatRoomCount(), 7);
  // True at the first level of a stage: 3 opens stage 2, and 4 belongs to the same stage.
  EXPECT_TRUE(data.boat().IsNewStage());
  EXPECT_EQ(data.boat().GetBoxMax(), 30);
  data.boat().SetBoatLevel(4, tv::ERefresh::Yes);
  EXPECT_FALSE(data.boat().IsNewStage());
  ShipEvents();
  data.boat().SetBoatLevel(9, tv::ERefresh::Yes);
  EXPECT_EQ(data.boat().GetBoatLevel(), 4) << "no row: nothing";
  EXPECT_THAT(ShipEvents(), IsEmpty());
}

TEST_F(DataCenterBoatLevelUpTest, WithoutAShipyardItsLevelIsZeroAndThatIsLoggedOnce) {
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);
  Dock(0);
  data.user().m_iLevel = 10;
  // Items and captain suffice, so the shipyard is the one gate left to refuse.
  crew.Give(10, 5);
  log().Clear();
  EXPECT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::DockLevel);
  EXPECT_EQ(data.boat().GetBoatLevelUpNote(), "需要：5级船坞");
  // The attempt and the note both ask for the shipyard's level, yet one line is logged.
  EXPECT_THAT(log().Texts(engine::LogLevel::Warning),
              ElementsAre("the port has no shipyard: its level counts as 0"));
}

}  // namespace
}  // namespace ship_test
