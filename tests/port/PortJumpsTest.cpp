// The jumps into the port: their feature gates in order, the Town tab, the camera's move to the building,
// and what waits for the camera (the guide action, the building menu and its guide).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/TransformExtension.h"
#include "lobby/JumpManager.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "support/ToastSupport.h"
#include "tests/port/PortScreensFixture.h"

namespace port_test {
namespace {

using tv::EPortBuilding;
using tv::JumpManager;
using Paths = std::vector<std::vector<std::string>>;

using PortJumpsTest = PortScreensTest;

// The museum's function has two locks, the port's and its own. Opening the first lets the second
// show its note, which proves the order of the checks.
TEST_F(PortJumpsTest, TheFirstLockedGateShowsItsNoteAndEndsTheJump) {
  Lobby();  // the player stands on the Sail tab
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Museum);
  world.Frames(2);
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"船长等级达到2级后解锁"})
      << "the port's gate comes first";
  // Gives the first note time to go, so that the next check finds the second one alone.
  world.Frames(30);

  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Museum);
  world.Frames(2);
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"船长等级达到4级后解锁"});
  EXPECT_FALSE(InTown()) << "no Town tab";
  // No map exists yet, so the refused jump stopped before opening the port, not merely before
  // moving the camera.
  EXPECT_EQ(port().GetPortMap(), nullptr);
}

// The jump has two phases: the tab opens within the call, while the callback waits until the
// camera arrives.
TEST_F(PortJumpsTest, AJumpToABuildingOpensTheTownTabAndRunsItsGuideOnceTheCameraIsThere) {
  Lobby();  // the player stands on the Sail tab
  Unlock(tv::EFunction::Port);
  int guided = 0;
  JumpManager::Jump_PortBuilding(EPortBuilding::Trading, [&guided] { ++guided; });
  EXPECT_TRUE(InTown());
  world.Frames(1);
  EXPECT_EQ(guided, 0) << "the camera is still on its way";
  Arrive();
  EXPECT_EQ(guided, 1);
  // The callback alone wouldn't show where the camera went, so the building's position is checked
  // against the visible part of the map.
  EXPECT_TRUE(port().GetPortMap()->IsInShowRect(OnMap(EPortBuilding::Trading).GetWorldPosition()));

  int port = 0;
  JumpManager::Jump_Port([&port] { ++port; });
  // Checked with no frame run in between: the callback runs inside Jump_Port itself.
  EXPECT_EQ(port, 1) << "the Town tab itself needs no camera";
}

TEST_F(PortJumpsTest, ANewFocusDropsTheJumpThatWasWaitingForTheCamera) {
  Lobby();  // the player stands on the Sail tab
  Unlock(tv::EFunction::Port);
  std::vector<std::string> guided;
  JumpManager::Jump_PortBuilding(EPortBuilding::Trading, [&guided] { guided.push_back("trading"); });
  // Lets the first camera move get under way, so the second jump replaces a move in progress.
  world.Frames(1);
  JumpManager::Jump_PortBuilding(EPortBuilding::Lobby, [&guided] { guided.push_back("lobby"); });
  Arrive();
  // Extra frames after the arrival, so that a dropped callback that was merely late would still be
  // caught.
  world.Frames(10);
  EXPECT_EQ(guided, std::vector<std::string>{"lobby"});
}

TEST_F(PortJumpsTest, AnUpgradeJumpOpensTheMenuOfAnIdleBuildingPointsAtAFinishedBuildAndLeavesABuildAlone) {
  Lobby();  // the player stands on the Sail tab
  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  EXPECT_FALSE(Visible<tv::UIPortBuildingMenuWindow>()) << "nothing before the camera arrives";
  Arrive();
  EXPECT_TRUE(Visible<tv::UIPortBuildingMenuWindow>());
  // A guide path names the root, the window and the child to point at, here the upgrade button
  // inside the menu.
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnUpgrade"}}));
  // The menu and the guide must be gone before the next jump, or the checks below would see what
  // this one left open.
  tv::UI::instance->HideWindow<tv::UIPortBuildingMenuWindow>();
  tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
  world.Frames(10);

  tv::PortBuilding& bakery = Building(EPortBuilding::Bakery);
  // An end time in the future means the build is running. The jump still moves the camera but
  // opens no menu and shows no guide.
  bakery.m_upgradeEndTime = tv::UtilTime::GetServerMSTime() + 60'000;
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  Arrive();
  EXPECT_FALSE(Visible<tv::UIPortBuildingMenuWindow>());
  EXPECT_EQ(GuidePaths(), Paths{}) << "still building";

  // An end time equal to now already counts as finished. The build hasn't been entered, so the
  // guide points at the mark on the map, under PORT, instead of a menu button.
  bakery.m_upgradeEndTime = tv::UtilTime::GetServerMSTime();
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  Arrive();
  EXPECT_FALSE(Visible<tv::UIPortBuildingMenuWindow>());
  EXPECT_EQ(GuidePaths(), (Paths{{"PORT", "ViewRect/Canvas/buildings/Bakery/imgUpgraded"}}));
}

TEST_F(PortJumpsTest, AFunctionJumpPointsAtTheFunctionButtonOrAtUpgradingABuildingOfLevelZero) {
  Lobby();  // the player stands on the Sail tab
  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Trading);
  Arrive();
  EXPECT_TRUE(Visible<tv::UIPortBuildingMenuWindow>());
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnFunction"}}));
  auto* menu = tv::UI::instance->FindWindow<tv::UIPortBuildingMenuWindow>();
  // The guide holds its target as text, so a renamed button would go unnoticed there. Looking both
  // paths up in the real window ties them to its layout.
  for (const char* path : {"panelMenu/btnFunction", "panelMenu/btnUpgrade"})
    EXPECT_NE(tv::TransformExtension::FindByPath(menu->GetTransform(), path), nullptr) << path;

  // The dormitory stands at level 0.
  Unlock(tv::EFunction::Port_Dormitory_CrewList);
  // The function's own gate is open, so level 0 is what turns the guide from the function button
  // to the upgrade button.
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Dormitory);
  Arrive();
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnUpgrade"}}));
}

}  // namespace
}  // namespace port_test
