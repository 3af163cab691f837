// A whole battle through its screens: the request, the loading window, the battle scene and its playback,
// the result screen and the return to the lobby with the caller's callback and the jump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Register.h"
#include "progression/FunctionManager.h"
#include "ship/BoatManager.h"
#include "support/ToastSupport.h"
#include "tests/battle/BattleParts.h"
#include "ui/UILitAlertWindow.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

class BattleFlowIntegrationTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  BattleFlowIntegrationTest() {
    crew.Own(10001);
    crew.Seat({10001});
  }

  tv::DataBattleParam Request(int32_t enemyId) {
    tv::DataBattleParam param;
    param.enterType = tv::EEnterBattleType::Adventure;
    param.enemyId = enemyId;
    param.battleSceneName = "ignored";
    param.reward = Rows({{1, 50}});
    param.callBack = [this](const tv::BattleResult& result) {
      order_.push_back("callback:" + runtime().ActiveScene().Name() +
                       (testing_support::ShownToasts().empty() ? ", no note yet" : ", noted"));
      results_.push_back(result);
    };
    return param;
  }

  std::vector<std::string> order_;
  std::vector<tv::BattleResult> results_;
};

TEST_F(BattleFlowIntegrationTest, ABattlePlaysToItsEndAndReturnsToTheLobbyWithOneCallbackThenTheJump) {
  // The adventure is locked, so the jump shows its note: after the callback, in the lobby.
  tv::Register<tv::FunctionManager>();
  world.Fill(data.tables->functionList,
             {{{"function_id", 3}, {"unlock_condition", "24,9"}, {"locked_notice", "冒险未开放"}}});
  ASSERT_NE(flow.ui().GetWindow<tv::UILitAlertWindow>(),
            nullptr);  // the shipped toasts, before the fixture root
  flow.LoadWindow()->ShowWindow(Request(2001));
  ASSERT_TRUE(world.RunUntil([this] { return flow.Manager() && flow.Manager()->isReady; }));
  EXPECT_EQ(runtime().ActiveScene().Name(), "Battle");
  EXPECT_EQ(flow.Manager()->dataBattle.sceneName, "battlescene1");
  ASSERT_TRUE(world.RunUntil([this] { return flow.ResultShown(); }));
  EXPECT_EQ(tv::UIBattleWindow::curTimeScale, 1);

  flow.UseFixtureRoot();
  flow.ResultWindow()->OnClickAdventure();
  ASSERT_TRUE(world.RunUntil([this] { return !order_.empty(); }, 200));
  EXPECT_THAT(order_, ElementsAre("callback:Lobby, no note yet"));
  world.Frames(1);
  EXPECT_THAT(testing_support::ShownToasts(), ElementsAre("冒险未开放"));
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_TRUE(results_[0].isHaveJump);
  EXPECT_THAT(results_[0].ShipCrewIds, ElementsAre(10001));
  Frames(20);
  EXPECT_EQ(order_.size(), 1u);
}

}  // namespace
}  // namespace battle_test
