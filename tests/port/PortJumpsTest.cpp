// The jumps into the port: their feature gates in order, the Town tab, the camera's move to the building,
// and what waits for the camera (the guide action, the building menu and its guide).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/RegisterTypes.h"
#include "framework/TransformExtension.h"
#include "lobby/JumpManager.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterSailingTypes.h"
#include "ship/RegisterTypes.h"
#include "tests/port/PortMapFixture.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"

namespace port_test {
namespace {

using tv::EPortBuilding;
using tv::JumpManager;
using Paths = std::vector<std::vector<std::string>>;

class PortJumpsTest : public PortMapTest {
 protected:
  PortJumpsTest() {
    tv::ui::RegisterRedDotTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterRewardWidgetTypes();
    tv::ui::RegisterCrewWidgetTypes();
    tv::crew::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::sailing::RegisterSailingTypes();
    tv::lobby::RegisterTypes();
    tv::progression::RegisterTypes();
    // clang-format off
    world.Fill(data.tables->functionList, data_test::Table({
        "function_id\tunlock_condition\tlocked_notice",
        "1\t24,2\t船长等级达到2级后解锁",
        "11\t24,4\t船长等级达到4级后解锁",
        "12\t24,3\t船长等级达到3级后解锁"}));
    // clang-format on
    lobby_ = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
    if (!lobby_) ADD_FAILURE() << "no lobby window";
    lobby_->ShowWindow(tv::ELobbyBtnType::Sail);
    world.Frames(2);
    log().Clear();
  }

  void Unlock(tv::EFunction function) {
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(
        static_cast<int32_t>(function));
  }
  // Frames until the camera has stopped moving.
  void Arrive() {
    ASSERT_TRUE(world.RunUntil([this] { return port().GetPortMap() && !port().GetPortMap()->IsFocusing(); }));
    world.Frames(1);
  }
  Paths GuidePaths() {
    auto* guide = tv::UI::instance->FindWindow<tv::UIJumpGuideWindow>();
    return guide && guide->IsVisible() ? guide->m_clicks : Paths{};
  }
  bool MenuShown() { return tv::UI::instance->IsWindowVisible<tv::UIPortBuildingMenuWindow>(); }
  bool InTown() {
    return lobby_->curLobbyBtn == tv::ELobbyBtnType::Town && port().GetPortMap() &&
           port().GetPortMap()->IsActive();
  }

  tv::UILobbyWindow* lobby_ = nullptr;
};

TEST_F(PortJumpsTest, TheFirstLockedGateShowsItsNoteAndEndsTheJump) {
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Museum);
  world.Frames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"船长等级达到2级后解锁"}) << "the port's gate comes first";
  world.Frames(30);

  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Museum);
  world.Frames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"船长等级达到4级后解锁"});
  EXPECT_FALSE(InTown()) << "no Town tab";
  EXPECT_EQ(port().GetPortMap(), nullptr);
}

TEST_F(PortJumpsTest, AJumpToABuildingOpensTheTownTabAndRunsItsGuideOnceTheCameraIsThere) {
  Unlock(tv::EFunction::Port);
  int guided = 0;
  JumpManager::Jump_PortBuilding(EPortBuilding::Trading, [&guided] { ++guided; });
  EXPECT_TRUE(InTown());
  world.Frames(1);
  EXPECT_EQ(guided, 0) << "the camera is still on its way";
  Arrive();
  EXPECT_EQ(guided, 1);
  EXPECT_TRUE(port().GetPortMap()->IsInShowRect(MapBuilding(EPortBuilding::Trading).GetWorldPosition()));

  int port = 0;
  JumpManager::Jump_Port([&port] { ++port; });
  EXPECT_EQ(port, 1) << "the Town tab itself needs no camera";
}

TEST_F(PortJumpsTest, ANewFocusDropsTheJumpThatWasWaitingForTheCamera) {
  Unlock(tv::EFunction::Port);
  std::vector<std::string> guided;
  JumpManager::Jump_PortBuilding(EPortBuilding::Trading, [&guided] { guided.push_back("trading"); });
  world.Frames(1);
  JumpManager::Jump_PortBuilding(EPortBuilding::Lobby, [&guided] { guided.push_back("lobby"); });
  Arrive();
  world.Frames(10);
  EXPECT_EQ(guided, std::vector<std::string>{"lobby"});
}

TEST_F(PortJumpsTest, AnUpgradeJumpOpensTheMenuOfAnIdleBuildingPointsAtAFinishedBuildAndLeavesABuildAlone) {
  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  EXPECT_FALSE(MenuShown()) << "nothing before the camera arrives";
  Arrive();
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnUpgrade"}}));
  tv::UI::instance->HideWindow<tv::UIPortBuildingMenuWindow>();
  tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
  world.Frames(10);

  tv::PortBuilding& bakery = Building(EPortBuilding::Bakery);
  bakery.m_upgradeEndTime = tv::UtilTime::GetServerMSTime() + 60'000;
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  Arrive();
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(GuidePaths(), Paths{}) << "still building";

  bakery.m_upgradeEndTime = tv::UtilTime::GetServerMSTime();
  JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding::Bakery);
  Arrive();
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(GuidePaths(), (Paths{{"PORT", "ViewRect/Canvas/buildings/Bakery/imgUpgraded"}}));
}

TEST_F(PortJumpsTest, AFunctionJumpPointsAtTheFunctionButtonOrAtUpgradingABuildingOfLevelZero) {
  Unlock(tv::EFunction::Port);
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Trading);
  Arrive();
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnFunction"}}));
  auto* menu = tv::UI::instance->FindWindow<tv::UIPortBuildingMenuWindow>();
  for (const char* path : {"panelMenu/btnFunction", "panelMenu/btnUpgrade"})
    EXPECT_NE(tv::TransformExtension::FindByPath(menu->GetTransform(), path), nullptr) << path;

  auto unbuilt = std::make_shared<tv::ConfigPortBuilding>(*Building(EPortBuilding::Dormitory).m_config);
  unbuilt->level = 0;
  Building(EPortBuilding::Dormitory).m_config = unbuilt;
  Unlock(tv::EFunction::Port_Dormitory_CrewList);
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Dormitory);
  Arrive();
  EXPECT_EQ(GuidePaths(), (Paths{{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnUpgrade"}}));
}

}  // namespace
}  // namespace port_test
