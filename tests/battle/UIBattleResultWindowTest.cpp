// The result screen: the outcome, victory with its reward tiles, layouts and reveal, a trial's stars,
// defeat with the gift offer, the battle count and event, and the ways back to the lobby.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/TrialsConstant.h"
#include "adventure/TrialsManager.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Register.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "progression/GiftManager.h"
#include "sailing/RegisterSailingTypes.h"
#include "support/ToastSupport.h"
#include "support/WindowListSupport.h"
#include "tests/battle/BattleParts.h"
#include "ui/UILitAlertWindow.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// None is tested before the array is indexed, because the other tabs use their enum value directly
// as an index. kTabs must therefore keep the order of ELobbyBtnType and grow with it.
std::string TabName(tv::ELobbyBtnType tab) {
  static constexpr const char* kTabs[] = {"Adventure", "Crew", "Sail", "Town"};
  return tab == tv::ELobbyBtnType::None ? "None" : kTabs[static_cast<int32_t>(tab)];
}

// A star condition with a fixed note that holds for won battles of at most `rounds` half-rounds.
class FakeCondition : public tv::TrialsStarCondition {
 public:
  FakeCondition(int32_t rounds, std::string note) : rounds_(rounds), note_(std::move(note)) {}
  bool IsSatisfied(const tv::BattleResult& result) const override {
    return result.IsSuccess() && result.Round <= rounds_;
  }
  std::string GetNote() const override { return note_; }

 private:
  int32_t rounds_;
  std::string note_;
};

// The world parts are references declared before the constructor runs, because its body already
// needs `data` and `flow`. Tests then drive one hidden window through ShowWindow and read its
// public widgets.
class UIBattleResultWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  UIBattleResultWindowTest() {
    world.Fill(data.tables->giftList,
               {{{"payId", 701}, {"parameters", "60,10"}}, {{"payId", 702}, {"parameters", "60"}}});
    // The static_cast in the handler is valid because it subscribes under the id of
    // BattleResultEventArgs. Each event is kept as "enterType,subType,battleResult", so a won
    // dungeon from Record reads "3,3,1".
    tv::EventComponent::instance->Subscribe(
        tv::BattleResultEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
              const auto& battle = static_cast<const tv::BattleResultEventArgs&>(*e);
              events_.push_back(std::to_string(static_cast<int>(battle.enterType)) + "," +
                                std::to_string(battle.subType) + "," + std::to_string(battle.battleResult));
            }),
        false);
    auto page = std::make_shared<engine::Texture>("Common_Normal", 64, 16);
    std::vector<std::shared_ptr<engine::Sprite>> stars;
    // The sprites take their names from the constants, while the trial test compares them with
    // literal names, so the two must stay in step.
    for (const char* name : {tv::TrialsConstant::STAR_LIGHT_NAME, tv::TrialsConstant::STAR_DARK_NAME}) {
      // The number of sprites already stored gives the x position: 0 for the first cut and 16 for
      // the second, both inside the 64-pixel page.
      stars.push_back(engine::Sprite::Cut(page, {stars.size() * 16.0f, 0, 16, 16}, {0.5f, 0.5f}));
      stars.back()->SetName(name);
    }
    flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(stars));
    window_ = flow.ui().GetWindow<tv::UIBattleResultWindow>();
    // Hiding the window and clearing the log gives each test a closed window and a log without
    // messages from the setup.
    window_->Hide();
    log().Clear();
  }

  // A record won (winner 1) or lost after `rounds` half-rounds, with `rewards` entries of item 10.
  static tv::DataBattle Record(int32_t winner, int32_t rounds, int rewards,
                               tv::EEnterBattleType type = tv::EEnterBattleType::Dungeon) {
    tv::DataBattle record;
    record.enterType = type;
    record.subType = 3;
    record.winner = winner;
    record.leftId = {10001, 10002};
    record.leftFighter_HP = 400;
    // HP drops by 10 per half-round, starting at 400 in the first entry. Seven entries therefore
    // end at 400 - 10 * 6 = 340, the remaining HP the first test expects.
    for (int32_t n = 0; n < rounds; ++n) {
      record.listRound.emplace_back();
      record.listRound.back().leftFighter_HP = 400 - 10 * n;
    }
    // With no rewards the field keeps its default instead of receiving an empty list. The window
    // has to cope with both forms, so the note test builds the empty list itself.
    if (rewards > 0) {
      std::vector<tv::IntArray> rows;
      for (int i = 0; i < rewards; ++i) rows.emplace_back(std::vector<int32_t>{10, 1});
      record.reward = std::move(rows);
    }
    // The note is set even without rewards, so an empty text in the window shows that the window
    // left it out, not that the record lacked it.
    record.effectNote = "首通奖励";
    return record;
  }
  // Tiles stay in the list when a later battle needs fewer, so the size of the list says nothing
  // about what is on screen. Only active tiles are returned, in list order.
  std::vector<tv::UIRewardItem*> ShownTiles() {
    std::vector<tv::UIRewardItem*> out;
    for (const auto& tile : window_->listRewardItem)
      if (tile && tile->GetObject().IsActiveSelf()) out.push_back(tile.Get());
    return out;
  }
  std::vector<std::string> Events() {
    // An update with zero elapsed time lets pending events reach the handler without advancing
    // timers. The exchange then empties the list, so the next call returns only newer events.
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(events_, {});
  }
  // Seconds until the confirm button is back (frames of 0.005 s).
  double SecondsUntilLeave() {
    double seconds = 0;
    // CanLeave is asked before each frame, so a window that can be left at once gives 0. The 5 s
    // limit turns a button that never returns into a failed comparison instead of an endless loop.
    // The 0.005 s step is why callers allow a tolerance of 0.006.
    while (!window_->CanLeave() && seconds < 5) {
      Frames(1, 0.005);
      seconds += 0.005;
    }
    return seconds;
  }
  static std::shared_ptr<tv::GiftManager> Offer() { return tv::FrameworkEntry::GetModule<tv::GiftManager>(); }
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    // A missing image or sprite gives an empty string, so a test fails on the comparison instead
    // of dereferencing null.
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }

  tv::UIBattleResultWindow* window_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(UIBattleResultWindowTest, TheOutcomeComesFromTheRecordAnd50UndecidedHalfRoundsAreADefeat) {
  tv::BattleResult result;
  // The flag starts as true so that the later check proves FillResult resets it; a default of
  // false would prove nothing.
  result.isHaveJump = true;
  tv::UIBattleResultWindow::FillResult(Record(1, 7, 0), result);
  EXPECT_EQ(result.Response, tv::EBattleResponse::Success);
  EXPECT_EQ(result.Round, 7);
  EXPECT_EQ(result.RemainHp, 340);
  EXPECT_EQ(result.TotalHp, 400);
  EXPECT_THAT(result.ShipCrewIds, ElementsAre(10001, 10002));
  EXPECT_FALSE(result.isHaveJump);
  // This goes through ShowWindow instead of FillResult, which also shows that the window stores
  // the filled result and that the music volume stands at 0.5 once it is open.
  window_->ShowWindow(Record(2, 50, 0));
  EXPECT_EQ(window_->Result().Response, tv::EBattleResponse::Fail);
  EXPECT_EQ(window_->Result().Round, 50);
  EXPECT_EQ(runtime().Service<engine::AudioManager>().CategoryVolume("music"), 0.5f);
}

TEST_F(UIBattleResultWindowTest, AVictoryGrantsAtOnceAndRevealsItsTilesBeforeTheButtonComesBack) {
  struct Case {
    int rewards;
    double buttonSeconds;
  };
  int32_t granted = 0;
  // The wait is not a fixed step per tile. Two tiles take 0.35 s in a later test and five take
  // 0.575 s, which is 0.075 s for each extra tile, yet eight more add 0.5 s and not 0.6 s.
  for (const Case& c : {Case{5, 0.575}, Case{13, 1.075}, Case{0, 0}}) {
    window_->ShowWindow(Record(1, 3, c.rewards));
    // Item counts carry over between the cases, so the expected total is a running sum: 5, then
    // 18, then still 18.
    granted += c.rewards;
    EXPECT_EQ(data.props().GetPropCount(10), granted) << "granted when the window opens";
    EXPECT_TRUE(window_->objWin->IsActiveSelf());
    EXPECT_FALSE(window_->objLose->IsActiveSelf());
    EXPECT_EQ(ShownTiles().size(), static_cast<size_t>(c.rewards));
    // The close area is off while tiles are being revealed, so a tap beside the panel cannot end
    // the screen early. Without rewards there is nothing to wait for and it is on at once.
    EXPECT_EQ(window_->maskClose->GetObject().IsActiveSelf(), c.rewards == 0);
    EXPECT_NEAR(SecondsUntilLeave(), c.buttonSeconds, 0.006) << c.rewards << " tiles";
    EXPECT_TRUE(window_->maskClose->GetObject().IsActiveSelf());
    window_->Hide();
    Frames(1);
  }
  // The last case had no rewards, yet the list still holds the 13 tiles of the case before. Later
  // battles reuse them, so tile state must be set again on each show.
  EXPECT_EQ(window_->listRewardItem.size(), 13u) << "tiles are kept for later battles";
  EXPECT_FLOAT_EQ(window_->listRewardItem[12]->GetTransform().LocalScale().x, 0.95f);
  // The events of the three wins are collected in one call, because Events was not called inside
  // the loop.
  EXPECT_THAT(Events(), ElementsAre("3,3,1", "3,3,1", "3,3,1"));
  EXPECT_EQ(data.user().GetBattleCount(3, 3), 3);
  EXPECT_FALSE(Offer()->IsTriggerGiftRunning()) << "wins offer nothing";
}

TEST_F(UIBattleResultWindowTest, ThirteenTilesScrollToTheEndAndHidingScrollsBackToTheTop) {
  window_->ShowWindow(Record(1, 3, 13));
  auto* scroll = window_->rewardScrollRectTransform->GetObject().GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The result is ignored; the call is here for the frames it runs, during which the reveal
  // scrolls the list down. A normalized position of 0 is the bottom and 1 the top.
  SecondsUntilLeave();
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4);
  window_->Hide();
  // No frame runs between Hide and this check, so the scroll position has to be reset within Hide
  // itself.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
}

TEST_F(UIBattleResultWindowTest, TheNoteShowsOnlyWithRewardEntriesAndIsClearedAfterAWinWithoutThem) {
  window_->ShowWindow(Record(1, 3, 5));
  EXPECT_EQ(window_->txtEffect->GetText(), "首通奖励");
  window_->Hide();
  window_->ShowWindow(Record(1, 3, 0));
  EXPECT_EQ(window_->txtEffect->GetText(), "") << "no note of the earlier battle";
  tv::DataBattle emptyList = Record(1, 3, 0);
  emptyList.reward = std::vector<tv::IntArray>{};
  // The text is already empty after the previous show. Writing "old" first makes the check depend
  // on the window clearing it.
  window_->txtEffect->SetText("old");
  window_->ShowWindow(emptyList);
  EXPECT_EQ(window_->txtEffect->GetText(), "");
}

TEST_F(UIBattleResultWindowTest, ARewardIdWithoutAnItemRowStillShowsItsTile) {
  tv::DataBattle record = Record(1, 3, 0);
  record.reward = std::vector<tv::IntArray>{std::vector<int32_t>{777, 2}, std::vector<int32_t>{10, 1}};
  window_->ShowWindow(record);
  EXPECT_EQ(ShownTiles().size(), 2u);
  EXPECT_EQ(data.props().GetPropCount(10), 1);
  // This is the wait for two tiles, so the entry without an item row takes its place in the reveal
  // like the other.
  EXPECT_NEAR(SecondsUntilLeave(), 0.35, 0.006);
}

TEST_F(UIBattleResultWindowTest, ADefeatGrantsNothingOffersAGiftAndIsStillCounted) {
  // The record carries five reward entries on purpose: the zero count and the missing tiles then
  // come from the defeat, not from an empty reward.
  window_->ShowWindow(Record(2, 9, 5));
  EXPECT_EQ(data.props().GetPropCount(10), 0);
  EXPECT_TRUE(ShownTiles().empty());
  EXPECT_TRUE(Offer()->IsTriggerGiftRunning()) << "a defeat offers a gift";
  EXPECT_FALSE(window_->objWin->IsActiveSelf());
  EXPECT_TRUE(window_->objLose->IsActiveSelf());
  EXPECT_TRUE(window_->CanLeave());
  EXPECT_EQ(window_->loseAnim->State()->Current(0)->Name(), "appear_lose");
  // The third number is 2 for a defeat, where a win gives 1. The battle count rises either way,
  // while the win count stays at 0.
  EXPECT_THAT(Events(), ElementsAre("3,3,2"));
  EXPECT_EQ(data.user().GetBattleCount(3, 3), 1);
  EXPECT_EQ(data.user().GetBattleWinCount(3, 3), 0);
}

TEST_F(UIBattleResultWindowTest, AWonTrialShowsItsStarConditionsInOrderAndALostOneLeavesThem) {
  auto trials = tv::FrameworkEntry::GetModule<tv::TrialsManager>();
  auto stage = std::make_shared<tv::Trials>();
  stage->mStarConditionGroup.mStarConditions = {std::make_shared<FakeCondition>(100, "获胜"),
                                                std::make_shared<FakeCondition>(2, "2回合内获胜")};
  // The first stage has no conditions and the challenge index is 1, so reading the wrong stage
  // would leave the star notes empty. With two stages, index 2 is the first past the end and gives
  // null, as -1 does.
  trials->mTrialsList = {std::make_shared<tv::Trials>(), stage};
  trials->mCurChallengeIndex = 1;
  EXPECT_EQ(trials->GetTrials(2), nullptr);
  EXPECT_EQ(trials->GetTrials(-1), nullptr);

  // The lost trial comes first, while the note texts are still unwritten. After a win they would
  // hold that win's notes and the check could not tell whether a defeat touches them.
  window_->ShowWindow(Record(2, 3, 0, tv::EEnterBattleType::Trials));
  EXPECT_EQ(window_->starNoteTexts[0]->GetText(), "") << "untouched after a lost trial";

  // Three half-rounds satisfy the limit of 100 but not the limit of 2, so one win yields a lit
  // first star and a dark second one.
  window_->ShowWindow(Record(1, 3, 5, tv::EEnterBattleType::Trials));
  EXPECT_TRUE(window_->objStarList->GetObject().IsActiveSelf());
  EXPECT_TRUE(window_->objStarNoteList->GetObject().IsActiveSelf());
  EXPECT_FALSE(window_->objTxtTip->GetObject().IsActiveSelf());
  EXPECT_EQ(SpriteOf(window_->starImageList[0]), "adventure_img_star01");
  EXPECT_EQ(SpriteOf(window_->starNoteImages[0]), "adventure_img_star01");
  EXPECT_EQ(SpriteOf(window_->starImageList[1]), "adventure_img_star02");
  EXPECT_EQ(window_->starNoteTexts[0]->GetText(), "获胜");
  EXPECT_EQ(window_->starNoteTexts[1]->GetText(), "2回合内获胜");
  EXPECT_EQ(window_->starNoteTexts[0]->GetColor(), tv::TrialsConstant::STAR_TEXT_LIGHT_COLOR);
  EXPECT_EQ(window_->starNoteTexts[1]->GetColor(), tv::TrialsConstant::STAR_TEXT_DARK_COLOR);
  EXPECT_EQ(data.props().GetPropCount(10), 5);

  // A dungeon win straight after a trial checks that the star widgets are switched off again and
  // the tip comes back, since the same window serves both battle types.
  window_->ShowWindow(Record(1, 3, 0, tv::EEnterBattleType::Dungeon));
  EXPECT_FALSE(window_->objStarList->GetObject().IsActiveSelf());
  EXPECT_TRUE(window_->objTxtTip->GetObject().IsActiveSelf());
}

TEST_F(UIBattleResultWindowTest, TheLayoutFollowsTheRewardLines) {
  // A line holds five tiles and a started line counts in full: 5 rewards need one line, 6 need
  // two. 21 would need five, but the count stops at 4, which is also the highest index used on the
  // two position tables below.
  for (const auto& [rewards, lines] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {21, 4}}) {
    tv::DataBattle record = Record(1, 3, rewards);
    EXPECT_EQ(tv::UIBattleResultWindow::RewardLines(record), lines) << rewards;
    window_->ShowWindow(record);
    EXPECT_FLOAT_EQ(window_->bgGlow->AnchoredPosition().y, window_->glowPosY[static_cast<size_t>(lines)]);
    EXPECT_FLOAT_EQ(window_->rewardScrollRectTransform->SizeDelta().y,
                    window_->scorllPosY[static_cast<size_t>(lines)].x);
    window_->Hide();
  }
}

TEST_F(UIBattleResultWindowTest, EachJumpButtonMarksTheOutcomeAndRunsItsJumpAfterTheCallback) {
  static constexpr const char* kPortNote = "船长等级达到2级后解锁";
  // The port jump shows its note: the port is locked as in the sample (until captain level 2). The other
  // jumps switch the lobby's tab (a bare lobby: the fixture root has no templates for its screens).
  tv::Register<tv::FunctionManager>();
  tv::sailing::RegisterSailingTypes();
  world.Fill(
      data.tables->functionList,
      {{{"function_id", 1}, {"unlock_condition", "24,2"}, {"locked_notice", "船长等级达到2级后解锁"}}});
  std::vector<std::string> order;
  flow.LoadWindow()->Hide();
  ASSERT_NE(flow.ui().GetWindow<tv::UILitAlertWindow>(),
            nullptr);  // the shipped toasts, before the fixture root
  flow.UseFixtureRoot();
  auto& lobby = testing_support::ListBareWindow<tv::UILobbyWindow>(runtime());
  // The tab the lobby is on when the callback runs, then after the jump.
  flow.LoadWindow()->battleCallBack = [&order, &lobby](const tv::BattleResult& result) {
    // The text captures the jump flag and the lobby's tab at the moment of the callback. A jump
    // made too early would show up here as a tab name instead of None.
    order.push_back((result.isHaveJump ? "callback jumped on " : "callback on ") +
                    TabName(lobby.curLobbyBtn));
  };
  // An empty second value marks a button that just closes, a tab name is where the lobby must end,
  // and the port's note is the expected toast. The braces form an initializer_list, so each pair
  // must deduce to the same type.
  const auto buttons = {std::pair{&tv::UIBattleResultWindow::btnAdventure, "Adventure"},
                        std::pair{&tv::UIBattleResultWindow::btnCrew, "Crew"},
                        std::pair{&tv::UIBattleResultWindow::btnPort, kPortNote},
                        std::pair{&tv::UIBattleResultWindow::btnSailing, "Sail"},
                        std::pair{&tv::UIBattleResultWindow::btnConfirm, ""},
                        std::pair{&tv::UIBattleResultWindow::maskClose, ""}};
  for (const auto& [button, jump] : buttons) {
    order.clear();
    lobby.Hide();  // no tab
    window_->ShowWindow(Record(2, 3, 0));
    Frames(1);
    if (button == &tv::UIBattleResultWindow::maskClose) {
      // The close area lies behind the panel: a tap in a corner reaches it.
      engine::InputInjector(runtime()).Tap({40, 40});
      Frames(2);
    } else {
      flow.TapOn(window_->*button);
    }
    EXPECT_FALSE(window_->IsVisible());
    EXPECT_TRUE(flow.LoadWindow()->IsVisible());
    // The callback and the jump happen while the load window runs, so nothing about them is
    // checked until it has gone. ASSERT ends the whole test here, because the next button would
    // start from an unfinished transition.
    ASSERT_TRUE(world.RunUntil([this] { return !flow.LoadWindow()->IsVisible(); }, 200));
    // The string_view compares the characters; comparing two plain pointers would test addresses.
    if (jump == std::string_view(kPortNote)) {
      EXPECT_THAT(order, ElementsAre("callback jumped on None"));
      EXPECT_THAT(testing_support::ShownToasts(), ElementsAre(kPortNote));
      Frames(30);  // the toast runs out
    } else if (*jump) {
      // The callback already saw the jump flag but still no tab, while the lobby now stands on the
      // target tab. Together these two checks prove the order.
      EXPECT_THAT(order, ElementsAre("callback jumped on None"));
      EXPECT_EQ(TabName(lobby.curLobbyBtn), jump);
    } else {
      EXPECT_THAT(order, ElementsAre("callback on None"));
      EXPECT_EQ(lobby.curLobbyBtn, tv::ELobbyBtnType::None);
    }
  }
}

}  // namespace
}  // namespace battle_test
