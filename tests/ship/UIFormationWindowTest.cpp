// The formation screen on its shipped template over the ship view: content only once the ship has moved,
// confirm's steps for each formation type, the path without a ship scene, refreshes that follow the
// ship's events only while the content is up, the room markers per stage, the sub-windows' way back, the
// bond skills and the tag counters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crew/RegisterTypes.h"
#include "crew/UIBindingSkillWindow.h"
#include "data/RoleBindingSkill.h"
#include "engine/media/AudioManager.h"
#include "framework/Util.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "progression/RegisterTypes.h"
#include "ship/BoatRole.h"
#include "ship/BoatRoleManager.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIFormationWindow.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UITeamEffectWindow.h"
#include "tests/ship/ShipSceneSupport.h"
#include "tests/support/TapSupport.h"
#include "tests/support/TemplateReferenceSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace ship_scene_test {
namespace {

using ::testing::ElementsAre;

// "Formation(state,type)", "ChangeAI", "StopAI(next)" in delivery order.
class FormationEventLog : public testing_support::EventLog {
 public:
  // Limits the log to three event ids, so an exact ElementsAre on the result says nothing about
  // other traffic on the bus, such as room or power changes.
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::RoleFormationEventArgs::EventId, tv::BoatChangeAIEventArgs::EventId,
                      tv::BoatStopCurrentAIEventArgs::EventId});
  }

 private:
  // Picks the line by the event's dynamic type and writes enums as numbers. Opening for main gives
  // "Formation(1,0)" and leaving gives "Formation(2,0)"; for role the second number is 2. A
  // ChangeAI event without a type is logged as "ChangeAI none" instead of being dereferenced.
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* f = dynamic_cast<const tv::RoleFormationEventArgs*>(&e))
      lines_.push_back("Formation(" + std::to_string(f->formationState) + "," +
                       std::to_string(static_cast<int32_t>(f->formationType)) + ")");
    else if (const auto* c = dynamic_cast<const tv::BoatChangeAIEventArgs*>(&e))
      lines_.push_back(std::string("ChangeAI ") + (c->t ? c->t->name : "none"));
    else if (const auto* s = dynamic_cast<const tv::BoatStopCurrentAIEventArgs*>(&e))
      lines_.push_back(std::string("StopAI ") + (s->moveToNextState ? "next" : "stay"));
  }
};

// Adds the shipped window root and a ship scene to the ship fixture. The scene's view is not built
// here: a test that wants the ship to move calls View() before it opens the window, and the others
// exercise the path without a BoatManager.
class UIFormationWindowTest : public ship_test::ShipTest {
 protected:
  // These initialisers run after the ShipTest base is built, since they use its world, and before
  // the constructor body, which boots the root through windows. Keep them declared in this order.
  ShipScene& scene = AddShipScene(world);
  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);

  // The types are registered and the asset root is set before the shipped root is booted from
  // them. The log is cleared last, so setup messages do not count in tests that look at errors.
  // Server time starts at 1000, which lets a test tell a recorded click from the initial 0.
  UIFormationWindowTest() {
    tv::crew::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::progression::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(ShipScene::Assets());
    // Function 12 is the gate for the ship upgrade. It starts locked here, and the locked room
    // test opens it by adding 12 to the unlocked functions.
    world.Fill(
        data.tables->functionList,
        {{{"function_id", 12}, {"unlock_condition", "24,3"}, {"locked_notice", "船长等级达到3级后解锁"}}});
    windows.BootShippedRoot();
    formationEvents_.Subscribe(*tv::EventComponent::instance);
    saves.SetServerTime(1000);
    OwnAndLoad({10001, 10002, 10003, 10004, 10005, 10006});
    log().Clear();
  }

  tv::UIFormationWindow& Window() {
    auto* window = tv::UI::instance->GetWindow<tv::UIFormationWindow>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // Builds the view on the first call and returns the same one afterwards. Calling it changes what
  // the window does: with a view, content waits for the move; without one, it shows at once. Call
  // it before ShowWindow.
  tv::BoatManager& View() {
    if (!view_) view_ = &scene.SetUpView();
    return *view_;
  }
  // Shows the lobby as well, so that its bottom bar is up beforehand and a hidden bar can be put
  // down to the formation window.
  tv::UILobbyWindow& Lobby() {
    auto* lobby = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
    EXPECT_NE(lobby, nullptr);
    lobby->Show();
    return *lobby;
  }
  // Both halves matter: during the move the mask is up and the content is down, and after a hide
  // the content is down again.
  bool ContentUp(tv::UIFormationWindow& window) {
    return window.content->IsActiveSelf() && !window.mask->IsActiveSelf();
  }
  // Delivers the queued events.
  std::vector<std::string> Delivered() {
    // Updates with zero elapsed time, so queued events go out without advancing a move. Take also
    // empties the log, which is why tests call this and ignore the result to drop the events of
    // earlier steps.
    tv::FrameworkEntry::Update(0, 0);
    ShipEvents();
    return formationEvents_.Take();
  }
  // Keeps the panel's order, so an index here is a room position as used by Seat: 0 is the captain
  // room and 3 the first locked one at ship level 1. Empty entries stay in as null, to keep the
  // indices aligned.
  std::vector<tv::UIBoatRoom*> Markers(tv::UIFormationWindow& window) {
    std::vector<tv::UIBoatRoom*> markers;
    for (const auto& marker : window.uiBoatInfoPanel->m_listBoatRooms) markers.push_back(marker.Get());
    return markers;
  }
  // Counts what the player sees, as opposed to the size of the pool, which keeps its markers when
  // fewer are needed.
  int ActiveMarkers(tv::UIFormationWindow& window) {
    int count = 0;
    for (tv::UIBoatRoom* marker : Markers(window)) count += marker && marker->GetObject().IsActiveSelf();
    return count;
  }
  // Checks one handler, the room change one, and takes it as the sign of whether the window is
  // listening to the ship.
  bool Subscribed(tv::UIFormationWindow& window) {
    return tv::EventComponent::instance->Check(
        tv::BoatRoomChangeEventArgs::EventId,
        engine::Bind<&tv::UIFormationWindow::BoatRoomInfoChange>(&window));
  }
  // Seats one crew member directly, without quick formation and its one-per-second limit. The
  // screen hears of it only when the test calls Delivered().
  void Seat(int32_t position, int32_t roleId) {
    data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(position), roleId);
  }

  tv::BoatManager* view_ = nullptr;
  FormationEventLog formationEvents_;
};

TEST_F(UIFormationWindowTest, TheShippedTemplateBindsEveryFieldWithTheBackKeyOffAndAPowerControlOfItsOwn) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UIFormationWindow",
      {"UIFormationWindow", "UIBoatInfoPanel", "UIBoatRoom", "UIRoomTagPanel", "UIPowerPanel",
       "UITeamEffectPanel", "UIFormationLableItem", "UIFormationBindingSkillsPanel",
       "UIFormationBindingSkill"});
  tv::UIFormationWindow& window = Window();
  EXPECT_FALSE(window.IsEscClose) << "confirm is the way out";
  EXPECT_EQ(window.btnConfirm->GetObject().Name(), "btnConfirm");
  EXPECT_EQ(window.GetObject().GetTransform().Child("Content/panelBottom/btnConfirm"),
            &window.btnConfirm->GetObject().GetTransform())
      << "the jump guide's path";
  EXPECT_EQ(window.uiPowerPanel->GetObject().GetComponent<engine::Button>(), nullptr)
      << "its own click would open the summary without the way back";
  // There is no ship scene in this test, so the content is up as soon as this returns and the
  // power button can be clicked without running frames.
  window.ShowWindow(tv::EFormationType::main, nullptr);
  window.btnPower->onClick.Invoke();
  auto* summary = tv::UI::instance->FindWindow<tv::UITeamEffectWindow>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->IsVisible());
  EXPECT_TRUE(summary->backCallBack) << "the power control hands the way back";
  EXPECT_FALSE(window.IsVisible());
}

// Follows one opening and one confirm for main over time. The content is still down after five
// frames (0.5 s) and up after seven (0.7 s). On the way out the AI stop is sent at once, while the
// formation event, the unsubscribing and the lobby bar wait for the end of the move back.
TEST_F(UIFormationWindowTest, OpeningShowsTheContentOnlyOnceTheShipHasMovedAndHidesTheLobbyBarUntilHide) {
  View();
  tv::UILobbyWindow& lobby = Lobby();
  Delivered();
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  EXPECT_FALSE(ContentUp(window));
  EXPECT_TRUE(window.mask->IsActiveSelf()) << "taps hit the mask during the move";
  EXPECT_FALSE(lobby.objBottomBtns->IsActiveSelf());
  EXPECT_THAT(Delivered(), ElementsAre("Formation(1,0)", "ChangeAI RoleState_IdleWhenFormation"));
  EXPECT_FALSE(Subscribed(window));
  // A tap where confirm sits, during the move: the mask takes it.
  ASSERT_TRUE(testing_support::TapCentre(runtime(), window.btnConfirm->GetObject()));
  // Two frames let the tap be processed while the move is still running. Confirm records its click
  // time, so a value still at 0 proves that the tap did not reach the button.
  Frames(2, 0.1);
  EXPECT_EQ(window.m_fLastClickTime, 0);
  Frames(3, 0.1);
  EXPECT_FALSE(ContentUp(window)) << "0.5 s";
  Frames(2, 0.1);
  EXPECT_TRUE(ContentUp(window));
  EXPECT_TRUE(window.IsVisible());
  EXPECT_TRUE(Subscribed(window));
  EXPECT_EQ(ActiveMarkers(window), 4);
  EXPECT_FALSE(lobby.objBottomBtns->IsActiveSelf());

  ASSERT_TRUE(testing_support::TapCentre(runtime(), window.btnConfirm->GetObject()));
  // The frames are short on purpose: the tap is handled after 0.02 s, with nearly all of the 0.6 s
  // move back still ahead, so the state in between can be checked.
  Frames(2, 0.01);
  EXPECT_NE(window.m_fLastClickTime, 0) << "the same tap confirms once the content is up";
  EXPECT_FALSE(window.content->IsActiveSelf());
  EXPECT_TRUE(window.IsVisible()) << "main moves back over 0.6 s";
  EXPECT_THAT(Delivered(), ElementsAre("StopAI next"));
  // Together with the 0.02 s above this makes 0.62 s, just past the 0.6 s move.
  Frames(6, 0.1);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_FALSE(Subscribed(window));
  EXPECT_TRUE(lobby.objBottomBtns->IsActiveSelf());
  EXPECT_THAT(Delivered(), ElementsAre("Formation(2,0)"));
}

TEST_F(UIFormationWindowTest, ConfirmRunsTheCloseActionBeforeTheMoveBackForMainAndAfterTheSnapBackOtherwise) {
  View();
  struct Case {
    tv::EFormationType type;
    bool hiddenAtClose;
  };
  for (const Case c : {Case{tv::EFormationType::main, false}, Case{tv::EFormationType::dungeon, true},
                       Case{tv::EFormationType::role, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    tv::UIFormationWindow& window = Window();
    std::vector<std::string> steps;
    // Records whether the window was still visible at the moment the close action ran, which is
    // the difference between the types. The captured references stay valid because the action runs
    // within this iteration.
    window.ShowWindow(c.type, [&] { steps.push_back(window.IsVisible() ? "close shown" : "close hidden"); });
    Frames(7, 0.1);
    ASSERT_TRUE(ContentUp(window));
    Delivered();
    window.OnClickConfirm();
    EXPECT_THAT(steps, ElementsAre(c.hiddenAtClose ? "close hidden" : "close shown"));
    // For dungeon and role the view snaps back inside confirm, so the formation event goes out
    // first and the AI stop second. For main the formation event comes only after the move back,
    // so at this point just the AI stop has been sent.
    std::vector<std::string> expected = {"Formation(2," + std::to_string(static_cast<int>(c.type)) + ")",
                                         "StopAI next"};
    if (!c.hiddenAtClose) expected = {"StopAI next"};
    EXPECT_EQ(Delivered(), expected);
    // Gives main's move back 0.7 s to finish. The checks below then hold for each type: window
    // hidden, no second run of the close action, ship at lobby scale.
    Frames(7, 0.1);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(steps.size(), 1u) << "the close action runs once";
    EXPECT_NEAR(View().GetBoatScale(), tv::BoatManager::kLobbyScale, 1e-4f);
  }
}

TEST_F(UIFormationWindowTest,
       WithoutAShipSceneOpeningShowsAtOnceConfirmHidesAtOnceAndALateShowPanelDoesNothing) {
  // Guards the premise: with a BoatManager present the opening would wait for the move and the
  // immediate checks below would fail.
  ASSERT_EQ(tv::BoatManager::instance, nullptr);
  tv::UIFormationWindow& window = Window();
  int closed = 0;
  window.ShowWindow(tv::EFormationType::dungeon, [&] { ++closed; });
  EXPECT_TRUE(ContentUp(window));
  EXPECT_EQ(ActiveMarkers(window), 4);
  window.OnClickConfirm();
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(closed, 1);
  // Stands for a move that ends after the window was already hidden. Subscribing then would leave
  // a hidden window reacting to ship events.
  window.ShowPanel();
  EXPECT_FALSE(Subscribed(window)) << "the arrival after the hide subscribes nothing";
  EXPECT_FALSE(window.content->IsActiveSelf());
}

TEST_F(UIFormationWindowTest, SeatChangesRefreshTheScreenOnlyWhileItsContentIsUp) {
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  tv::UIBoatRoom& captain = *Markers(window).at(0);
  EXPECT_EQ(captain.txtRoleCount->GetText(), "0");
  Seat(0, 10001);
  Delivered();
  EXPECT_EQ(captain.txtRoleCount->GetText(), "1");
  EXPECT_EQ(window.uITeamEffectPanel->txtRoleCount->GetText(), "1/3");
  EXPECT_EQ(window.uiPowerPanel->txtPower->GetText(), std::to_string(data.boat().m_iTotalPower));
  // FindWindow is used here because the window under test has to bring this one up itself.
  auto* rise = tv::UI::instance->FindWindow<tv::UIPowerChangeWindow>();
  ASSERT_NE(rise, nullptr);
  EXPECT_TRUE(rise->IsVisible()) << "the power rose";

  // From here the window is away. The seat change is delivered in that time, so the total can
  // become "2/3" only through the refresh on return, not through a late event.
  window.HideImmediately();  // a sub-window opens
  Seat(1, 10002);
  Delivered();
  EXPECT_EQ(window.uITeamEffectPanel->txtRoleCount->GetText(), "1/3") << "not heard while away";
  window.ShowImmediately();
  EXPECT_TRUE(ContentUp(window));
  EXPECT_EQ(window.uITeamEffectPanel->txtRoleCount->GetText(), "2/3") << "the refresh of ShowPanel";
  // Room 1 now holds its one crew member and shows the full colour; room 2 is empty and shows the
  // other one.
  EXPECT_EQ(Markers(window).at(1)->txtRoleCount->GetText(), "1");
  EXPECT_EQ(Markers(window).at(1)->txtRoleCount->GetColor(), tv::Util::HexToColor(tv::UIBoatRoom::FULLCOLOR));
  EXPECT_EQ(Markers(window).at(2)->txtRoleCount->GetColor(),
            tv::Util::HexToColor(tv::UIBoatRoom::UNFULLCOLOR));
}

// At level 1 there are four markers, the last being the locked room that opens at level 2. Level 3
// shows seven and level 5 needs ten. Going back to level 1 keeps ten in the pool, so code that
// walks the list must expect inactive markers.
TEST_F(UIFormationWindowTest, MarkersFollowTheStageAndTheirPoolNeverShrinks) {
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  EXPECT_EQ(Markers(window).size(), 4u);
  tv::UIBoatRoom& locked = *Markers(window).at(3);
  EXPECT_TRUE(locked.panelLock->IsActiveSelf());
  EXPECT_FALSE(locked.panelUnlock->IsActiveSelf());
  EXPECT_EQ(locked.txtUnlockTips->GetText(), "船只等级2");
  EXPECT_EQ(Markers(window).at(0)->txtLevel->GetText(), "Lv.1");
  // The next stage reached in the shipyard, while the screen is away: its next opening shows it.
  window.HideImmediately();
  data.boat().SetBoatLevel(3, tv::ERefresh::Yes);
  Delivered();
  EXPECT_EQ(Markers(window).size(), 4u);
  window.ShowImmediately();
  EXPECT_EQ(ActiveMarkers(window), 7);
  struct Case {
    int32_t level;
    size_t markers;
  };
  for (const Case c : {Case{5, 10}, Case{1, 10}}) {
    data.boat().SetBoatLevel(c.level, tv::ERefresh::Yes);
    Delivered();
    EXPECT_EQ(Markers(window).size(), c.markers) << c.level;
  }
  // Marker 3 was locked at the start. Reusing it for an open room has to switch both its panels
  // and fill in the level text.
  data.boat().SetBoatLevel(3, tv::ERefresh::Yes);
  Delivered();
  EXPECT_EQ(Markers(window).at(3)->txtLevel->GetText(), "Lv.1");
  EXPECT_TRUE(Markers(window).at(3)->panelUnlock->IsActiveSelf());
}

TEST_F(UIFormationWindowTest, SubWindowsComeBackToTheFormationViewThroughShowImmediately) {
  View();
  auto* assignment = tv::UI::instance->GetWindow<tv::UIFormationRoomWindow>();
  ASSERT_NE(assignment, nullptr);
  tv::UIFormationRoomWindow& rooms = *assignment;
  // Hidden first, so that seeing it visible later proves the marker click opened it.
  assignment->Hide();
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::role, [] {});
  Frames(7, 0.1);
  Delivered();
  Markers(window).at(1)->btnItem->onClick.Invoke();
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(rooms.IsVisible());
  EXPECT_EQ(rooms.roleDispathType, tv::ERoleDispatchType::Formation);
  // Leaving for a sub-window sends the same pair of events as a confirm of this type, because the
  // view goes back to the lobby in between.
  EXPECT_THAT(Delivered(), ElementsAre("Formation(2,2)", "StopAI next"));
  ASSERT_TRUE(rooms.backCallBack);
  rooms.btnConfirm->onClick.Invoke();
  EXPECT_FALSE(rooms.IsVisible());
  // No frames run between the click and this check, so the return must not depend on a timed move.
  EXPECT_TRUE(ContentUp(window)) << "the view switched at once";
  EXPECT_NEAR(View().GetBoatScale(), tv::BoatManager::kFormationScale, 1e-4f);
  ASSERT_TRUE(window.m_HideCallBack) << "the close action stays for the final confirm";

  auto* bonds = tv::UI::instance->GetWindow<tv::UIBindingSkillWindow>();
  ASSERT_NE(bonds, nullptr);
  window.OnClickBindingSkills();
  EXPECT_TRUE(bonds->IsVisible());
  EXPECT_FALSE(window.IsVisible());
  bonds->OnClickClose();
  EXPECT_TRUE(ContentUp(window));
}

// The same click on the same locked marker has two outcomes, decided by function 12: a toast while
// it is locked, a dialog leading to the dock once it is open. Both leave the formation window
// visible until the dialog is confirmed.
TEST_F(UIFormationWindowTest, ALockedRoomAsksForTheDockOnlyOnceTheShipUpgradeIsOpen) {
  auto* dock = tv::UI::instance->GetWindow<tv::UIBoatWindow>();
  ASSERT_NE(dock, nullptr);
  tv::UIBoatWindow& shipyard = *dock;
  dock->Hide();
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  tv::UIBoatRoom& locked = *Markers(window).at(3);
  locked.OnClickItem();
  auto* toast = tv::UI::instance->FindWindow<tv::UILitAlertWindow>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsVisible());
  EXPECT_EQ(tv::UI::instance->FindWindow<tv::UIAlertWindow>(), nullptr) << "no dialog";
  EXPECT_TRUE(window.IsVisible());

  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(12);
  locked.OnClickItem();
  auto* dialog = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->txtMsg->GetText(), "船只升级需要在船坞完成，你确定要现在前往船坞吗？");
  EXPECT_TRUE(window.IsVisible());
  dialog->OnClickConfirm();
  Frames(10, 0.1);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(shipyard.IsVisible());
  shipyard.OnClickBack();
  EXPECT_TRUE(ContentUp(window));
}

// The ship has three seats at this level. With 10001 and 10003 already in place, quick formation
// adds only 10006, so an effect on either of the others would mean that kept crew were treated as
// new.
TEST_F(UIFormationWindowTest, OnlyCrewSeatedAnewPlayTheirAppearEffect) {
  View();
  Seat(0, 10001);
  Seat(1, 10003);
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  Frames(7, 0.1);
  Delivered();
  runtime().Service<engine::AudioManager>().ClearRecords();
  window.OnClickFormate();
  Delivered();
  Frames(1);
  // Collects the seated crew whose figure exists and has its effect object active; crew without a
  // figure are passed over.
  std::vector<int32_t> appeared;
  for (const int32_t roleId : data.boat().GetAllRoleIds())
    if (tv::BoatRole* figure = View().roleManager->FindRole(roleId))
      if (figure->sa && figure->sa->GetObject().IsActiveSelf()) appeared.push_back(roleId);
  EXPECT_THAT(appeared, ::testing::UnorderedElementsAre(10006)) << "10001 and 10003 stay seated";
  EXPECT_EQ(runtime().Service<engine::AudioManager>().Records().at(0).cue, "ui_team_fast");

  // 2000 differs from the 1000 of the first quick formation, so the refusal below can come only
  // from the confirm. The time is set again after the frames to make sure that both clicks fall in
  // the same server second.
  saves.SetServerTime(2000);
  window.OnClickConfirm();
  Frames(7, 0.1);
  window.ShowWindow(tv::EFormationType::main, nullptr);
  Frames(7, 0.1);
  data.boat().RemoveRole(10006);
  saves.SetServerTime(2000);
  window.OnClickFormate();
  EXPECT_FALSE(data.boat().IsRoleInBoat(10006)) << "a confirm in the same second counts as the last click";
}

TEST_F(UIFormationWindowTest, ARoomAskingForATagWithoutItsRowLogsOneLineAndTheScreenStillShows) {
  // Room 1 asks for tags 5, 99 and 6, one more per level, and 99 is the one without a row. At ship
  // level 2 it is reached as the second tag. Rooms 2 to 9 ask for tag 7 throughout.
  std::string rooms = "roomId\troleType\teffect\n1\t5|99|6\t2,50\n";
  for (int32_t roomId = 2; roomId <= 9; ++roomId) rooms += std::to_string(roomId) + "\t7|7|7\t9,1\n";
  world.Fill(data.tables->boatRoomSkillList, rooms);
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);  // room 1 at level 2 asks for its second tag
  Delivered();
  log().Clear();
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  EXPECT_TRUE(ContentUp(window));
  EXPECT_EQ(Markers(window).size(), 4u);
  EXPECT_THAT(log().Texts(engine::LogLevel::Error),
              ::testing::Contains(::testing::HasSubstr("role_tag")).Times(1))
      << "the sprites this world lacks aside";
}

// Adds crew who carry bond skills, on a ship large enough to seat a dozen of them.
class UIFormationBondsTest : public UIFormationWindowTest {
 protected:
  // Crew 10101 on, each with the bond skill 3001 (needs 10008 aboard), seated from the captain room on.
  void SeatBonded(int count, bool partner) {
    std::string rows =
        "roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\tmodelName\n"
        "10008\th\t7\t20\t100\t3002\t2\tm\n";
    for (int i = 0; i < count; ++i) rows += std::to_string(10101 + i) + "\tx\t7\t10\t100\t3001\t2\tm\n";
    world.Fill(data.tables->roleList, rows);
    data.boat().SetBoatLevel(6, tv::ERefresh::Yes);
    int32_t position = 0;
    // Fills rooms in order: position only moves forward, past rooms that are full. The order of
    // the calls is therefore the seat order.
    const auto seat = [&](int32_t roleId) {
      crew.Own(roleId);
      while (data.boat().GetBoatRoom(position)->IsFull()) ++position;
      Seat(position, roleId);
    };
    // The partner goes first and so takes the earliest seat. That lets a test tell sorting by
    // active skill from plain seat order.
    if (partner) seat(10008);
    for (int i = 0; i < count; ++i) seat(10101 + i);
  }
  // Counts cells whose object is active. The empty neighbour is one of them, since only its icon
  // is hidden.
  std::vector<tv::UIFormationBindingSkill*> Shown(tv::UIFormationWindow& window) {
    std::vector<tv::UIFormationBindingSkill*> cells;
    for (const auto& cell : window.uIFormationBindingSkillsPanel->skills)
      if (cell && cell->GetObject().IsActiveSelf()) cells.push_back(cell.Get());
    return cells;
  }
};

// The three cases cover the layout rules: one skill is padded to two cells in a fixed row, six
// switch to a fixed column count, and twelve are cut to ten cells.
TEST_F(UIFormationBondsTest, OneSkillGetsAnEmptyNeighbourSixGoFiveToARowAndTwelveShowTen) {
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  EXPECT_FALSE(window.uIFormationBindingSkillsPanel->GetObject().IsActiveSelf()) << "nobody seated has one";
  window.Hide();
  struct Case {
    int count;
    size_t cells;
    engine::GridLayoutGroup::Constraint constraint;
  };
  for (const Case c : {Case{1, 2, engine::GridLayoutGroup::Constraint::FixedRowCount},
                       Case{6, 6, engine::GridLayoutGroup::Constraint::FixedColumnCount},
                       Case{12, 10, engine::GridLayoutGroup::Constraint::FixedColumnCount}}) {
    SCOPED_TRACE(c.count);
    data.boat().ClearAllRole();
    SeatBonded(c.count, false);
    window.ShowWindow(tv::EFormationType::main, nullptr);
    tv::UIFormationBindingSkillsPanel& panel = *window.uIFormationBindingSkillsPanel;
    EXPECT_TRUE(panel.GetObject().IsActiveSelf());
    const auto cells = Shown(window);
    ASSERT_EQ(cells.size(), c.cells);
    EXPECT_TRUE(cells[0]->imgIcon->GetObject().IsActiveSelf());
    EXPECT_TRUE(cells[0]->objNoActive->IsActiveSelf()) << "10008 is not aboard";
    EXPECT_EQ(cells[1]->imgIcon->GetObject().IsActiveSelf(), c.count > 1) << "the empty neighbour";
    EXPECT_EQ(panel.gridContent->GetConstraint(), c.constraint);
    // The frame follows the content's size plus a fixed margin, so it has to be computed after the
    // cells are laid out: a content 200 wide gives 231.72.
    EXPECT_FLOAT_EQ(panel.rectPanel->SizeDelta().x, panel.content->GetRect().width + 31.72f);
    EXPECT_FLOAT_EQ(panel.rectPanel->SizeDelta().y, panel.content->GetRect().height + 90);
    window.Hide();
  }
}

TEST_F(UIFormationBondsTest, ActiveSkillsGoFirstWithoutTheirMarkAndASkillWithoutItsRowLogsAndStaysEmpty) {
  SeatBonded(1, true);  // 10008 seated first: its skill waits for 10007; 10101's has its partner
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  const auto cells = Shown(window);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[0]->imgIcon->GetObject().IsActiveSelf());
  EXPECT_FALSE(cells[0]->objNoActive->IsActiveSelf()) << "the active one first";
  EXPECT_FALSE(cells[0]->txtCount->GetObject().IsActiveSelf());
  EXPECT_TRUE(cells[1]->imgIcon->GetObject().IsActiveSelf());
  EXPECT_TRUE(cells[1]->objNoActive->IsActiveSelf());
  EXPECT_TRUE(cells[1]->txtCount->GetObject().IsActiveSelf());

  log().Clear();
  // A default skill has no table row. The cell has to hide the icon it showed before and log a
  // single error, rather than keep the old picture.
  cells[0]->RefreshShow(std::make_shared<tv::RoleBindingSkill>());
  EXPECT_FALSE(cells[0]->imgIcon->GetObject().IsActiveSelf());
  EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(UIFormationWindowTest, TheTotalsPanelMakesOneTagCounterPerTagRowOnceAndFoldsOutUnderItsArrow) {
  tv::UIFormationWindow& window = Window();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  tv::UITeamEffectPanel& totals = *window.uITeamEffectPanel;
  // The expected number comes from the table, so adding a tag row does not break the test.
  const size_t tags = data.tables->roleTagList.values().size();
  ASSERT_GT(tags, 0u);
  EXPECT_EQ(totals.lableItems.size(), tags);
  const size_t children = totals.labelPanel->ChildCount();
  window.Hide();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  EXPECT_EQ(totals.lableItems.size(), tags);
  EXPECT_EQ(totals.labelPanel->ChildCount(), children) << "made on the first opening only";
  tv::UIFormationLableItem& first = *totals.lableItems[0];
  EXPECT_EQ(first.txtCount->GetText(), "0");
  EXPECT_EQ(first.txtCount->GetColor(), tv::Util::HexToColor("8B7164"));
  EXPECT_EQ(totals.txtAttack->GetText(), "0");
  EXPECT_EQ(totals.txtCritRate->GetText(), "0%");

  EXPECT_FALSE(totals.powerMask->GetObject().IsActiveSelf());
  totals.btnArrow->onClick.Invoke();
  EXPECT_TRUE(totals.m_bIsShowMiddle);
  EXPECT_TRUE(totals.powerMask->GetObject().IsActiveSelf());
  // 0.4 s is enough for the fold to finish, so the end values of height and arrow angle are
  // compared and not a point on the way.
  Frames(4, 0.1);
  EXPECT_NEAR(totals.middlePanel->SizeDelta().y, 431.7f, 1e-3f);
  EXPECT_NEAR(totals.imgArrow->LocalEulerAngles().z, 180, 1e-2f);
  totals.powerMask->onClick.Invoke();
  Frames(4, 0.1);
  EXPECT_NEAR(totals.middlePanel->SizeDelta().y, 0, 1e-3f);
  // Changes the fold state before the window is hidden, to check that the next opening resets the
  // flag and the height instead of carrying the last state over.
  totals.ShowMiddleBottom();
  window.Hide();
  window.ShowWindow(tv::EFormationType::main, nullptr);
  Frames(4, 0.1);
  EXPECT_FALSE(totals.m_bIsShowMiddle) << "every opening folds it at once";
  EXPECT_NEAR(totals.middlePanel->SizeDelta().y, 0, 1e-3f);
}

}  // namespace
}  // namespace ship_scene_test
