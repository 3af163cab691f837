// The crew assignment window's header for a port building: its texts, its slots up to the next seat
// increase, and what a crew member dropped on a slot does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crew/BaseRole.h"
#include "framework/Util.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "tests/port/PortScreensFixture.h"
#include "ui/UIAlertWindow.h"

namespace port_test {
namespace {

using tv::EPortBuilding;
using tv::ERoleState;

using UIPortBuildingDispatchTest = PortScreensTest;

// Each shown slot: "role", "add" or its unlock text.
std::vector<std::string> Slots(const tv::UIPortBuildingDispatchTopPanel& header) {
  // Hidden cells are skipped, so the length of the result is the number of shown slots, not the
  // size of m_listRoleItems.
  std::vector<std::string> out;
  for (const auto& cell : header.m_listRoleItems) {
    if (!Shown(cell)) continue;
    // The panels are tested in order: a crew member first, then the add sign, and a shown cell
    // with neither panel gives its unlock text.
    out.push_back(Shown(cell->panelRole)  ? "role"
                  : Shown(cell->panelAdd) ? "add"
                                          : TextOf(cell->txtUnlockTips));
  }
  return out;
}

// One header is refreshed through the bakery's level 1 row, then rows 403 and 404. The list grows
// from three slots to four because the header shows open seats plus the locked ones the next
// increase would open.
TEST_F(UIPortBuildingDispatchTest, TheHeaderShowsTheSeatsUpToTheNextIncreaseWhoseLevelTheLockedOnesName) {
  crew.Own(10001);  // tags 5 and 6
  crew.Own(10004);  // tag 6
  tv::UIPortBuildingDispatchTopPanel& header = Header(EPortBuilding::Bakery);
  EXPECT_EQ(header.maxRoleCount, 3) << "one seat now, three from level 3";
  // One open seat at level 1 and three from level 3 leave 3 - 1 = 2 locked slots, both naming
  // level 3.
  EXPECT_EQ(Slots(header), (std::vector<std::string>{"add", "面包房3级解锁", "面包房3级解锁"}));
  EXPECT_EQ(TextOf(header.txtBuildingName), "面包房  Lv.1");
  EXPECT_EQ(TextOf(header.txtOutputSpeed), "90/小时");
  EXPECT_EQ(TextOf(header.txtOutputLimit), "100");
  EXPECT_EQ(header.txtOutputSpeed->GetColor(), tv::Util::HexToColor("CD8F63"));
  EXPECT_EQ(TextOf(header.txtConditon), "厨艺，5级以上（0 / 1）");

  // The model changes first and the header is refreshed after it; the texts are read only then.
  // The added member lifts the speed from 90 to 150 an hour, and the raised speed takes another
  // colour.
  Building(EPortBuilding::Bakery).AddRole(Member(10004), true);
  header.RefreshShow();
  EXPECT_EQ(Slots(header), (std::vector<std::string>{"role", "面包房3级解锁", "面包房3级解锁"}));
  EXPECT_EQ(TextOf(header.txtOutputSpeed), "150/小时");
  EXPECT_EQ(header.txtOutputSpeed->GetColor(), tv::Util::HexToColor("3CF140"));

  // Replacing the row stands for an upgrade without its cost or build time. The role list is
  // untouched, so the member keeps the first slot, two of the three seats are empty and the fourth
  // names level 4.
  Building(EPortBuilding::Bakery).m_config = data.tables->portBuildingList.GetConfig(403);
  header.RefreshShow();
  EXPECT_EQ(Slots(header), (std::vector<std::string>{"role", "add", "add", "面包房4级解锁"}));
  // Row 404 opens the fourth seat and no locked slot follows it; cells past the fourth stay in the
  // list but are hidden.
  Building(EPortBuilding::Bakery).m_config = data.tables->portBuildingList.GetConfig(404);
  header.RefreshShow();
  EXPECT_EQ(Slots(header), (std::vector<std::string>{"role", "add", "add", "add"})) << "the surplus hidden";
}

TEST_F(UIPortBuildingDispatchTest, TheEffectTextJoinsItsRowsWithTheEffectWordsOfBattle) {
  tv::ConfigPortBuilding row;
  // The first number picks the kind of effect. For kinds 1 and 2 the second number is the amount;
  // for kind 3 the second picks the battle effect's word and the third is the amount, so {3, 8,
  // 100} ends in +100. The {4, 2} row adds no text, not even a separator.
  row.activeEffect = std::vector<tv::IntArray>{std::vector<int32_t>{1, 1}, std::vector<int32_t>{2, 3},
                                               std::vector<int32_t>{3, 8, 100}, std::vector<int32_t>{4, 2}};
  EXPECT_EQ(tv::UIPortBuildingDispatchTopPanel::EffectText(row), "生产效率+1;存储容量+3;战斗中增伤+100;");
  row.activeEffect = std::nullopt;
  EXPECT_EQ(tv::UIPortBuildingDispatchTopPanel::EffectText(row), "");
}

TEST_F(UIPortBuildingDispatchTest, AChainThatLoopsOrNamesAMissingRowEndsTheSeatWalkWithALogLine) {
  crew.Own(10001);  // tags 5 and 6
  crew.Own(10004);  // tag 6
  for (const int32_t type : {8, 9}) {
    SCOPED_TRACE(type);
    // Cleared for each type, so that the log line found below comes from this round's walk.
    log().Clear();
    tv::PortBuilding& building = *port().m_buildingDic.at(type);
    EXPECT_EQ(building.GetNextRoleMaxConfig(), nullptr);
    EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, type == 8 ? "801" : "999"));
    // The header must cope with a null next row: it falls back to the one seat of the current row,
    // and a slot then reports unlock level 0.
    auto& header = Window<tv::UIFormationRoomWindow>().uIPortBuildingDispatchTopPanel;
    header->ShowPanel(port().m_buildingDic.at(type));
    header->RefreshShow();
    EXPECT_EQ(header->maxRoleCount, 1);
    EXPECT_EQ(header->m_listRoleItems.front()->GetUnlockLevel(), 0);
  }
}

TEST_F(UIPortBuildingDispatchTest, ADroppedCrewMemberIsDispatchedByItsStateAndAMemberHereStays) {
  crew.Own(10001);  // tags 5 and 6
  crew.Own(10004);  // tag 6
  tv::UIPortBuildingDispatchTopPanel& header = Header(EPortBuilding::Bakery);
  tv::UIPortBuildingDispathRole& seat = *header.m_listRoleItems[0];
  tv::PortBuilding& bakery = Building(EPortBuilding::Bakery);

  // The seat on the ship and the formation state are set separately. The state decides which
  // question the drop asks; the ship's seat is what the confirm has to clear.
  crew.Seat({10004});
  Member(10004).roleState.SetRoleState(ERoleState::formation);
  seat.OnClickItem(10004);
  EXPECT_TRUE(bakery.roleList.empty()) << "a seated member waits for the confirm";
  EXPECT_EQ(Alert(), "当前角色在编队中,是否派遣到港口？");
  world.Frames(10);
  tv::UI::instance->FindWindow<tv::UIAlertWindow>()->OnClickConfirm();
  world.Frames(10);
  EXPECT_EQ(bakery.roleList, std::vector<int32_t>{10004});
  // The ids are kept in a local copy, so begin and end belong to the same vector.
  const std::vector<int32_t> seated = data.boat().GetAllRoleIds();
  EXPECT_EQ(std::find(seated.begin(), seated.end(), 10004), seated.end()) << "no longer on the ship";

  // Three drops that must leave the list as it is: the member already seated here, another member
  // while the only seat is taken, and the second slot, which is locked at level 1.
  seat.OnClickItem(10004);
  EXPECT_EQ(bakery.roleList, std::vector<int32_t>{10004}) << "already here";
  seat.OnClickItem(10001);
  EXPECT_EQ(bakery.roleList, std::vector<int32_t>{10004}) << "the bakery is full";
  header.m_listRoleItems[1]->OnClickItem(10001);
  EXPECT_EQ(bakery.roleList, std::vector<int32_t>{10004}) << "a locked seat";
}

TEST_F(UIPortBuildingDispatchTest, AMemberLevyingIsToldSoAndOneAtAnotherBuildingMovesAfterAConfirm) {
  crew.Own(10001);  // tags 5 and 6
  crew.Own(10004);  // tag 6
  tv::UIPortBuildingDispatchTopPanel& header = Header(EPortBuilding::Bakery);
  tv::UIPortBuildingDispathRole& seat = *header.m_listRoleItems[0];
  // A levying member gets a notice only. Confirming it closes the alert and moves nobody.
  Member(10001).roleState.SetRoleState(ERoleState::levy);
  seat.OnClickItem(10001);
  EXPECT_EQ(Alert(), "当前角色出海征收中，需要等到角色回来以后可以派遣。");
  EXPECT_TRUE(Building(EPortBuilding::Bakery).roleList.empty());
  tv::UI::instance->FindWindow<tv::UIAlertWindow>()->OnClickConfirm();
  world.Frames(10);

  // Freed before the bank takes the member, so that the next drop no longer meets the levy notice
  // but the question about moving.
  Member(10001).roleState.SetRoleState(ERoleState::free);
  Building(EPortBuilding::Bank).AddRole(Member(10001), true);
  seat.OnClickItem(10001);
  EXPECT_TRUE(Building(EPortBuilding::Bakery).roleList.empty());
  EXPECT_EQ(Alert(), "当前角色在港口中待命，是否移动到当前编队中？");
  world.Frames(10);
  tv::UI::instance->FindWindow<tv::UIAlertWindow>()->OnClickConfirm();
  world.Frames(10);
  // Both lists are checked, since a move has to take the member out of the old building as well as
  // add it to the new one.
  EXPECT_TRUE(Building(EPortBuilding::Bank).roleList.empty());
  EXPECT_EQ(Building(EPortBuilding::Bakery).roleList, std::vector<int32_t>{10001});
}

}  // namespace
}  // namespace port_test
