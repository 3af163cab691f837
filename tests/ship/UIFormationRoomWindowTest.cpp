// The crew assignment window on its shipped template: opening for a room or a building, the filters and
// sorts, the taps of crew cells and seats with their confirmations, drags, the quick fill, and the room
// header's power handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomWindowFixture.h"
#include "data/MulLoader.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "framework/Util.h"
#include "port/PortBuilding.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/BoatRoleDragHandler.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIFormationRoleDrag.h"
#include "ship/UIFormationRoomRoles.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UIRoomAttributeItem.h"
#include "tests/support/TemplateReferenceSupport.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using Ids = std::vector<int32_t>;
using tv::ERoleState;

TEST_F(RoomWindowTest, TheShippedTemplateLoadsBindsEveryReferenceAndOrdersSeatsAndSorts) {
  // The class list spans the nested parts of the window, from the header and its seats to the drag
  // image, so a reference lost in one of them fails here and not in a later test.
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UIFormationRoomWindow",
      {"UIFormationRoomWindow", "UIFormationRoomTopPanel", "UIFormationRoomRoles", "UIFormationRoomRoleItem",
       "UIFormationRoleDrag", "UIRoomAttributeItem", "UIFormationRoleItem", "UIPortBuildingDispatchTopPanel",
       "BoatRoleDragHandler", "UIRoleTagPanel"});
  tv::UIFormationRoomWindow& window = Window();
  const auto& seats = window.uiFormationRoomTopPanel->uIFormationRoomRoles->uIFormationRoomRoleItems;
  ASSERT_EQ(seats.size(), 3u);
  // The position a seat reports decides where its taps and drops go in the room, so the list must
  // run in position order.
  for (size_t k = 0; k < seats.size(); ++k) EXPECT_EQ(seats[k]->roomPos, static_cast<int32_t>(k));
  // The drop-down's index is cast straight to and from ERoleSortType, so the labels must stand in
  // the order of the enum. A swapped label would sort by something other than it says.
  std::vector<std::string> labels;
  for (const auto& option : window.dropDown->Options()) labels.push_back(option.text);
  EXPECT_THAT(labels, ElementsAre("战力", "品质", "等级", "星级")) << "in ERoleSortType order";
  EXPECT_FALSE(window.IsEscClose);
}

TEST_F(RoomWindowTest, ARoomOpensSortedByPowerAndABuildingByLevelWithItsMatchingCrewFirst) {
  Start({10001, 10002, 10003, 10004, 10005, 10006});
  // The levels are raised before the opening and pull against the power order: 10002 and 10005 are
  // the weakest two of the six by power, yet lead by level.
  Member(10005).roleLevel = 5;
  Member(10002).roleLevel = 3;
  tv::UIFormationRoomWindow& window = OpenRoom(1);
  EXPECT_EQ(window.dropDown->Value(), 0);
  EXPECT_EQ(Cells(), (Ids{10001, 10006, 10003, 10004, 10005, 10002})) << "power, descending";
  // Room 1 asks tag 5; the mean power of the six is 825.
  EXPECT_TRUE(Cell(10001).recommend->IsActiveSelf());
  EXPECT_TRUE(Cell(10006).recommend->IsActiveSelf());
  EXPECT_FALSE(Cell(10002).recommend->IsActiveSelf()) << "below the mean power";
  EXPECT_FALSE(Cell(10003).recommend->IsActiveSelf()) << "without the room's tag";
  EXPECT_TRUE(window.uiFormationRoomTopPanel->GetObject().IsActiveSelf());
  EXPECT_FALSE(window.uIPortBuildingDispatchTopPanel->GetObject().IsActiveSelf());

  OpenBuilding(tv::EPortBuilding::Bank);
  EXPECT_EQ(window.dropDown->Value(), 2);
  EXPECT_EQ(window.mRoleSortType, tv::ERoleSortType::Level);
  // The tag outranks the level: 10002 at level 3 stands before 10005 at level 5, which lacks tag
  // 5. Within the tag 10001 and 10006 tie on level and fall back to power, as 10003 and 10004 do
  // in the second part.
  EXPECT_EQ(Cells(), (Ids{10002, 10001, 10006, 10005, 10003, 10004}))
      << "the bank's tag 5 first, each part by level, then power";
  EXPECT_FALSE(window.uiFormationRoomTopPanel->GetObject().IsActiveSelf());
  EXPECT_TRUE(window.uIPortBuildingDispatchTopPanel->GetObject().IsActiveSelf());

  // The filter is changed before the room is opened again, to show that an opening resets both the
  // filter and the sort by level that the building brought.
  window.OnClickAvailable();
  OpenRoom(1);
  EXPECT_EQ(window.selectType, tv::UIFormationRoomWindow::kSelectAll) << "every opening shows all again";
  EXPECT_EQ(Cells(), (Ids{10001, 10006, 10003, 10004, 10005, 10002}));
}

// The taps of a crew cell for a room, in the order the states are tested; the cue follows every tap.
TEST_F(RoomWindowTest, TappingACrewCellForARoomFollowsTheMembersState) {
  // setUp puts the member into its state, dialog is the question expected after the tap and
  // confirm the answer given to it. room, other and inBank say where the members are afterwards.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t roleId;
    std::string dialog;  // "" none
    bool confirm;
    Ids room;   // list position 1 after the tap (and the answer)
    Ids other;  // list position 2
    bool inBank;
  };
  // The levy row answers yes although nothing may follow: its message has no action behind it, so
  // both rooms stay empty. The two questions that can move someone appear twice, once per answer,
  // and a cancel must leave the member exactly where it was.
  const std::vector<Case> cases = {
      {"seated here: out",
       [this] { data.boat().AddToRoom(*Room(1), 0, 10003); },
       10003,
       "",
       false,
       {},
       {},
       false},
      {"free: the first free position",
       [this] { data.boat().AddToRoom(*Room(1), 0, 10001); },
       10003,
       "",
       false,
       {10001, 10003},
       {},
       false},
      {"levy: the message only",
       [this] { SetState(10003, ERoleState::levy); },
       10003,
       "当前角色出海征收中,需要等到角色回来以后可以派遣。",
       true,
       {},
       {},
       false},
      {"seated elsewhere, confirmed: moved",
       [this] { data.boat().AddToRoom(*Room(2), 0, 10003); },
       10003,
       "当前角色在其他房间编队中,是否移动到当前房间？",
       true,
       {10003},
       {},
       false},
      {"seated elsewhere, cancelled",
       [this] { data.boat().AddToRoom(*Room(2), 0, 10003); },
       10003,
       "当前角色在其他房间编队中,是否移动到当前房间？",
       false,
       {},
       {10003},
       false},
      {"at the port, confirmed: recalled and seated",
       [this] { Building(tv::EPortBuilding::Bank)->AddRole(Member(10001), true); },
       10001,
       "当前角色在港口中待命，是否移动到当前编队中？",
       true,
       {10001},
       {},
       false},
      {"at the port, cancelled",
       [this] { Building(tv::EPortBuilding::Bank)->AddRole(Member(10001), true); },
       10001,
       "当前角色在港口中待命，是否移动到当前编队中？",
       false,
       {},
       {},
       true},
  };
  Start({10001, 10002, 10003, 10004, 10005, 10006});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setup and the opening go in as functions, to be run by TapCell in their turn. One cue is
    // expected whatever became of the tap.
    EXPECT_THAT(TapCell(
                    c.setUp, [this] { OpenRoom(1); }, c.roleId, c.dialog, c.confirm),
                ElementsAre("ui_team_up"));
    EXPECT_EQ(Room(1)->GetRoleIds(), c.room);
    EXPECT_EQ(Room(2)->GetRoleIds(), c.other);
    // Proves the recall: a member moved from the bank to the room must not stay listed in both.
    EXPECT_EQ(Building(tv::EPortBuilding::Bank)->HaveRole(Member(10001)), c.inBank);
    // The window is closed, with frames for its hiding, before the next case opens it again.
    Window().Hide();
    Frames(5);
  }
}

TEST_F(RoomWindowTest, TappingACrewCellForAFullRoomOnlyLogsAndStillPlaysTheCue) {
  Start({10001, 10002});
  // The room at position 4 has a single open seat here, so one member fills it.
  data.boat().AddToRoom(*Room(4), 0, 10001);
  ShipEvents();
  OpenRoom(4);
  // Cues() hands out the cues gathered so far and empties the list. Called for that effect alone,
  // it keeps the opening's sounds out of the check below.
  Cues();
  log().Clear();
  Cell(10002).OnClickItem();
  EXPECT_THAT(Cues(), ElementsAre("ui_team_up"));
  EXPECT_EQ(Dialog(), "");
  // Exactly one entry, since the log was cleared just before the tap. The full room is told to the
  // log and not to the player, hence no dialog either.
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_EQ(log().Entries()[0].text, "当前房间已满");
  EXPECT_EQ(Room(4)->GetRoleIds(), Ids{10001});
}

// The taps of a crew cell for the bank (two seats, tag 5), in the order the states are tested.
TEST_F(RoomWindowTest, TappingACrewCellForABuildingFollowsTheMembersState) {
  // bank, bakery and ship are the complete lists after the tap, so a member that turns up in two
  // places, or in none, fails the case. The cues differ by case here, unlike for a room.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t roleId;
    std::string dialog;
    bool confirm;
    Ids bank;
    Ids bakery;
    Ids ship;
    std::vector<std::string> cues;
  };
  // Dispatches a member to the bank. The cases below copy this lambda into their setups, which is
  // why it captures the fixture and not a building.
  const auto bank = [this](int32_t roleId) {
    Building(tv::EPortBuilding::Bank)->AddRole(Member(roleId), true);
  };
  const std::vector<std::string> up = {"ui_team_up"};
  // 10001, 10002 and 10006 carry the bank's tag 5. The full case seats 10002 and 10006, so the tap
  // of 10001 changes nothing but still sounds; 10003 lacks the tag and is turned away without even
  // the cue.
  const std::vector<Case> cases = {
      {"dispatched here: recalled", [bank] { bank(10002); }, 10002, "", false, {}, {}, {}, up},
      {"full: nothing",
       [bank] {
         bank(10002);
         bank(10006);
       },
       10001,
       "",
       false,
       {10002, 10006},
       {},
       {},
       up},
      {"free: dispatched", [] {}, 10001, "", false, {10001}, {}, {}, up},
      {"levy: the message only",
       [this] { SetState(10001, ERoleState::levy); },
       10001,
       "当前角色出海征收中，需要等到角色回来以后可以派遣。",
       true,
       {},
       {},
       {},
       up},
      {"seated, confirmed: unseated and dispatched",
       [this] { data.boat().AddToRoom(*Room(1), 0, 10001); },
       10001,
       "当前角色在编队中,是否派遣到港口？",
       true,
       {10001},
       {},
       {},
       up},
      {"seated, cancelled",
       [this] { data.boat().AddToRoom(*Room(1), 0, 10001); },
       10001,
       "当前角色在编队中,是否派遣到港口？",
       false,
       {},
       {},
       {10001},
       up},
      {"in the bakery, confirmed: moved here",
       [this] { Building(tv::EPortBuilding::Bakery)->AddRole(Member(10006), true); },
       10006,
       "当前角色在港口中待命，是否移动到当前编队中？",
       true,
       {10006},
       {},
       {},
       up},
      {"not of the bank's tag: nothing, no cue", [] {}, 10003, "", false, {}, {}, {}, {}},
  };
  Start({10001, 10002, 10003, 10004, 10005, 10006});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TapCell(
                  c.setUp, [this] { OpenBuilding(tv::EPortBuilding::Bank); }, c.roleId, c.dialog, c.confirm),
              c.cues);
    EXPECT_EQ(Building(tv::EPortBuilding::Bank)->roleList, c.bank);
    EXPECT_EQ(Building(tv::EPortBuilding::Bakery)->roleList, c.bakery);
    // Covers the whole ship and not one room, so an empty list proves that the member was unseated
    // before it was dispatched.
    EXPECT_EQ(data.boat().GetAllRoleIds(), c.ship);
    Window().Hide();
    Frames(5);
  }
}

TEST_F(RoomWindowTest, AvailableReloadsOnEveryChangeWhileAllKeepsItsCrewAndShowsTheirState) {
  Start({10001, 10002, 10003});
  tv::UIFormationRoomWindow& window = OpenRoom(1);
  window.OnClickAvailable();
  // With no one seated yet, the free crew are the same three members, in power order.
  EXPECT_EQ(Cells(), (Ids{10001, 10003, 10002}));
  EXPECT_TRUE(window.availableSelect->IsActiveSelf());
  EXPECT_FALSE(window.allSelect->IsActiveSelf());
  EXPECT_EQ(window.txtAvailable->GetColor(), tv::Util::HexToColor("6D2D0D"));
  // The tap seats 10003 in the record at once, but the list is rebuilt by the change event, which
  // is still queued.
  Cell(10003).OnClickItem();
  EXPECT_EQ(Cells(), (Ids{10001, 10003, 10002})) << "until the change event arrives";
  ShipEvents();
  EXPECT_EQ(Cells(), (Ids{10001, 10002})) << "reloaded from the free crew";

  window.OnClickAll();
  EXPECT_EQ(window.txtAll->GetColor(), tv::Util::HexToColor("6D2D0D"));
  EXPECT_EQ(window.txtAvailable->GetColor(), tv::Util::HexToColor("3B1A0C"));
  // A new member joins while the list shows all. The seat change that follows refreshes the cells
  // in place and does not read the crew again, so 10004 stays out.
  crew.Own(10004);
  Cell(10001).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Cells(), (Ids{10001, 10003, 10002})) << "all keeps its set: the new 10004 waits for a reload";
  tv::UIFormationRoleItem& seated = Cell(10001);
  // The same refresh marks the seated member: selected, with the label picture for the crew
  // aboard.
  EXPECT_TRUE(seated.panelSelect->IsActiveSelf());
  EXPECT_EQ(SpriteOf(seated.imgState), "universal_img_label02");
  EXPECT_FALSE(Cell(10002).panelSelect->IsActiveSelf());

  // The enum value serves as the drop-down index. Changing it re-sorts the members already listed,
  // and 10004 is still not among them.
  window.dropDown->SetValue(static_cast<int32_t>(tv::ERoleSortType::Quality));
  EXPECT_EQ(Cells(), (Ids{10001, 10002, 10003})) << "re-sorted by quality 5, 4, 3";
}

TEST_F(RoomWindowTest, ABuildingGreysTheCrewWithoutItsTagAndItsAvailableFilterAsksTheHeader) {
  Start({10001, 10002, 10003, 10006});
  // 10006 has the bank's tag but works elsewhere. That tells the two reasons for a label apart:
  // wrong tag for 10003, busy in another building for 10006.
  Building(tv::EPortBuilding::Bakery)->AddRole(Member(10006), true);
  ShipEvents();
  tv::UIFormationRoomWindow& window = OpenBuilding(tv::EPortBuilding::Bank);
  tv::UIFormationRoleItem& other = Cell(10003);
  EXPECT_EQ(SpriteOf(other.imgState), "universal_img_label05");
  // The grey look comes from swapping the material, so the image is compared with the cell's own
  // grey material.
  EXPECT_EQ(other.greyImages[0]->GetMaterial(), other.geryMaterial);
  EXPECT_FALSE(Cell(10001).recommend->IsActiveSelf()) << "a building recommends no one";
  EXPECT_EQ(SpriteOf(Cell(10006).imgState), "universal_img_label03");
  window.OnClickAvailable();
  // 10003 drops out for its tag and 10006 because it isn't free, though its tag would fit.
  EXPECT_EQ(Cells(), (Ids{10001, 10002})) << "free crew of tag 5";
  Cell(10002).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Cells(), (Ids{10001})) << "reloaded at the dispatch event";
}

TEST_F(RoomWindowTest, FromABuildingConfirmAndCloseOnlyHideWhileARoomsBackCallbackRunsFirst) {
  Start({10001});
  std::vector<std::string> steps;
  // The callback notes whether the window is still up when it runs, which fixes the order: back
  // action first, hiding second.
  tv::UIFormationRoomWindow& window = OpenRoom(1, [&steps, this] {
    steps.push_back(Window().IsVisible() ? "back while shown" : "back after hiding");
  });
  Cues();
  window.OnClickConfirm();
  EXPECT_THAT(steps, ElementsAre("back while shown"));
  EXPECT_THAT(Cues(), ElementsAre("ui_team_fast"));
  Frames(5);
  EXPECT_FALSE(window.IsVisible());
  // The cell still reaches the record while the window is hidden, so the member is seated. Its
  // look stays as it was, because no handler is left to refresh it.
  Cell(10001).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Room(1)->GetRoleIds(), Ids{10001});
  EXPECT_FALSE(Cell(10001).panelSelect->IsActiveSelf()) << "hidden: the change handlers went with Hide";

  // Both ways out of a building's opening are tried. Either would add a second step if the
  // callback of the room's opening were still held.
  OpenBuilding(tv::EPortBuilding::Bank);
  window.OnClickClose();
  Frames(5);
  EXPECT_FALSE(window.IsVisible());
  OpenBuilding(tv::EPortBuilding::Bank);
  window.OnClickConfirm();
  Frames(5);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_THAT(steps, ElementsAre("back while shown")) << "no callback kept from the room's opening";
}

TEST_F(RoomWindowTest, ASecondQuickFillInTheSameServerSecondOnlyToasts) {
  Start({10001, 10002, 10003});
  // The server clock is pinned, so both fills fall into the same second however long the test
  // takes.
  saves.SetServerTime(5000);
  tv::UIFormationRoomWindow& window = OpenRoom(1);
  Cues();
  window.OnClickQuickFormate();
  EXPECT_EQ(Room(1)->GetRoleIds().size(), 3u);
  EXPECT_THAT(Cues(), ElementsAre("ui_team_fast"));
  // One seat is freed so that the second fill would have something to do. The room staying at two
  // proves the refusal.
  data.boat().RemoveRole(10003);
  window.OnClickQuickFormate();
  EXPECT_EQ(Room(1)->GetRoleIds().size(), 2u);
  EXPECT_THAT(Toasts(), ElementsAre("操作过于频繁，请稍后再试"));
  EXPECT_THAT(Cues(), ElementsAre());

  // A second later the fill works again, this time for the bank. 10001 and 10003 are free now,
  // 10002 still sits in room 1, and of the free two just 10001 has tag 5.
  saves.SetServerTime(5001);
  data.boat().RemoveRole(10001);
  ShipEvents();
  OpenBuilding(tv::EPortBuilding::Bank);
  window.OnClickQuickFormate();
  EXPECT_EQ(Building(tv::EPortBuilding::Bank)->roleList, Ids{10001}) << "the one free member of tag 5";
}

TEST_F(RoomWindowTest, TheCaptainRoomShowsOneSeatAndItsLineAndAnOrdinaryRoomItsRequirementAgain) {
  auto* texts = runtime().CreateObject("MulLoader")->AddComponent<tv::MulLoader>();
  // Names are given for the captain room and room 1 alone, the two whose names are checked here.
  texts->mulDic["captain_room_name"] = "船长室";
  texts->mulDic["boat_room_name1"] = "甲板";
  Start({10001, 10002, 10003});
  tv::UIFormationRoomWindow& window = OpenRoom(0);
  tv::UIFormationRoomTopPanel& header = Header();
  EXPECT_EQ(header.txtRoomName->GetText(), "船长室 Lv.1");
  EXPECT_EQ(header.txtRoleCount->GetText(), "<color=#f5414c>0</color>/1");
  // The captain room's single seat is shown by the middle of the three seat objects, not by the
  // first.
  EXPECT_THAT((std::vector<bool>{Seat(0).GetObject().IsActiveSelf(), Seat(1).GetObject().IsActiveSelf(),
                                 Seat(2).GetObject().IsActiveSelf()}),
              ElementsAre(false, true, false));
  EXPECT_FALSE(header.uiRoomTag->GetObject().IsActiveSelf());
  EXPECT_FALSE(header.uiAttributeTips->IsActiveSelf());
  EXPECT_EQ(header.uIAttributeItem->txtAttribute->GetText(), "在大副舱的船员可以解锁大副技能");
  EXPECT_FALSE(header.btnLeft->GetObject().IsActiveSelf());
  EXPECT_TRUE(header.btnRight->GetObject().IsActiveSelf());

  // Steps from the captain room to list position 1 without a new opening, so what the captain room
  // had switched off must come back on.
  header.OnClickRight();
  EXPECT_EQ(header.m_iIndex, 1);
  EXPECT_EQ(header.txtRoomName->GetText(), "甲板 Lv.3");
  EXPECT_EQ(SpriteOf(header.imgRoomThing), "Boat/Texture/room1_thing.png");
  EXPECT_TRUE(header.uiRoomTag->GetObject().IsActiveSelf());
  EXPECT_TRUE(header.uiAttributeTips->IsActiveSelf());
  EXPECT_EQ(header.uIAttributeItem->txtAttribute->GetText(), "船舱属性: <color=#83827D>血量 + 50</color>");
  // Two conditions, coloured one by one: the room is level 3 where 2 is asked, so the first part
  // is gold; 0 of 2 members have the tag, so the second is grey. The attribute stays grey until
  // both hold.
  EXPECT_EQ(header.txtCondition->GetText(),
            "激活要求: <color=#edaf46>船舱Lv.2</color> <color=#83827D>, 力量 * 2(0/2)</color>");
  // Both members have the tag the room asks for, which takes the count from 0/2 to 2/2 and lights
  // the attribute.
  Cell(10001).OnClickItem();
  Cell(10002).OnClickItem();
  ShipEvents();
  EXPECT_EQ(header.txtCondition->GetText(),
            "激活要求: <color=#edaf46>船舱Lv.2</color> <color=#edaf46>, 力量 * 2(2/2)</color>");
  EXPECT_EQ(header.uIAttributeItem->txtAttribute->GetText(), "船舱属性: <color=#18ff7a>血量 + 50</color>");
  EXPECT_EQ(header.txtRoleCount->GetText(), "<color=#f5414c>2</color>/3");
  EXPECT_TRUE(!Cell(10003).recommend->IsActiveSelf()) << "tag 6 does not suit the room";

  // Sets the list position directly and redraws, a short cut past the rooms between. Room 4 is
  // level 1, below the level 2 it asks, so now both parts are grey.
  header.m_iIndex = 4;
  window.RefreshShow();
  EXPECT_EQ(header.txtCondition->GetText(),
            "激活要求: <color=#83827D>船舱Lv.2</color> <color=#83827D>, 敏捷 * 2(0/2)</color>")
      << "a room at level 1";
}

TEST_F(RoomWindowTest, BrowsingPastTheUnlockedRoomsShowsLockedSeatsWithTheirShipLevels) {
  Start({10001});
  tv::UIFormationRoomWindow& window = OpenRoom(6);
  tv::UIFormationRoomTopPanel& header = Header();
  // Position 6 is the last unlocked room here; the header lets the player browse on into locked
  // ones, which read as level 0.
  header.OnClickRight();
  EXPECT_EQ(header.m_iIndex, 7);
  EXPECT_TRUE(header.txtRoomName->GetText().ends_with(" Lv.0"));
  ASSERT_TRUE(Seat(0).GetObject().IsActiveSelf() && Seat(2).GetObject().IsActiveSelf());
  EXPECT_TRUE(Seat(0).panelUnlockTips->IsActiveSelf());
  // The seats of one room open at different ship levels, and each tip names its own: 5 for the
  // first, 6 for the third.
  EXPECT_EQ(Seat(0).txtUnlockTips->GetText(), "船只等级5");
  EXPECT_EQ(Seat(2).txtUnlockTips->GetText(), "船只等级6");
  log().Clear();
  // A locked room has no open seat to offer, so the tap ends in the same log line as for a full
  // room.
  Cell(10001).OnClickItem();
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_EQ(log().Entries()[0].text, "当前房间已满");
  // Three more steps from position 7 go to 8 and 9 and then nowhere: 9 is the last position, and
  // there the right arrow is hidden.
  header.OnClickRight();
  header.OnClickRight();
  header.OnClickRight();
  EXPECT_EQ(header.m_iIndex, 9);
  EXPECT_FALSE(header.btnRight->GetObject().IsActiveSelf());
  // Browsing leaves the crew list alone: one member, still one cell.
  EXPECT_EQ(window.m_listRoleItems.size(), 1u);
}

TEST_F(RoomWindowTest, ASeatsAddSignFigureTapAndDropsFollowTheirRules) {
  Start({10001, 10002, 10003, 10006});
  OpenRoom(2);  // level 2: positions 0 and 1 open, 2 locked
  // The sign fills its own position 1 although position 0 is free too. Seats(2) lists the room by
  // position with 0 for an empty one, which makes the difference visible.
  Seat(1).OnClickAdd();
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{0, 10001, 0})) << "the strongest free member";
  Cues();
  Seat(1).OnClickRole();
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{0, 0, 0}));
  EXPECT_THAT(Cues(), ElementsAre("ui_team_down"));

  data.boat().AddToRoom(*Room(2), 0, 10001);
  ShipEvents();
  // The member comes from the crew list and has no seat to give in return, so the occupant leaves
  // the ship instead of swapping.
  Seat(0).OnClickItem(10003);
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{10003, 0, 0})) << "the occupant makes way";
  EXPECT_FALSE(data.boat().IsRoleInBoat(10001));
  EXPECT_THAT(Cues(), ElementsAre("ui_team_up"));
  Seat(2).OnClickItem(10001);
  EXPECT_EQ(Seats(2), (Ids{10003, 0, 0})) << "a locked position takes no one";

  // 10006 now sits in another room, so the drop asks first; after the yes it takes the empty
  // position 1.
  data.boat().AddToRoom(*Room(1), 0, 10006);
  ShipEvents();
  Seat(1).OnClickItem(10006);
  EXPECT_EQ(Dialog(), "当前角色已经处于其他房间编队状态,是否调来此处");
  Answer(true);
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{10003, 10006, 0}));

  Building(tv::EPortBuilding::Bank)->AddRole(Member(10002), true);
  ShipEvents();
  // Position 1 holds 10006 by now. The yes recalls 10002 from the bank and seats it there in place
  // of 10006.
  Seat(1).OnClickItem(10002);
  EXPECT_EQ(Dialog(), "角色正在港口工作,是否调来此处");
  Answer(true);
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{10003, 10002, 0}));
  EXPECT_FALSE(Building(tv::EPortBuilding::Bank)->HaveRole(Member(10002)));

  SetState(10001, ERoleState::levy);
  Seat(1).OnClickItem(10001);
  EXPECT_EQ(Dialog(), "当前角色外出征税了,需要等待回来");
  // A member away on levy can't be fetched, so even a yes leaves the seats unchanged.
  Answer(true);
  EXPECT_EQ(Seats(2), (Ids{10003, 10002, 0}));
}

// A seated figure dragged within the room (list position 2: positions 0 and 1 open, 2 locked), as the
// drag handle judges what lies under the finger at the release.
TEST_F(RoomWindowTest, ASeatedFigureDroppedSwapsMovesStaysOrLeavesTheRoom) {
  // before and after list the room by position, with 0 for an empty one. from and onto are seat
  // positions.
  struct Case {
    const char* name;
    Ids before;
    int32_t from;
    int32_t onto;  // -1: no seat
    Ids after;
  };
  // Position 2 is locked at this room's level, so the third case must end as it began. Seat and no
  // seat are told apart by the last two: a release over nothing unseats, one over the figure's own
  // seat doesn't.
  const std::vector<Case> cases = {
      {"onto an occupied seat: swapped", {10001, 10002, 0}, 0, 1, {10002, 10001, 0}},
      {"onto an empty open seat: moved", {10001, 0, 0}, 0, 1, {0, 10001, 0}},
      {"onto a locked seat: nothing", {10001, 10002, 0}, 0, 2, {10001, 10002, 0}},
      {"onto no seat: unseated", {10001, 10002, 0}, 1, -1, {10001, 0, 0}},
      {"back onto its own seat: stays", {10001, 0, 0}, 0, 0, {10001, 0, 0}},
  };
  Start({10001, 10002});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test, so the seats of the case before have to be cleared.
    ResetWorld();
    // Each member is placed at its exact position, and zeros are skipped because they stand for an
    // empty seat and not for a member.
    for (int32_t pos = 0; pos < 3; ++pos)
      if (c.before[static_cast<size_t>(pos)] != 0)
        data.boat().AddToRoom(*Room(2), pos, c.before[static_cast<size_t>(pos)]);
    ShipEvents();
    tv::UIFormationRoomWindow& window = OpenRoom(2);
    // Stands in for what lies under the finger. An empty list is a release over nothing, otherwise
    // it holds the one target seat.
    std::vector<engine::PointerHit> hits;
    if (c.onto >= 0) hits.push_back({.object = engine::Ref<engine::Object>(&Seat(c.onto).GetObject())});
    // Calls the decision directly, without a drag before it; the whole gesture has its own test
    // below.
    Seat(c.from).uiFormationRoleDrag->HandleFormation(window, hits);
    ShipEvents();
    EXPECT_EQ(Seats(2), c.after);
    // The tags must show again unless the drag left the seat empty, as in the second case, where
    // position 0 ends at 0.
    EXPECT_TRUE(Seat(c.from).uIRoleTagPanel->GetObject().IsActiveSelf() || c.after[c.from] == 0)
        << "the dragged seat's tags are back";
  }
}

TEST_F(RoomWindowTest, AFingerDraggingASeatedFigureOntoTheNextSeatSwapsThem) {
  Start({10001, 10002});
  data.boat().AddToRoom(*Room(2), 0, 10001);
  data.boat().AddToRoom(*Room(2), 1, 10002);
  ShipEvents();
  OpenRoom(2);
  // Frames run before the positions are read, because ScreenOf() must find the seats where the
  // opened window has laid them out.
  Frames(2);
  Drag(ScreenOf(Seat(0).uiFormationRoleDrag->GetObject()), ScreenOf(Seat(1).GetObject()));
  ShipEvents();
  EXPECT_EQ(Seats(2), (Ids{10002, 10001, 0}));
  // During a drag the figure hangs under the window's drag parent. It must return to its seat's
  // panel even when the drop has swapped the members.
  EXPECT_EQ(Seat(0).uiFormationRoleDrag->GetTransform().Parent(), &Seat(0).panelRole->GetTransform())
      << "the figure is home again";
}

TEST_F(RoomWindowTest, TheRoomHeadersPowerHandlerLivesWithItAndActsOnlyWhileItIsShown) {
  Start({10001, 10002});
  tv::UIFormationRoomWindow& window = Window();
  tv::UIFormationRoomTopPanel* header = window.uiFormationRoomTopPanel.Get();
  tv::EventComponent& bus = *tv::EventComponent::instance;
  // Builds a delegate for the same method and object, so that Check() can tell whether this
  // header's own handler is registered.
  const auto handler = engine::Bind<&tv::UIFormationRoomTopPanel::OnPowerChange>(header);
  EXPECT_TRUE(bus.Check(tv::PowerChangeEventArgs::EventId, handler))
      << "from its creation, before any opening";

  OpenRoom(1);
  // FireNow() calls the handlers at once, so the toast can be checked without delivering a queue.
  bus.FireNow(nullptr, tv::PowerChangeEventArgs::Create(100, 250));
  tv::UIPowerChangeWindow* toast = tv::UI::instance->FindWindow<tv::UIPowerChangeWindow>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsVisible());
  EXPECT_EQ(toast->origin, 100);
  EXPECT_EQ(toast->next, 250);

  // Opening for a building hides the room header while the window stays up. The new value 400
  // would show in the toast if the handler still acted.
  OpenBuilding(tv::EPortBuilding::Bank);
  bus.FireNow(nullptr, tv::PowerChangeEventArgs::Create(250, 400));
  EXPECT_EQ(toast->next, 250) << "the hidden room header does nothing";
  window.Hide();
  Frames(5);
  bus.FireNow(nullptr, tv::PowerChangeEventArgs::Create(250, 400));
  EXPECT_EQ(toast->next, 250) << "nor with the window hidden";
  EXPECT_TRUE(bus.Check(tv::PowerChangeEventArgs::EventId, handler)) << "still registered while hidden";

  // Comes last since the window and its header are gone afterwards. Registration ends with the
  // object's life, not with its hiding.
  runtime().DestroyNow(&window.GetObject());
  EXPECT_FALSE(bus.Check(tv::PowerChangeEventArgs::EventId, handler)) << "gone with the header";
}

TEST_F(RoomWindowTest, ALongPressedCellDragsItsImageUnlessTheMemberSitsInThisRoom) {
  Start({10001, 10002});
  tv::UIFormationRoomWindow& window = OpenRoom(1);
  EXPECT_FLOAT_EQ(Cell(10002).customButton->m_longPressTime, 0.2f);
  // Calls the press handler directly. The list's scrolling is switched off for the drag, so that
  // the moving finger carries the image and does not scroll the crew.
  Cell(10002).OnPress();
  EXPECT_FALSE(window.scroll->IsEnabled());
  ASSERT_TRUE(window.uiboatRoleDrag->GetObject().IsActiveSelf());
  EXPECT_EQ(window.uiboatRoleDrag->mRoleId, 10002);
  // The release gives the scrolling back; taking the image away is a separate call on the window.
  Cell(10002).OnRelease();
  EXPECT_TRUE(window.scroll->IsEnabled());
  window.RemoveDragRole();
  EXPECT_FALSE(window.uiboatRoleDrag->GetObject().IsActiveSelf());

  // Seats 10001 in the room on show. A press on its cell must then change neither the scrolling
  // nor the drag image.
  Cell(10001).OnClickItem();
  ShipEvents();
  Cell(10001).OnPress();
  EXPECT_TRUE(window.scroll->IsEnabled()) << "seated in this room: no drag";
  EXPECT_FALSE(window.uiboatRoleDrag->GetObject().IsActiveSelf());
}

TEST_F(RoomWindowTest, ALockedSeatsAddSignWhileTheShipUpgradeIsLockedOnlyShowsTheNotice) {
  // Row 12 is the entry the add sign asks about. Its condition is not met here, so the row's own
  // notice is toasted and the window stays where it is.
  world.Fill(data.tables->functionList, data_test::Table({"function_id\tunlock_condition\tlocked_notice",
                                                          "12\t1,3\t船长等级达到3级后解锁"}));
  Start({10001});
  tv::UIFormationRoomWindow& window = OpenRoom(2);
  // Position 2 is locked in this room, and the sign of a locked seat leads to the ship upgrade
  // instead of seating the strongest free member.
  Seat(2).OnClickAdd();
  EXPECT_THAT(Toasts(), ElementsAre("船长等级达到3级后解锁"));
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(Seats(2), (Ids{0, 0, 0}));
}

TEST_F(RoomWindowTest, AMissingRoomNameOrSkillRowLogsOnceAndLeavesItsPartEmpty) {
  auto* texts = runtime().CreateObject("MulLoader")->AddComponent<tv::MulLoader>();
  texts->mulDic["captain_room_name"] = "船长室";
  // Writes the skill rows for rooms 1, 2 and 4 to 9. Room 3 is left out on purpose, and the loop
  // fills the rest so that no other room can log a missing row.
  std::string rooms = "roomId\troleType\teffect\n1\t5|5|6\t2,50\n2\t5|6|6\t8,15\n";
  for (int32_t roomId = 4; roomId <= 9; ++roomId) rooms += std::to_string(roomId) + "\t7|7|7\t9,1\n";
  world.Fill(data.tables->boatRoomSkillList, rooms);
  Start({10001, 10002});
  log().Clear();
  OpenRoom(2);
  // The name is empty but the level part stands, so a missing text costs the header nothing more
  // than the name.
  EXPECT_EQ(Header().txtRoomName->GetText(), " Lv.2");
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_NE(log().Entries()[0].text.find("boat_room_name2"), std::string::npos) << log().Entries()[0].text;

  log().Clear();
  Header().OnClickRight();  // room 3 has no skill row
  EXPECT_FALSE(Header().uiAttributeTips->IsActiveSelf()) << "no requirement block";
  EXPECT_FALSE(Header().uiRoomTag->GetObject().IsActiveSelf());
  EXPECT_EQ(Header().uIAttributeItem->txtAttribute->GetText(), "");
  // Room 3 has no name text either, and that logs too. Those lines are filtered out to count the
  // missing skill row by itself.
  std::vector<std::string> lines;
  for (const auto& entry : log().Entries())
    if (entry.text.find("boat_room_name") == std::string::npos) lines.push_back(entry.text);
  EXPECT_EQ(lines.size(), 1u) << "the missing skill row, once";
  // The skill row serves the display alone: seating someone must work without it.
  Cell(10001).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Room(3)->GetRoleIds(), Ids{10001}) << "the room still seats";
}

TEST_F(RoomWindowTest, ABuildingSlotsFigureDroppedOnASlotStaysAndDroppedOnNothingIsRecalled) {
  Start({10001, 10002});
  const std::shared_ptr<tv::PortBuilding> bank = Building(tv::EPortBuilding::Bank);
  // 10001 goes in first and takes slot 0, 10002 slot 1. The slot's index is how a dragged figure
  // finds its member.
  bank->AddRole(Member(10001), true);
  bank->AddRole(Member(10002), true);
  tv::UIFormationRoomWindow& window = OpenBuilding(tv::EPortBuilding::Bank);
  // Builds the two slots by hand and adds them to the window's list. Tags, figure and drag handle
  // are wired before InitShow(), which passes the slot's index on to the drag handle.
  for (int32_t index = 0; index < 2; ++index) {
    engine::Object* object = runtime().CreateObject("slot" + std::to_string(index), &window.GetObject());
    auto* slot = object->AddComponent<tv::UIPortBuildingDispathRole>();
    slot->uIRoleTagPanel = runtime().CreateObject("tags", object)->AddComponent<tv::UIRoleTagPanel>();
    engine::Object* figure = runtime().CreateObject("role", object);
    auto* drag = figure->AddComponent<tv::UIFormationRoleDrag>();
    drag->rect = engine::RectTransform::AddTo(*figure);
    slot->uiFormationRoleDrag = drag;
    slot->InitShow(bank, index);
    window.buildingRoleItems.emplace_back(slot);
  }
  tv::UIPortBuildingDispathRole& first = *window.buildingRoleItems[0];
  EXPECT_EQ(first.uiFormationRoleDrag->m_iIndex, 0);
  EXPECT_EQ(window.buildingRoleItems[1]->uiFormationRoleDrag->m_iIndex, 1);

  engine::PointerEvent press;
  // Begins the drag: the tags hide and the figure moves under the window's drag parent, out of its
  // slot.
  first.uiFormationRoleDrag->OnBeginDrag(press);
  EXPECT_FALSE(first.uIRoleTagPanel->GetObject().IsActiveSelf()) << "the dragged slot's tags hide";
  EXPECT_EQ(first.uiFormationRoleDrag->GetTransform().Parent(), &window.dragParent->GetTransform());
  // Judges a release over the other slot. Buildings don't swap, so the member list keeps its order
  // and the tags return.
  first.uiFormationRoleDrag->HandlePortBuilding(
      window, {{.object = engine::Ref<engine::Object>(&window.buildingRoleItems[1]->GetObject())}});
  EXPECT_TRUE(first.uIRoleTagPanel->GetObject().IsActiveSelf());
  EXPECT_EQ(bank->roleList, (Ids{10001, 10002})) << "over a slot: nothing moves";

  // This event has no slot under it, so the end of the drag takes the figure home and recalls the
  // member of slot 0, 10001. 10002 stays.
  first.uiFormationRoleDrag->OnEndDrag(press);
  EXPECT_EQ(first.uiFormationRoleDrag->GetTransform().Parent(), &first.GetTransform());
  EXPECT_EQ(bank->roleList, Ids{10002}) << "over no slot: the slot's member is recalled";
  EXPECT_TRUE(Member(10001).roleState.IsInState(ERoleState::free));
}

TEST_F(RoomWindowTest, BackFromTheShipUpgradeTheRoomShowsItsNewSeatsAndFollowsTapsAgain) {
  Start({10001, 10002, 10003});
  tv::UIFormationRoomWindow& window = OpenRoom(4);  // level 1 at ship level 4, 2 at 5
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>0</color>/1");
  window.Hide();
  Frames(5);
  // Raised while hidden, so the room gains its second seat without the window hearing of it; the
  // header keeps its old "/1".
  data.boat().SetBoatLevel(5, tv::ERefresh::Yes);
  ShipEvents();
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>0</color>/1") << "hidden: no handlers";

  // Shows the window again for the room it had, without a new OpenRoom(). The count of seats must
  // be read afresh and the handlers attached again, which the tap below proves.
  window.ReturnFromBoatUpgrade();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>0</color>/2");
  EXPECT_FALSE(Seat(1).panelUnlockTips->IsActiveSelf()) << "the new seat is open";
  Cell(10001).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>1</color>/2");
  EXPECT_TRUE(Seat(0).panelRole->IsActiveSelf());
}

TEST_F(RoomWindowTest, AFingerHoldingACellAndDroppingItsImageOnAnOccupiedSeatSeatsItThere) {
  Start({10001, 10002});
  // The occupant sits at position 1 while 0 stays free, so a drop that ignored the finger and took
  // the first free seat would be noticed.
  data.boat().AddToRoom(*Room(2), 1, 10001);
  ShipEvents();
  tv::UIFormationRoomWindow& window = OpenRoom(2);
  Frames(2);
  const engine::Vector2 from = ScreenOf(Cell(10002).GetObject());
  const engine::Vector2 to = ScreenOf(Seat(1).GetObject());
  engine::InputInjector input(runtime());
  input.Press(0, from);
  // Holds for 15 frames of 0.02 s, 0.3 s in all, which is past the cell's long-press time of 0.2
  // s.
  Frames(15, 0.02);
  ASSERT_TRUE(window.uiboatRoleDrag->GetObject().IsActiveSelf()) << "the long press started the drag image";
  EXPECT_FALSE(window.scroll->IsEnabled());
  // The move gets frames of its own before the release, so the drag image is over the seat when
  // the finger lifts.
  input.Move(0, to);
  Frames(2);
  input.Release(0);
  Frames(2);
  ShipEvents();
  EXPECT_FALSE(window.uiboatRoleDrag->GetObject().IsActiveSelf());
  EXPECT_TRUE(window.scroll->IsEnabled());
  EXPECT_EQ(Seats(2), (Ids{0, 10002, 0})) << "the occupant made way";
  EXPECT_FALSE(data.boat().IsRoleInBoat(10001));
}

TEST_F(RoomWindowTest, ALockedSeatsAddSignOpensTheShipyardWhoseBackActionBringsTheRoomBack) {
  // The same row 12 as in the notice test, now without a level condition, so the sign opens the
  // shipyard.
  world.Fill(data.tables->functionList,
             data_test::Table({"function_id\tunlock_condition\tlocked_notice", "12\t0\t"}));
  Start({10001});
  tv::UIFormationRoomWindow& window = OpenRoom(4);
  // At level 1 this room has one open seat, so the seat at position 1 is locked.
  Seat(1).OnClickAdd();
  Frames(5);
  EXPECT_FALSE(window.IsVisible());
  tv::UIBoatWindow* shipyard = tv::UI::instance->FindWindow<tv::UIBoatWindow>();
  ASSERT_NE(shipyard, nullptr);
  EXPECT_TRUE(shipyard->IsVisible());
  // The ship is raised while the shipyard covers the room, as a player would do there. Level 5
  // brings the room to level 2 and two seats.
  data.boat().SetBoatLevel(5, tv::ERefresh::Yes);
  ShipEvents();
  // Runs the action that the room window handed over when it opened the shipyard, which shows the
  // room again with its new seats.
  shipyard->OnClickBack();
  Frames(5);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>0</color>/2") << "the raised room's seats";
  Cell(10001).OnClickItem();
  ShipEvents();
  EXPECT_EQ(Header().txtRoleCount->GetText(), "<color=#f5414c>1</color>/2") << "its handlers are back";
}

}  // namespace
}  // namespace ship_test
