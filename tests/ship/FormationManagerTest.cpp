// The formation module's bond-skill notices after seat changes (one toast per skill the change switched
// on, the partner's included, nothing for a swap or a skill switched off), its single subscription, and
// the formation handlers' candidates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/BaseRole.h"
#include "ship/BoatFormationHandler.h"
#include "ship/DataCenterBoat.h"
#include "ship/FormationManager.h"
#include "ship/RegisterTypes.h"
#include "tests/crew/CrewParts.h"
#include "ui/UILitAlertWindow.h"

namespace crew_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the list, so the ElementsAre checks below pin the order of the candidates as
// well as their ids. Each pointer must be non-null.
std::vector<int32_t> Ids(const std::vector<tv::BaseRole*>& roles) {
  std::vector<int32_t> ids;
  for (const tv::BaseRole* role : roles) ids.push_back(role->Id);
  return ids;
}

// The members are built in the order declared and before the constructor body runs, so the skill
// and crew rows filled there replace those the crew and crew screen parts put in. SetUp then owns
// all five members before the ship loads, which leaves each test to do only the seating.
class FormationManagerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  FormationManagerTest() {
    tv::ship::RegisterTypes();
    // 10001's bond needs 10002 and 10003 aboard; 10004 and 10005 each need the other.
    world.Fill(data.tables->skillList,
               data_test::Table({"skillId\tskillName\tskillType\tmaxLevel\tcondition",
                                 "1003\t羁绊\t2\t3\t1;10002,10003", "2101\t同舟\t2\t3\t1;10005",
                                 "2102\t共济\t2\t3\t1;10004"}));
    // 10002 and 10003 have an empty listSkill, so the trio can announce only 10001's skill 1003,
    // while the pair 10004 and 10005 announces two, 2101 and 2102.
    world.Fill(
        data.tables->roleList,
        data_test::Table({"roleId\troleName\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality",
                          "10001\ta\t50\t50\t1003\t4", "10002\tb\t40\t40\t\t3", "10003\tc\t30\t30\t\t3",
                          "10004\td\t20\t20\t2101\t2", "10005\te\t10\t10\t2102\t2"}));
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    for (const int32_t roleId : {10001, 10002, 10003, 10004, 10005}) crew.Own(roleId);
    data.boat().Load();
    manager().Init();
  }
  tv::FormationManager& manager() { return *tv::FrameworkEntry::GetModule<tv::FormationManager>(); }
  // Delivers the seat changes, lets every toast start, and gives the toasts shown (title:text).
  std::vector<std::string> Toasts() {
    // Seat changes are queued as events; until this update delivers them the module has not
    // reacted and no toast exists.
    tv::FrameworkEntry::Update(0, 0);
    Frames(12);
    std::vector<std::string> out;
    if (auto* toasts = tv::UI::instance->FindWindow<tv::UILitAlertWindow>())
      for (const auto& item : toasts->listItemPool)
        if (item && item->isUse) out.push_back(item->txtTitle->GetText() + ":" + item->txtTip->GetText());
    // The texts are read before this wait. Without it, items still in use would be counted again
    // by the next call, and a later IsEmpty check would fail on old toasts.
    Frames(20);  // every toast over
    return out;
  }
  // The id must be one owned in SetUp, since the looked-up member is dereferenced unchecked.
  void Sit(int32_t roleId) {
    data.boat().AddRole(*data.roster().GetRoleById(roleId), tv::ESeatFormation::Inside);
  }
};

TEST_F(FormationManagerTest, ASeatThatCompletesAPairAnnouncesBothSkillsWithTheirOwnersLevels) {
  // Only 10005's skill is raised, so Lv.1 beside Lv.2 below shows that each toast takes the level
  // from the skill's own owner, not from the member just seated.
  data.roster().GetRoleById(10005)->dicSkillLevel[2102] = 2;
  Sit(10004);
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_TRUE(tv::UI::instance->FindWindow<tv::UILitAlertWindow>()->IsVisible())
      << "shown for an empty list too";
  Sit(10005);
  EXPECT_THAT(Toasts(), ElementsAre("提示:激活技能:同舟 Lv.1", "提示:激活技能:共济 Lv.2"));

  data.boat().RemoveRole(10004);
  EXPECT_THAT(Toasts(), IsEmpty()) << "a skill switched off is not announced";
  tv::DataBoatRoom& room = *data.boat().GetBoatRoom(1);  // holds 10005 at position 0
  data.boat().AddRoleToRoom(room, 10002);
  // The result is dropped on purpose: this delivers the event of seating 10002, so the next check
  // sees the swap alone.
  Toasts();
  room.ChangeRolePos(0, 1);
  EXPECT_THAT(Toasts(), IsEmpty()) << "a swap keeps the same crew";
}

TEST_F(FormationManagerTest, AQuickFillSeatingOneByOneAnnouncesASkillOnceWhenItsThirdMemberSits) {
  // The skill's owner 10001 comes last, so 1003 can switch on only at the third seat.
  data.boat().QuickAddRole({10002, 10003, 10001});
  EXPECT_THAT(Toasts(),
              ElementsAre("提示:激活技能:羁绊 Lv.1", "提示:激活技能:同舟 Lv.1", "提示:激活技能:共济 Lv.1"))
      << "the pair is seated by the fill after the given crew";
}

TEST_F(FormationManagerTest, InitListensOnceAndShutdownStopsListening) {
  // SetUp has already called Init, so this is the second call; a second handler would give four
  // toasts for the pair instead of two.
  manager().Init();
  Sit(10004);
  Sit(10005);
  EXPECT_EQ(Toasts().size(), 2u) << "one handler however often Init ran";
  manager().Shutdown();
  // The pair must leave first: with both skills still on, seating them again would switch nothing
  // on and the empty list would prove nothing.
  data.boat().ClearAllRole();
  data.boat().RefreshBoatRoom();
  Sit(10004);
  Sit(10005);
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(FormationManagerTest, TheMainHandlerOffersTheFreeCrewUpToTheSeatsAndTheDungeonOneAllButItsOwn) {
  world.Fill(data.tables->boatList, data_test::Table({"boatLevel\troomLevel", "1\t1,1"}));  // three seats
  data.roster().GetRoleById(10005)->roleState.AddRoleState(tv::ERoleState::dungeonFormation);
  Sit(10002);
  const tv::DataCenterBoat& ship = data.boat();
  // Of the five owned, 10002 is seated and 10005 is in the dungeon formation, which leaves three,
  // as many as the seats.
  EXPECT_THAT(Ids(ship.GetFormationHandler()->GetFormationableRoles()), ElementsAre(10001, 10003, 10004));
  const auto dungeon = ship.dicFormationHandler.at(tv::EFormationType::dungeon);
  // 10002 is offered here although seated on the ship; only 10005, already in this formation, is
  // left out.
  EXPECT_THAT(Ids(dungeon->GetFormationableRoles()), ElementsAre(10001, 10002, 10003, 10004));
  EXPECT_FALSE(ship.dicFormationHandler.contains(tv::EFormationType::role));
}

}  // namespace
}  // namespace crew_test
