// The loading window: the request's sides, the unknown enemy group, the loading and return steps, the hand,
// skipping, the test entry and a battle scene without its playback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "lobby/JumpManager.h"
#include "ship/BoatManager.h"
#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// The fixture drives the loading window through whole battles and writes the hiding of the ship
// and the callback into one list, so that a test can check their order and the scene in which the
// answer came. The hooks capture the fixture itself and so must not be called after it is gone.
class UIBattleLoadWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  UIBattleLoadWindowTest() {
    // One crew member, owned and seated, makes up the main formation, so the left side of a
    // requested battle is exactly 10001.
    crew.Own(10001);
    crew.Seat({10001});
    data.user().m_sName = "阿猫";
    boat_ = runtime().CreateObject("Boat")->AddComponent<tv::BoatManager>();
    boat_->hideBoatHook = [this] { steps_.push_back("HideBoat"); };
  }

  // Builds a request against an enemy group. The scene name is a decoy: the scene has to come from
  // the row of the group. The callback notes the active scene at the moment of the call, which
  // tells an answer given at once from one given after the return to the lobby.
  tv::DataBattleParam Request(int32_t enemyId, tv::EEnterBattleType type = tv::EEnterBattleType::MainStage) {
    tv::DataBattleParam param;
    param.enterType = type;
    param.subType = 7;
    param.enemyId = enemyId;
    param.battleSceneName = "ignored";
    param.callBack = [this](const tv::BattleResult& result) {
      steps_.push_back("callback:" + runtime().ActiveScene().Name());
      results_.push_back(result);
    };
    return param;
  }
  std::string Progress() { return flow.LoadWindow()->txtProgress->GetText(); }
  bool LoggedAt(engine::LogLevel level, const std::string& part) {
    for (const auto& entry : log().Entries())
      if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Uses the sub-type 7 that Request sets; battles counted under another sub-type don't show up
  // here.
  int32_t Counted(tv::EEnterBattleType type) {
    return data.user().GetBattleCount(static_cast<int32_t>(type), 7);
  }

  tv::BoatManager* boat_ = nullptr;
  std::vector<std::string> steps_;
  std::vector<tv::BattleResult> results_;
};

// The failure is answered synchronously, with no rounds and no crew. No scene is loaded and the
// ship isn't hidden.
TEST_F(UIBattleLoadWindowTest, AnUnknownEnemyGroupAnswersFailInsideTheCallAndShowsNothing) {
  flow.LoadWindow()->Hide();
  // Set beforehand so that the later check proves the flag is cleared and wasn't merely false from
  // the start.
  flow.LoadWindow()->isPlayHand = true;
  flow.LoadWindow()->ShowWindow(Request(9999));
  ASSERT_EQ(results_.size(), 1u) << "called inside ShowWindow";
  EXPECT_EQ(results_[0].Response, tv::EBattleResponse::Fail);
  EXPECT_EQ(results_[0].Round, 0);
  EXPECT_TRUE(results_[0].ShipCrewIds.empty());
  EXPECT_FALSE(flow.LoadWindow()->IsVisible());
  EXPECT_FALSE(flow.LoadWindow()->isPlayHand);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "警告：敌人配置查找失败9999"));

  tv::DataBattleParam silent = Request(9999);
  // A request without a callback has to pass quietly; an empty std::function would throw if it
  // were called.
  silent.callBack = nullptr;
  flow.LoadWindow()->ShowWindow(silent);
  // Gives a delayed answer or a scene change the time to appear before the checks rule both out.
  Frames(20);
  EXPECT_EQ(results_.size(), 1u);
  EXPECT_FALSE(flow.LoadWindow()->IsVisible());
  EXPECT_EQ(runtime().ActiveScene().Name(), "Test");
  EXPECT_THAT(steps_, ElementsAre("callback:Test")) << "the ship stays";
}

// Follows one battle from the request to the visible battle screen: the record is ready when the
// call returns, the scene loads while the hand swings, and the window goes only after the playback
// is ready.
TEST_F(UIBattleLoadWindowTest,
       AKnownGroupFightsTheMainFormationInItsOwnSceneAndTheBattleIsComputedInTheCall) {
  tv::UIWindow* alert = flow.ui().ShowWindow("UIAlertWindow");
  ASSERT_NE(alert, nullptr);
  Frames(20);
  runtime().Service<engine::AudioManager>().ClearRecords();
  flow.LoadWindow()->ShowWindow(Request(2004));
  // Computed before the call returns, and its draws come before the hand's first swing.
  const tv::DataBattle& record = flow.LoadWindow()->dataBattle;
  EXPECT_FALSE(record.listRound.empty());
  EXPECT_EQ(record.sceneName, "battlescene1");
  EXPECT_EQ(record.leftName, "阿猫");
  EXPECT_THAT(record.leftId, ElementsAre(10001));
  EXPECT_EQ(record.leftType, 1);
  EXPECT_EQ(record.rightName, "鲨鱼阵");
  EXPECT_EQ(record.rightType, 3) << "armyType 2 is a boss side";
  EXPECT_EQ(record.rightHeadPath, "icon_shark_1");
  EXPECT_EQ(record.leftHeadPath, data.user().GetHeadPath());
  EXPECT_THAT(steps_, ElementsAre("HideBoat"));
  // The other window may still be playing its hide animation at this point, so either state is
  // accepted. It has to be gone once the battle scene is active.
  EXPECT_TRUE(alert->IsHideAnimationPlaying() || !alert->IsVisible()) << "every other window is hidden";
  EXPECT_TRUE(flow.LoadWindow()->IsVisible());
  EXPECT_EQ(Progress(), "10%");
  EXPECT_THAT(flow.Cues(), ElementsAre());

  // Forced only after ShowWindow has returned. Had the battle still been drawing numbers, it would
  // have taken the 30 meant for the hand.
  runtime().GetRandom().Force({30});
  Frames(1, 0.01);
  EXPECT_FLOAT_EQ(flow.LoadWindow()->curAngle, -30) << "the first swing goes the negative way";
  // isPlayHand drops when a swing has ended. The next frame draws a new angle for the other
  // direction, so the 20 comes out positive.
  ASSERT_TRUE(world.RunUntil([this] { return !flow.LoadWindow()->isPlayHand; }, 100, 0.01));
  runtime().GetRandom().Force({20});
  Frames(1, 0.01);
  EXPECT_FLOAT_EQ(flow.LoadWindow()->curAngle, 20);

  ASSERT_TRUE(world.RunUntil([this] { return runtime().ActiveScene().Name() == "Battle"; }));
  EXPECT_THAT(flow.Cues(), ElementsAre("ui_battle_begin"));
  EXPECT_FALSE(alert->IsVisible());
  EXPECT_EQ(Progress(), "100%");
  // At 100% the window still covers the scene. It hides later, and by then the manager is ready
  // and the battle display is up.
  EXPECT_TRUE(flow.LoadWindow()->IsVisible());
  ASSERT_TRUE(world.RunUntil([this] { return !flow.LoadWindow()->IsVisible(); }));
  EXPECT_TRUE(flow.Manager()->isReady);
  EXPECT_TRUE(flow.Hud()->IsVisible());
  // The playback received the battle computed at the start, with the same number of rounds.
  EXPECT_EQ(flow.Manager()->dataBattle.listRound.size(), record.listRound.size());
}

// The way back uses the same window: it starts again at 10%, closes the result and the battle
// display, loads the lobby and only then answers. The callback can therefore count on the lobby
// scene being active.
TEST_F(UIBattleLoadWindowTest, ReturningShowsItsStepsThenCallsBackAfterTheLobbyLoadedThenPlaysTheLobbyMusic) {
  flow.LoadWindow()->ShowWindow(Request(2004));
  ASSERT_TRUE(world.RunUntil([this] { return flow.ResultShown(); }));
  EXPECT_EQ(runtime().Service<engine::AudioManager>().CategoryVolume("music"), 0.5f);
  flow.UseFixtureRoot();
  flow.ResultWindow()->OnClickSure();
  EXPECT_TRUE(flow.LoadWindow()->IsVisible());
  EXPECT_EQ(Progress(), "10%");
  EXPECT_FALSE(flow.ResultWindow()->IsVisible());
  EXPECT_FALSE(flow.Hud()->IsVisible());
  // Emptied here so that the last record checked below belongs to the return and not to the
  // battle.
  runtime().Service<engine::AudioManager>().ClearRecords();
  ASSERT_TRUE(world.RunUntil([this] { return runtime().ActiveScene().Name() == "Lobby"; }, 100, 0.01));
  EXPECT_EQ(Progress(), "100%");
  // The lobby is active and the bar full, yet the answer is still to come. The small 0.01 s frames
  // make this gap visible.
  EXPECT_TRUE(results_.empty());
  ASSERT_TRUE(world.RunUntil([this] { return !results_.empty(); }, 100, 0.01));
  EXPECT_FALSE(flow.LoadWindow()->IsVisible());
  EXPECT_THAT(steps_, ElementsAre("HideBoat", "callback:Lobby"));
  EXPECT_EQ(results_[0].Response, tv::EBattleResponse::Fail);
  EXPECT_FALSE(results_[0].isHaveJump);
  // The answer is taken from the stored battle: one count per round, the total HP from the start
  // of the fight and the remaining HP from its last round.
  EXPECT_EQ(results_[0].Round, static_cast<int32_t>(flow.LoadWindow()->dataBattle.listRound.size()));
  EXPECT_EQ(results_[0].TotalHp, flow.LoadWindow()->dataBattle.leftFighter_HP);
  EXPECT_EQ(results_[0].RemainHp, flow.LoadWindow()->dataBattle.listRound.back().leftFighter_HP);
  auto& audio = runtime().Service<engine::AudioManager>();
  EXPECT_EQ(audio.CategoryVolume("music"), 1.0f);
  ASSERT_FALSE(audio.Records().empty());
  // The last audio call at this moment is the lobby music, with the music volume back at 1 from
  // the 0.5 it had under the result.
  EXPECT_EQ(audio.Records().back().call, engine::AudioCall::PlayMusic);
  EXPECT_EQ(audio.Records().back().cue, "bgm_navigation");
  // Further frames must bring neither a second answer nor a second count.
  Frames(30);
  EXPECT_EQ(results_.size(), 1u);
  EXPECT_EQ(Counted(tv::EEnterBattleType::MainStage), 1);
}

TEST_F(UIBattleLoadWindowTest, ASkipOpensTheResultOnceAtNormalSpeedAndTheBattleStillReturns) {
  // The chosen speed is static, so it can be set before the battle exists; the runtime takes it
  // over once the fight is running.
  tv::UIBattleWindow::curTimeScale = 2;
  flow.LoadWindow()->ShowWindow(Request(2004));
  ASSERT_TRUE(world.RunUntil(
      [this] { return flow.Manager() && flow.Manager()->isReady && !flow.LoadWindow()->IsVisible(); }));
  EXPECT_EQ(runtime().TimeScale(), 2.0f);
  Frames(30, 0.05);
  ASSERT_FALSE(flow.ResultShown());
  flow.Hud()->OnClickSkip();
  // The second click must change nothing: the result is already open.
  flow.Hud()->OnClickSkip();
  EXPECT_TRUE(flow.ResultShown());
  // Skipping puts the runtime back to normal speed but leaves the player's chosen speed at 2.
  EXPECT_EQ(runtime().TimeScale(), 1.0f);
  EXPECT_EQ(tv::UIBattleWindow::curTimeScale, 2);
  const int32_t leftHp = flow.Hud()->leftFighter.curHP;
  const int32_t rightHp = flow.Hud()->rightFighter.curHP;
  // 400 frames of 0.05 s are 20 s, in which a playback still running would go on changing the HP
  // noted above.
  Frames(400, 0.05);
  EXPECT_EQ(flow.Hud()->leftFighter.curHP, leftHp) << "the playback stopped";
  EXPECT_EQ(flow.Hud()->rightFighter.curHP, rightHp);
  EXPECT_EQ(Counted(tv::EEnterBattleType::MainStage), 1) << "the result opened once";
  flow.UseFixtureRoot();
  flow.ResultWindow()->OnClickSure();
  ASSERT_TRUE(world.RunUntil([this] { return !results_.empty(); }));
  EXPECT_EQ(results_.size(), 1u);
}

// Covers the moment when the playback has ended and its own result is already on the way. The skip
// opens the result first, and the waiting playback must not open it again.
TEST_F(UIBattleLoadWindowTest, ASkipDuringTheFinalWaitStillOpensTheResultOnlyOnce) {
  flow.LoadWindow()->ShowWindow(Request(2001));
  ASSERT_TRUE(world.RunUntil([this] { return flow.Manager() && flow.Manager()->isReady; }));
  // The end animations start the last second before the result.
  ASSERT_TRUE(world.RunUntil(
      [this] {
        const tv::FighterController* left = flow.Manager()->Group(true);
        auto entry = left->listRoleMode[0]->Skeleton()->State()->Current(0);
        // Track 0 may be empty between animations, so the entry is tested before its name is read.
        return entry && entry->Name() == "win";
      },
      4000, 0.01));
  // Half a second into the final second. The 2 s after the skip run well past the time at which
  // the playback would have opened the result.
  Frames(50, 0.01);
  ASSERT_FALSE(flow.ResultShown());
  flow.Hud()->OnClickSkip();
  EXPECT_TRUE(flow.ResultShown());
  Frames(200, 0.01);
  EXPECT_EQ(Counted(tv::EEnterBattleType::MainStage), 1);
}

// This overload takes finished fighters instead of an enemy group. An empty scene name leads to
// battlescene0, and without a sub-type the battle is counted under 0. The reward is in the
// player's bag as soon as the result shows, before it is confirmed.
TEST_F(UIBattleLoadWindowTest, TheTestEntryFightsTwoReadySidesWithItsTypeAndRewardInTheDefaultScene) {
  tv::DataFigherParam left;
  left.fighterName = "测试";
  left.listId = {50002};
  left.fighterType = tv::EFighterType::NormalMonster;
  tv::DataFigherParam right;
  right.listId = {50001};
  right.fighterType = tv::EFighterType::NormalMonster;
  // Captured by reference in the callback, so it has to live until the window has answered.
  int calls = 0;
  flow.LoadWindow()->ShowWindow(
      tv::EEnterBattleType::Adventure, std::make_shared<tv::Fighter>(left),
      std::make_shared<tv::Fighter>(right), [&calls](const tv::BattleResult&) { ++calls; }, "",
      Rows({{10, 3}}), "奖励说明");
  EXPECT_EQ(flow.LoadWindow()->dataBattle.enterType, tv::EEnterBattleType::Adventure);
  EXPECT_EQ(flow.LoadWindow()->dataBattle.leftName, "测试");
  EXPECT_TRUE(steps_.size() == 1 && steps_[0] == "HideBoat");
  ASSERT_TRUE(world.RunUntil([this] { return flow.ResultShown(); }));
  ASSERT_TRUE(flow.ResultWindow()->Result().IsSuccess());
  EXPECT_EQ(data.props().GetPropCount(10), 3);
  EXPECT_EQ(flow.ResultWindow()->txtEffect->GetText(), "奖励说明");
  EXPECT_EQ(Counted(tv::EEnterBattleType::Adventure), 0) << "counted under its own sub-type 0";
  EXPECT_EQ(data.user().GetBattleCount(static_cast<int32_t>(tv::EEnterBattleType::Adventure), 0), 1);
  EXPECT_EQ(flow.Manager()->GetTransform().GetChild(0)->GetObject().Name(), "battlescene0");
  flow.UseFixtureRoot();
  flow.ResultWindow()->OnClickSure();
  ASSERT_TRUE(world.RunUntil([&calls] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
}

// The group exists, but its monster 50999 adds nobody to the right side. Such a battle must still
// reach its result and answer once, or the player would be stuck in it.
TEST_F(UIBattleLoadWindowTest, AGroupWhoseMonstersLackRowsStillEndsAndAnswers) {
  world.Fill(data.tables->enemyList,
             "armyId\tarmyName\tarmyType\tlistMonsterId\tbattleScene\n2005\t空船\t1\t50999\t\n");
  flow.LoadWindow()->ShowWindow(Request(2005));
  EXPECT_TRUE(flow.LoadWindow()->dataBattle.rightId.empty());
  ASSERT_TRUE(world.RunUntil([this] { return flow.ResultShown(); }));
  flow.UseFixtureRoot();
  flow.ResultWindow()->OnClickSure();
  ASSERT_TRUE(world.RunUntil([this] { return !results_.empty(); }));
  EXPECT_EQ(results_.size(), 1u);
}

TEST_F(UIBattleLoadWindowTest, ABattleSceneWithoutItsPlaybackReturnsToTheLobbyWithOneFailAnswer) {
  // The window is fetched before the root is switched to "broken", so the switch affects only what
  // is loaded afterwards.
  flow.LoadWindow();
  flow.UseFixtureRoot("broken");
  flow.LoadWindow()->ShowWindow(Request(2001));
  ASSERT_TRUE(world.RunUntil([this] { return !results_.empty(); }, 400));
  // The ship was hidden and the battle scene loaded, so the failure is answered only after the
  // return to the lobby, unlike that of an unknown group.
  EXPECT_THAT(steps_, ElementsAre("HideBoat", "callback:Lobby"));
  EXPECT_EQ(results_[0].Response, tv::EBattleResponse::Fail);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Error, "has no BattleActManager"));
  EXPECT_FALSE(flow.LoadWindow()->IsVisible());
  // Waits on to show that the way back gives a single answer and no late second one.
  Frames(50);
  EXPECT_EQ(results_.size(), 1u);
}

}  // namespace
}  // namespace battle_test
