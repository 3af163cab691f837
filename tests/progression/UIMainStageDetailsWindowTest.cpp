// The main-stage details: what the window shows, its zoom from a strip node, the challenge with its
// refusals and stories, and what a battle's result does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainStageScreensFixture.h"
#include "adventure/StoryManager.h"
#include "battle/UIBattleLoadWindow.h"
#include "engine/anim/AnimationState.h"
#include "engine/media/AudioManager.h"
#include "framework/BattleEventArgs.h"
#include "lobby/UILobbyWindow.h"
#include "progression/UIMainStageReward.h"
#include "ship/DataCenterBoat.h"
#include "ui/UIItemDetailsWindow.h"

namespace progression_test {
namespace {

// Stands in for the strip: records the results it is told.
class RecordingStrip : public tv::IMainStageFunc {
 public:
  void ClickItem(const std::shared_ptr<tv::MainStage>&, engine::Object*) override {}
  void BattleResult(const std::shared_ptr<tv::MainStage>& stage, int32_t result) override {
    // Packs both values into one number, so stage 101 with result 2 becomes 1012. This stays
    // unambiguous as long as the result is a single digit.
    results.push_back(stage->GetId() * 10 + result);
  }
  void MoveLeftFinished() override {}
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view) const override { return nullptr; }
  std::vector<int32_t> results;  // stage id × 10 + result
};

// Shows the details window for a stage by its index and hands it a recording strip. The helpers
// turn cells, fonts and the battle's loading window into plain values that the tests can compare.
class UIMainStageDetailsWindowTest : public MainStageScreensTest {
 protected:
  // A clicked object stands for a node of the strip and makes the window zoom out of it; null
  // stands for arriving by a jump.
  tv::UIMainStageDetailsWindow& Open(int32_t index, engine::Object* clicked = nullptr) {
    tv::UIMainStageDetailsWindow* window = Details();
    EXPECT_NE(window, nullptr);
    window->ShowWindow(Stage(index), &strip_, clicked);
    return *window;
  }
  // Lists the visible cells in order as item id and "icon/quality/amount", for example 1001 with
  // "iconA/universal_img_role02/10". Hidden cells are left out because the window keeps surplus
  // ones for reuse.
  static std::vector<std::pair<int32_t, std::string>> Cells(const tv::UIMainStageDetailsWindow& window) {
    std::vector<std::pair<int32_t, std::string>> cells;
    for (const auto& cell : window.mRewardList)
      if (cell && cell->GetObject().IsActiveSelf())
        cells.emplace_back(cell->mItemId, SpriteName(cell->imgIcon) + "/" + SpriteName(cell->imgQuality) +
                                              "/" + cell->txtAmount->GetText());
    return cells;
  }
  tv::StoryManager& Story() { return *tv::FrameworkEntry::GetModule<tv::StoryManager>(); }
  tv::UIBattleLoadWindow* Load() { return flow.ui().FindWindow<tv::UIBattleLoadWindow>(); }
  // The loading window may not have been created yet, so a null result also means that no battle
  // has started.
  bool BattleStarted() { return Load() && Load()->IsVisible(); }
  // Ends the story playing now as its closing sequence would.
  void EndStory() { Story().OnEndStoryCallBack(); }
  static std::string FontName(const engine::Ref<engine::Text>& text) {
    return text && text->GetFont() ? text->GetFont()->Name() : "";
  }

  // Handed over as a plain pointer, and a battle's callback may use it after the window has been
  // shown again without a strip.
  RecordingStrip strip_;
};

TEST_F(UIMainStageDetailsWindowTest, TheWindowShowsTheStageThePowersTheConditionsAndTheRewards) {
  world.Fill(config_->mainStageList,
             {FixtureStage(0), StageRow{{"id", 102},
                                        {"name", "Five"},
                                        {"condition", "0;1,20;1,30"},
                                        {"enemyId", 2001},
                                        {"stateItemReward", "1001,1;1002,2;1001,3;1002,4"},
                                        {"stateReward", "1001,5"},
                                        {"rewardNote", "more"}}});
  // The table has to be filled first, because Init builds the stages from its rows.
  stages().Init();
  // With 90 against the enemy's 110 the player is weaker and the number uses font04. Raising the
  // power to exactly 110 later switches it to font03, so a tie counts as strong enough.
  data.boat().m_iTotalPower = 90;
  tv::UIMainStageDetailsWindow& window = Open(0);
  EXPECT_TRUE(DetailsShown());
  EXPECT_EQ(window.txtStageName->GetText(), "S1");
  EXPECT_EQ(window.txtEffect->GetText(), "N101");
  EXPECT_EQ(window.txtConditions->GetText(), "");
  EXPECT_EQ(window.txtUserPower->GetText(), "90");
  EXPECT_EQ(window.txtEnemyPower->GetText(), "110");
  EXPECT_EQ(FontName(window.txtEnemyPower), "font04") << "the player is weaker";
  EXPECT_EQ(SpriteName(window.enemyHead), "icon_m_1");
  EXPECT_EQ(SpriteName(window.userHead), data.user().GetHeadPath());
  EXPECT_EQ(Cells(window),
            (std::vector<std::pair<int32_t, std::string>>{{1001, "iconA/universal_img_role02/10"},
                                                          {1002, "iconB/universal_img_role03/1"}}));

  // Scrolls the rewards away on purpose, to prove that showing another stage brings the list back
  // to its start.
  window.rewardScrollContent->SetAnchoredPosition({-300, 0});
  data.boat().m_iTotalPower = 110;
  window.ShowWindow(Stage(1), &strip_, nullptr);
  // The leading "0" adds no text, and the two "1,N" conditions are joined with "and".
  EXPECT_EQ(window.txtConditions->GetText(), "等级20 and 等级30");
  EXPECT_EQ(FontName(window.txtEnemyPower), "font03") << "equal power";
  // Five entries are configured in two columns, yet four cells are expected: the 1001,5 of
  // stateReward joins an earlier 1001 entry, 1 + 5 = 6, and takes no cell of its own.
  EXPECT_EQ(Cells(window).size(), 4u) << "merged: 1001 ×6 … every entry its own cell";
  EXPECT_FLOAT_EQ(window.rewardScrollContent->AnchoredPosition().x, 0);
  window.ShowWindow(Stage(0), &strip_, nullptr);
  EXPECT_EQ(Cells(window).size(), 2u) << "surplus cells are hidden";
  window.ShowWindow(Stage(1), &strip_, nullptr);
  EXPECT_EQ(Cells(window).size(), 4u);
  // After going from four rewards to two and back, the list still holds four cells, so hidden ones
  // were reused and no new ones were made.
  EXPECT_EQ(window.mRewardList.size(), 4u);
  EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Warning), 0u)
      << testing::PrintToString(log().Texts(engine::LogLevel::Error));
}

TEST_F(UIMainStageDetailsWindowTest, ShortRewardsAndUnknownItemsAreLoggedAndSkipped) {
  // One row combines the bad cases: a reward without an amount, an item id that is unknown, and an
  // enemy that does not exist. The valid 1002,3 comes last to show that the earlier failures do
  // not stop the loop.
  world.Fill(
      config_->mainStageList,
      {StageRow{{"id", 101}, {"name", "Bad"}, {"enemyId", 9999}, {"stateItemReward", "1001;4242,2;1002,3"}}});
  stages().Init();
  log().Clear();
  tv::UIMainStageDetailsWindow& window = Open(0);
  EXPECT_TRUE(DetailsShown());
  EXPECT_EQ(Cells(window),
            (std::vector<std::pair<int32_t, std::string>>{{1002, "iconB/universal_img_role03/3"}}));
  // A missing enemy does not keep the window from opening. Its power reads 0, its head stays
  // empty, and the failed lookup is a warning, not one of the two errors counted below.
  EXPECT_EQ(window.txtEnemyPower->GetText(), "0");
  EXPECT_EQ(SpriteName(window.enemyHead), "");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u)
      << testing::PrintToString(log().Texts(engine::LogLevel::Error));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：敌人配置查找失败9999"));

  // Drops the template that the cells are copied from. The refresh must survive this and report it
  // once.
  window.mRewardClone = {};
  log().Clear();
  window.RefreshUI();
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u) << "a template without the reward cell";
}

TEST_F(UIMainStageDetailsWindowTest, TheTitleAppearsThenIdles) {
  tv::UIMainStageDetailsWindow& window = Open(0);
  engine::AnimationState* state = window.detailsTitleSkeleton->State();
  ASSERT_NE(state, nullptr);
  ASSERT_NE(state->Current(0), nullptr);
  EXPECT_EQ(state->Current(0)->Name(), "appear");
  // Enough frames for "appear" to finish; its end is what starts the looping "idle".
  Frames(6);
  ASSERT_NE(state->Current(0), nullptr);
  EXPECT_EQ(state->Current(0)->Name(), "idle");
  EXPECT_TRUE(state->Current(0)->Loop());

  window.Hide();
  Frames(5);
  // Plays "appear" by hand after the window was hidden. If the window were still listening for its
  // end, the track would change to "idle" again.
  state->Set(0, "appear", false);
  Frames(6);
  EXPECT_EQ(state->Current(0)->Name(), "appear") << "the handler went with the hide";
}

TEST_F(UIMainStageDetailsWindowTest, OpenedFromANodeItZoomsOutOfItUnderTheLockAndFromAJumpItJustShows) {
  tv::UIMainStageDetailsWindow* window = Details();
  ASSERT_NE(window, nullptr);
  // Taken before the zoom changes it, because the animation has to end at exactly this scale.
  const engine::Vector3 rest = window->animRoot->GetTransform().LocalScale();
  engine::Object* clicked = runtime().CreateObject("node", &window->GetObject());
  // The node is given a depth of 5 so that the check for z = 0 shows that the window takes over
  // the node's place but not its depth.
  clicked->GetTransform().SetPosition({300, 200, 5});
  flow.Cues();
  // Empties the audio records so that the cue list below holds nothing but what this opening
  // plays.
  runtime().Service<engine::AudioManager>().ClearRecords();

  window->ShowWindow(Stage(0), &strip_, clicked);
  // The lock is already there before a frame has run, so no tap can slip in between the call and
  // the animation's start.
  EXPECT_THAT(LockNames(), ::testing::ElementsAre("UIMainStageDetailsWindow"));
  EXPECT_FLOAT_EQ(window->animRoot->GetTransform().LocalScale().x, 0.2f);
  EXPECT_FLOAT_EQ(window->animRoot->GetTransform().LocalPosition().z, 0);
  EXPECT_NE(window->animRoot->AnchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_TRUE(window->IsVisible());
  Frames(3);
  EXPECT_THAT(flow.Cues(), ::testing::ElementsAre("ui_common_popup"));
  EXPECT_THAT(LockNames(), ::testing::ElementsAre("UIMainStageDetailsWindow")) << "held for the 0.4 s";
  // These frames carry the animation past its end, which releases the lock and leaves the root
  // centred at its original scale.
  Frames(2);
  EXPECT_TRUE(LockNames().empty());
  EXPECT_EQ(window->animRoot->AnchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_EQ(window->animRoot->GetTransform().LocalScale(), rest);

  window->Hide();
  Frames(5);
  runtime().Service<engine::AudioManager>().ClearRecords();
  // Without a node there is no zoom: the window stands at full scale at once, takes no lock and
  // plays no cue.
  window->ShowWindow(Stage(0), &strip_, nullptr);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(LockNames().empty());
  EXPECT_EQ(window->animRoot->GetTransform().LocalScale(), rest);
  Frames(5);
  EXPECT_TRUE(flow.Cues().empty());
}

TEST_F(UIMainStageDetailsWindowTest, AClearedStageShowsTheGreyButtonAndItsChallengeDoesNothing) {
  Progress(2);
  // With a progress of 2 only index 2 can be challenged. Indexes 0 and 1 lie behind it and 3 lies
  // ahead, and both kinds get the grey button.
  const struct {
    int32_t index;
    bool open;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    tv::UIMainStageDetailsWindow& window = Open(c.index);
    EXPECT_EQ(Shown(window.imgChallengeGray), !c.open);
    // The text's colour is converted first so that it has the same form as the window's constants.
    EXPECT_EQ(engine::ToColor32(window.txtChallenge->GetColor()),
              c.open ? tv::UIMainStageDetailsWindow::CAN_CHALLENGE_BTN_COLOR
                     : tv::UIMainStageDetailsWindow::NOT_CHALLENGE_BTN_COLOR);
  }
  tv::UIMainStageDetailsWindow& cleared = Open(1);
  // Goes through a real tap on the button, and a cleared stage must give no message either.
  flow.TapOn(cleared.btnChallenge);
  EXPECT_EQ(Alert(), "");
  EXPECT_FALSE(BattleStarted());
  EXPECT_TRUE(DetailsShown());
}

TEST_F(UIMainStageDetailsWindowTest, AChallengeThatCannotStartSaysWhy) {
  world.Fill(config_->mainStageList,
             {FixtureStage(0), FixtureStage(1),
              StageRow{{"id", 103}, {"name", "S3"}, {"condition", "1,20"}, {"enemyId", 2001}}});
  stages().Init();
  // Index 2 is now the next stage to clear, which leaves its level condition as the reason for the
  // refusal.
  Progress(2);
  Open(2).OnClickChallenge();
  EXPECT_EQ(Alert(), "等级20") << "the previous stage is cleared: the conditions";
  // Now the stage before is not cleared and the level is still too low. The message names the
  // previous stage, so that check comes before the conditions.
  Progress(1);
  Open(2).OnClickChallenge();
  EXPECT_EQ(Alert(), "请先通关上一关卡");

  // Index 1 is the current stage and may be challenged, so the empty captain's room is the one
  // thing left that can refuse it.
  data.boat().RemoveRole(10001);
  ASSERT_TRUE(data.boat().IsCaptainRoomEmpty());
  Open(1).OnClickChallenge();
  EXPECT_EQ(Alert(), "船长为空，请编队");
  EXPECT_FALSE(BattleStarted());
}

TEST_F(UIMainStageDetailsWindowTest, TheStoryBeforeTheFirstChallengePlaysOnceAndRecordsTheChallenge) {
  tv::UIMainStageDetailsWindow& window = Open(0);
  // Fixes the next random draws so that the outcome does not depend on chance.
  runtime().GetRandom().Force({0, 0, 0});
  window.OnClickChallenge();
  // The window may still count as shown while its hide animation runs, so either being gone or
  // being on the way out is accepted.
  EXPECT_FALSE(DetailsShown() && !window.IsHideAnimationPlaying()) << "the details make way for the story";
  EXPECT_EQ(Story().startId, 1);
  EXPECT_EQ(Story().endId, 2);
  EXPECT_FALSE(BattleStarted());
  // Nothing is recorded while the story is running; the record, the save and the battle all follow
  // from its end.
  EXPECT_FALSE(record().GetIsChallengeStage(101));

  EndStory();
  ASSERT_TRUE(BattleStarted());
  EXPECT_TRUE(record().GetIsChallengeStage(101));
  EXPECT_NE(saves.Stored(tv::EGameSaveType::DataCenter_MainStage).find("101"), std::string::npos) << "saved";
  const tv::DataBattleParam& param = Load()->dataBattleParam;
  EXPECT_EQ(param.enterType, tv::EEnterBattleType::MainStage);
  EXPECT_EQ(param.enemyId, 2001);
  EXPECT_EQ(param.reward, Stage(0)->GetRewards());
  EXPECT_EQ(param.effectNote, "N101");
  EXPECT_TRUE(param.callBack);

  // Reset to 0 so that a second story would be noticed. No battle result has been delivered, so
  // stage 0 is still the current one and what differs this time is the recorded challenge.
  Story().startId = 0;
  Open(0).OnClickChallenge();
  EXPECT_EQ(Story().startId, 0) << "challenged before: straight to the battle";
}

TEST_F(UIMainStageDetailsWindowTest, AStageWithoutAStoryBeforeStartsAtOnceAndRecordsNoChallenge) {
  Progress(1);
  runtime().GetRandom().Force({0, 0, 0});
  Open(1).OnClickChallenge();
  EXPECT_TRUE(BattleStarted());
  EXPECT_EQ(Story().startId, 0);
  // The challenge record serves to keep a story from playing twice, and a stage that has none
  // before the battle starts without writing one.
  EXPECT_FALSE(record().GetIsChallengeStage(102));
}

TEST_F(UIMainStageDetailsWindowTest,
       AWinShowsTheLobbyOnSailRecordsTheStagePlaysTheStoryAfterAndTellsTheStrip) {
  tv::UIMainStageDetailsWindow& window = Open(0);
  // Called directly to skip the story before the battle, which would otherwise have to be ended
  // first.
  window.StartBattle();
  // Copied out of the loading window, because the same callback is used twice, once with a loss
  // and once with a win.
  const tv::DataBattleParam param = Load()->dataBattleParam;
  ASSERT_TRUE(param.callBack);
  sdk_->ClearCalls();

  param.callBack(tv::BattleResult(tv::EBattleResponse::Fail));
  auto* lobby = flow.ui().FindWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  EXPECT_EQ(record().GetCurProgressIndex(), 0);
  // A loss is told to the strip at once as 1012, that is stage 101 with result 2; progress stays
  // at 0 and no story starts.
  EXPECT_EQ(strip_.results, std::vector<int32_t>{1012});
  EXPECT_EQ(Story().startId, 0);
  // Reading the reports also uses them up: one is expected here and again one after the win, not
  // two.
  EXPECT_EQ(ChallengeReports().size(), 1u);

  // Hidden again so that the win has to go through the lobby afresh.
  lobby->Hide();
  param.callBack(tv::BattleResult(tv::EBattleResponse::Success));
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  EXPECT_EQ(record().GetCurProgressIndex(), 1);
  EXPECT_TRUE(record().GetIsComplete(101));
  EXPECT_EQ(Story().startId, 3) << "the story after the win";
  // A win that has a story afterwards holds back the strip's result. Progress and completion are
  // recorded straight away, but 1011 arrives only once the story ends.
  EXPECT_EQ(strip_.results, std::vector<int32_t>{1012}) << "the strip waits for the story";
  const std::vector<std::string> reports = ChallengeReports();
  ASSERT_EQ(reports.size(), 1u);
  // The report carries 0 for this stage and not its id 101.
  EXPECT_NE(reports[0].find("\"stage_id\":0"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("\"result\":1"), std::string::npos) << reports[0];
  EndStory();
  EXPECT_EQ(strip_.results, (std::vector<int32_t>{1012, 1011}));
}

TEST_F(UIMainStageDetailsWindowTest, AWinWithoutAStoryAfterTellsTheStripAtOnceAndAJumpsDetailsTellNobody) {
  Progress(1);
  tv::UIMainStageDetailsWindow& window = Open(1);
  window.StartBattle();
  const tv::DataBattleParam fromStrip = Load()->dataBattleParam;
  // Shows the same window again without a strip, between taking the two callbacks.
  window.ShowWindow(Stage(1), nullptr, nullptr);
  window.StartBattle();
  const tv::DataBattleParam fromNobody = Load()->dataBattleParam;

  // The first callback still reaches the strip although the window has since been shown without
  // one, so a battle keeps the strip it was started with.
  fromStrip.callBack(tv::BattleResult(tv::EBattleResponse::Success));
  EXPECT_EQ(strip_.results, std::vector<int32_t>{1021});
  EXPECT_EQ(Story().startId, 0);
  fromNobody.callBack(tv::BattleResult(tv::EBattleResponse::Fail));
  EXPECT_EQ(strip_.results, std::vector<int32_t>{1021});
  // Both results are reported, with or without a strip to tell.
  EXPECT_EQ(ChallengeReports().size(), 2u);
}

TEST_F(UIMainStageDetailsWindowTest, ARewardCellOpensTheItemDetailsWhoseGoToLeavesTheStageDetails) {
  tv::UIMainStageDetailsWindow& window = Open(0);
  ASSERT_FALSE(window.mRewardList.empty());
  Frames(2);
  // The tap lands on the quality image of the first cell, so the item opened must be that cell's
  // 1001.
  flow.TapOn(window.mRewardList[0]->imgQuality);
  auto* item = flow.ui().FindWindow<tv::UIItemDetailsWindow>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->IsVisible());
  EXPECT_EQ(item->GetPropId(), 1001);
  // Going to where the item is found has to close the stage details too, or they would stay open
  // on top of the destination; the frames after it give the hiding time to finish.
  item->OnGoto();
  Frames(10);
  EXPECT_FALSE(DetailsShown());
}

}  // namespace
}  // namespace progression_test
