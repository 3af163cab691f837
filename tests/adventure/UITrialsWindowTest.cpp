// The trials screens: the star bar and its claim, the stage list and its cells, the challenge with its
// refusals and result, the attempts countdown, hiding, and the two preview windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrialsFixture.h"
#include "adventure/IAdventureHallItem.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UITrialsStarPreviewWindow.h"
#include "adventure/UITrialsStarRewardPreviewWindow.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "lobby/UILobbyWindow.h"
#include "ship/UIFormationWindow.h"
#include "ui/RedDotDefine.h"
#include "ui/RedDotNode.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIEarnRewardsWindow.h"

namespace adventure_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Stands in for the hall entry that opens the trials window. Counting the calls, instead of noting
// that one came, lets a test prove that each hide refreshes the entry exactly once.
class RecordingHallItem : public tv::IAdventureHallItem {
 public:
  void RefreshTimes() override { ++refreshed; }
  int refreshed = 0;
};

// A missing image and an image without a sprite both give "", so a comparison with a sprite name
// fails cleanly instead of dereferencing null.
std::string SpriteOf(const engine::Image* image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}
// Looks only at the object's own active flag, not at its parents: a part counts as shown even
// while the window around it is inactive. Null counts as not shown.
bool Shown(const engine::Object* object) {
  return object && object->IsActiveSelf();
}
// Overload for handles to components, which asks the object that carries the component. Handles to
// plain objects go through the overload above by way of Get().
template <class C>
bool Shown(const engine::Ref<C>& part) {
  return part && part->GetObject().IsActiveSelf();
}

class UITrialsWindowTest : public TrialsTest {
 protected:
  // The crew is seated before Build(). A test that changes the stage table calls Build() again
  // before opening, while window_ is fetched only here and used throughout.
  UITrialsWindowTest() {
    crew.Seat({10001});
    Build();
    window_ = flow.ui().GetWindow<tv::UITrialsWindow>();
  }

  // Has to stay void, because ASSERT_NE returns without a value. The single frame is needed as the
  // list makes its first jump to the player's progress at the end of that frame.
  void Open() {
    ASSERT_NE(window_, nullptr);
    window_->ShowWindow(&hall_);
    Frames(1);
  }
  // The window keeps surplus boxes and deactivates them, so they are filtered out here. An index
  // into the result therefore counts shown boxes and is not a table row; the row is the box's
  // mPosition. After the bar moves on, the same index means another row, so call this again after
  // a refresh.
  std::vector<tv::UITrialsStarReward*> Boxes() {
    std::vector<tv::UITrialsStarReward*> boxes;
    for (const auto& box : window_->mStarRewardList)
      if (box && box->GetObject().IsActiveSelf()) boxes.push_back(box.Get());
    return boxes;
  }
  std::vector<float> BoxXs() {
    std::vector<float> xs;
    for (tv::UITrialsStarReward* box : Boxes())
      xs.push_back(engine::RectTransform::Of(box->GetObject())->AnchoredPosition().x);
    return xs;
  }
  std::vector<int32_t> BoxRows() {
    std::vector<int32_t> rows;
    for (tv::UITrialsStarReward* box : Boxes()) rows.push_back(box->mPosition);
    return rows;
  }
  float FillWidth() {
    return engine::RectTransform::Of(window_->img_starProgress->GetObject())->SizeDelta().x;
  }
  // A null cell, or one of another type, comes back as null. Fetch the cell again after a list
  // refresh instead of keeping the pointer.
  tv::UITrialsItem* Cell(int32_t index) {
    return dynamic_cast<tv::UITrialsItem*>(window_->scrollTrialList->CellAt(index));
  }
  // Gives "" both when no alert was ever created and when the last one is hidden, so an empty text
  // stands for "no alert on screen".
  std::string AlertText() {
    const tv::UIAlertWindow* alert = flow.ui().FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() ? alert->txtMsg->GetText() : "";
  }
  // Answers -1 for a path without a node, so that a missing node can't pass for a badge with a
  // count of 0.
  int32_t Badge(const char* path) {
    const auto node = tv::RedDotComponent::instance->GetNode(path);
    return node ? node->GetCount() : -1;
  }

  RecordingHallItem hall_;
  tv::UITrialsWindow* window_ = nullptr;
};

TEST_F(UITrialsWindowTest, TheStarBarShowsThreeOrFourBoxesAndFillsTowardsTheNextTarget) {
  struct Case {
    int32_t claimed;
    int32_t stars;
    std::vector<int32_t> rows;
    float width;
  };
  // Targets rise by 3 a row, from 3 in row 0 to 24 in row 7. The range begins at the last claimed
  // row and holds four boxes, but near the end it shrinks to three: claimed 5 gives 5 to 7, and
  // claimed 6 is pulled back to the same three. With 20 stars the fill lies between row 5 (18, at
  // 190) and row 6 (21, at 410), two thirds of the way: 190 + 220 * 2 / 3.
  const Case cases[] = {
      {-1, 0, {0, 1, 2, 3}, 0.0f},
      {-1, 3, {0, 1, 2, 3}, 190.0f},
      {-1, 6, {0, 1, 2, 3}, 410.0f},                  // row 1 reached; row 2 is the next target
      {-1, 7, {0, 1, 2, 3}, 410.0f + 220.0f / 3.0f},  // proportional between them
      {-1, 9, {0, 1, 2, 3}, 630.0f},                  // row 2's box once its stars are reached
      {-1, 24, {0, 1, 2, 3}, 880.0f},                 // the last row: the whole bar
      {5, 18, {5, 6, 7}, 190.0f},
      {5, 20, {5, 6, 7}, 190.0f + 220.0f * 2.0f / 3.0f},
      {6, 30, {5, 6, 7}, 880.0f},
  };
  Open();
  for (const Case& c : cases) {
    // The claimed mark and the total are written straight into the record, so nothing is paid out
    // and every case depends only on its own two values. The explicit refresh makes the open
    // window read them.
    record().mStarRewardReceivedIndex = c.claimed;
    record().SetTotalStar(c.stars);
    window_->RefreshStarRewardList();
    EXPECT_EQ(BoxRows(), c.rows) << c.claimed << " / " << c.stars;
    EXPECT_NEAR(FillWidth(), c.width, 0.01f) << c.claimed << " / " << c.stars;
    EXPECT_EQ(window_->txt_totalStar->GetText(), std::to_string(c.stars));
  }
  EXPECT_EQ(window_->mStarRewardList.size(), 4u) << "the fourth box of the longer range is kept, hidden";

  // Goes back to the four-box range, since the last case left only three boxes shown. The
  // positions checked are the same numbers the fill widths above are built on.
  record().mStarRewardReceivedIndex = -1;
  record().SetTotalStar(0);
  window_->RefreshStarRewardList();
  EXPECT_THAT(BoxXs(), ElementsAre(190.0f, 410.0f, 630.0f, 850.0f));
}

TEST_F(UITrialsWindowTest, BoxesShowReachedClaimedAndClaimableRows) {
  // Six stars with row 0 claimed put each state on the bar at once: row 0 is claimed, row 1
  // (target 6) can be claimed, and rows 2 and 3 (targets 9 and 12) are not reached.
  record().SetTotalStar(6);
  record().mStarRewardReceivedIndex = 0;
  Open();
  const std::vector<tv::UITrialsStarReward*> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(SpriteOf(boxes[0]->img_box.Get()), "adventure_img_box02");
  EXPECT_FALSE(Shown(boxes[0]->canGetNode.Get()));
  EXPECT_EQ(SpriteOf(boxes[1]->img_box.Get()), "adventure_img_box01");
  EXPECT_TRUE(Shown(boxes[1]->canGetNode.Get())) << "exactly at its starNum";
  EXPECT_TRUE(boxes[1]->lightAnim->IsEnabled());
  EXPECT_FALSE(Shown(boxes[2]->canGetNode.Get()));
  EXPECT_FALSE(boxes[2]->boxAnim->IsEnabled());
  EXPECT_EQ(boxes[3]->txt_starNum->GetText(), "12");
}

TEST_F(UITrialsWindowTest, StarTablesOfFewerThanThreeRowsShowEveryRow) {
  // Two rows leave targets 3 and 6. Four stars are a third of the way between the boxes, about
  // 263.3. Six reach the last row, which fills the whole 880 and does not stop at that box's own
  // 410.
  StarRewards(2);
  record().SetTotalStar(4);
  Open();
  EXPECT_EQ(BoxRows(), (std::vector<int32_t>{0, 1}));
  EXPECT_NEAR(FillWidth(), 190.0f + 220.0f / 3.0f, 0.01f);
  record().SetTotalStar(6);
  window_->RefreshStarRewardList();
  EXPECT_NEAR(FillWidth(), 880.0f, 0.01f);

  // An empty table must leave neither boxes from the earlier refresh nor any fill.
  StarRewards(0);
  window_->RefreshStarRewardList();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(FillWidth(), 0.0f);
}

TEST_F(UITrialsWindowTest, AClaimTakesEveryReachedRowAndIsStoredBeforeTheRewardsShow) {
  record().SetTotalStar(9);
  Open();
  const int64_t savesBefore = Saves();
  // Nine stars reach rows 0, 1 and 2. Tapping the first box claims all three, so the mark jumps
  // from -1 to 2 with a single save.
  Boxes()[0]->OnClickStarReward();
  // The mark is stored and saved at once: a second tap while the rewards show claims nothing.
  EXPECT_EQ(record().mStarRewardReceivedIndex, 2);
  EXPECT_EQ(Saves(), savesBefore + 1);
  EXPECT_NE(saves.Stored(tv::EGameSaveType::DataCenter_Trials).find(R"("mStarRewardReceivedIndex":2)"),
            std::string::npos);
  // Row n pays n + 1 of prop 10, so the three rows add up to 6. The count stays 6 after the two
  // further taps below, which shows that they paid nothing.
  EXPECT_EQ(data.props().GetPropCount(10), 1 + 2 + 3);
  Boxes()[1]->OnClickStarReward();
  Boxes()[2]->OnClickStarReward();
  EXPECT_EQ(data.props().GetPropCount(10), 6);
  // The box still looks claimable although the record already says claimed. Only the stored mark,
  // not the look of the box, keeps the second tap from paying again.
  EXPECT_TRUE(Shown(Boxes()[0]->canGetNode.Get())) << "the bar refreshes when the rewards close";

  const auto* earned = flow.ui().FindWindow<tv::UIEarnRewardsWindow>();
  ASSERT_NE(earned, nullptr);
  EXPECT_TRUE(earned->IsVisible());
  ASSERT_TRUE(world.RunUntil([&] { return !earned->IsVisible(); }, 200, 0.1));
  // The bar is read a little after the rewards window has closed, because its refresh hangs on
  // that closing.
  Frames(2);
  EXPECT_EQ(BoxRows(), (std::vector<int32_t>{2, 3, 4, 5})) << "the bar moves on from the claimed mark";
  EXPECT_EQ(SpriteOf(Boxes()[0]->img_box.Get()), "adventure_img_box02");
  EXPECT_FALSE(Shown(Boxes()[0]->canGetNode.Get()));
  EXPECT_EQ(Badge(tv::RedDotDefine::AdventureTrialsStarReward), 0);

  // A box not reached opens its preview and claims nothing.
  Boxes()[1]->OnClickStarReward();
  // The bar now starts at row 2, so box 1 is row 3 with target 12, which 9 stars don't reach. The
  // mark stays at 2 and the preview shows that row's target and its amount of 4.
  EXPECT_EQ(record().mStarRewardReceivedIndex, 2);
  auto* preview = flow.ui().FindWindow<tv::UITrialsStarRewardPreviewWindow>();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsVisible());
  EXPECT_EQ(preview->txt_title->GetText(), "12奖励");
  ASSERT_EQ(preview->mRewardItemList.size(), 1u);
  EXPECT_EQ(preview->mRewardItemList[0]->txt_amount->GetText(), "4");
  EXPECT_FLOAT_EQ(preview->mRewardItemList[0]->GetTransform().LocalScale().x, 0.9f);
}

TEST_F(UITrialsWindowTest, AClaimOfRowsWithoutRewardsRefreshesAtOnce) {
  // The reward column is left empty in all three rows. With nothing to show there is no rewards
  // window whose closing could trigger the refresh, so the bar and the badge must be up to date
  // right after the tap.
  world.Fill(data.tables->trialsStarRewardList, "starNum\treward\n3\t\n6\t\n9\t\n");
  record().SetTotalStar(6);
  Open();
  Boxes()[1]->OnClickStarReward();
  EXPECT_EQ(record().mStarRewardReceivedIndex, 1);
  EXPECT_FALSE(Shown(Boxes()[0]->canGetNode.Get()));
  EXPECT_FALSE(Shown(Boxes()[1]->canGetNode.Get()));
  EXPECT_EQ(Badge(tv::RedDotDefine::AdventureTrialsStarReward), 0);
}

TEST_F(UITrialsWindowTest, TheListHoldsTenStagesBeyondTheNextAndFirstJumpsToTheProgress) {
  Stages(25);
  Build();
  // Completing index 2 makes index 3 the next stage. The list holds indices 0 to 3 and ten more,
  // 14 cells out of 25 stages.
  record().Complete(2, {1});
  Open();
  engine::RecyclingList& list = *window_->scrollTrialList;
  EXPECT_EQ(list.NumberOfCells(), 14);
  ASSERT_NE(Cell(3), nullptr);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollPositionOf(3)) << "jumped at the end of the first frame";
  EXPECT_EQ(Cell(3)->txt_levelName->GetText(), "试炼4");
  EXPECT_EQ(Cell(3)->GetObject().Name().rfind("Item_", 0), 0u);
  // Makes sure the jump check above means something: if index 3 lay at position 0, a list that
  // never moved would pass as well.
  EXPECT_GT(list.ScrollPositionOf(3), 0.0f);
}

TEST_F(UITrialsWindowTest, ACellShowsBonusesLockStarsPowerAndRewardTiles) {
  // Prop 999 is left out on purpose, for the reward tile without a prop row. The two qualities, 0
  // and 7, lead to frames 01 and 05 further down.
  world.Fill(data.tables->propList, "propId\tpropName\tquality\ttype\n10\t金币\t0\t1\n11\t宝石\t7\t1\n");
  world.Fill(
      data.tables->trialsList,
      {{{"id", 101},
        {"name", "试炼一"},
        {"effect", "1,10;2,20"},
        {"effectCondition", "5,2|6,1;6,1"},
        {"enemyId", 2001},
        {"reward", "10,5;11,2;999,3"},
        {"starCondition", "1;2,5;4,50"}},
       {{"id", 102}, {"name", "试炼二"}, {"enemyId", 2004}, {"reward", "10,8"}, {"starCondition", "3,5,2"}}});
  // One seated sailor can't meet the first bonus, which asks for three crew, but does meet the
  // second, which asks for one. That is why the two bonus lines differ in colour.
  crew.Seat({10004});
  data.boat().m_iTotalPower = 150;
  Build();
  Open();
  tv::UITrialsItem* first = Cell(0);
  tv::UITrialsItem* second = Cell(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->txt_effects[0]->GetText(), "上阵2个海盗[profession5]和1个厨艺[profession6]时攻击提高10%");
  EXPECT_EQ(first->txt_effects[0]->GetColor(), tv::Util::HexToColor("#A97440"));
  EXPECT_EQ(first->txt_effects[1]->GetColor(), tv::Util::HexToColor("#EDAF46"));
  EXPECT_FALSE(Shown(second->txt_effects[0])) << "lines beyond the stage's bonuses are hidden";

  EXPECT_FALSE(Shown(first->img_gray));
  EXPECT_TRUE(Shown(first->img_redDot.Get()));
  EXPECT_EQ(first->txt_challenge->GetColor(), first->canChallengeColor);
  EXPECT_TRUE(Shown(second->img_gray));
  EXPECT_FALSE(Shown(second->img_redDot.Get()));
  EXPECT_EQ(second->txt_challenge->GetColor(), second->notChallengeColor);

  // Enemy 2001 is one monster of 10 + 100; 2004 six of 20 + 200.
  EXPECT_EQ(first->txt_recommendPower->GetText(), "110");
  // The crew's 150 is above the 110 recommended here. The second stage adds up to 6 * 220 = 1320,
  // so the same 150 gets the lower colour there.
  EXPECT_EQ(first->txt_selfPower->GetColor(), first->highPowerColor);
  EXPECT_EQ(second->txt_selfPower->GetText(), "150");
  EXPECT_EQ(second->txt_selfPower->GetColor(), second->lowerPowerColor);

  // Each tile is folded into "amount:frame:icon", with "-" for a hidden part. The unknown prop
  // keeps its amount of 3 but shows neither frame nor icon.
  std::vector<std::string> tiles;
  for (const auto& tile : first->mRewardList)
    tiles.push_back(tile->txt_amount->GetText() + ":" +
                    (Shown(tile->img_frame) ? SpriteOf(tile->img_frame.Get()) : "-") + ":" +
                    (Shown(tile->img_icon) ? "icon" : "-"));
  EXPECT_THAT(tiles, ElementsAre("5:universal_img_role01:icon", "2:universal_img_role05:icon", "3:-:-"));

  // Stores all three of the stage's conditions (types 1, 2 and 4), so the challenge button gives
  // way to the clearance mark. The next stage is open now but has no result, so its stars stay
  // unlit.
  record().Complete(0, {1, 2, 4});
  window_->RefreshList(false);
  EXPECT_FALSE(Shown(Cell(0)->btn_challenge));
  EXPECT_TRUE(Shown(Cell(0)->go_clearance.Get()));
  std::vector<std::string> stars;
  for (const auto& star : Cell(0)->starImageList) stars.push_back(SpriteOf(star.Get()));
  EXPECT_THAT(stars, ElementsAre("adventure_img_star01", "adventure_img_star01", "adventure_img_star01"));
  stars.clear();
  for (const auto& star : Cell(1)->starImageList) stars.push_back(SpriteOf(star.Get()));
  EXPECT_THAT(stars, ElementsAre("adventure_img_star02", "adventure_img_star02", "adventure_img_star02"));
}

TEST_F(UITrialsWindowTest, ChallengesAreRefusedOrRequestTheStageBattle) {
  Open();
  auto* load = flow.ui().GetWindow<tv::UIBattleLoadWindow>();
  ASSERT_NE(load, nullptr);
  // Clears the load window's parameters so that enterType None proves no battle was requested. The
  // refusals below are checked against this.
  load->dataBattleParam = {};

  window_->OnChallenge(Stage(1));
  EXPECT_EQ(AlertText(), "") << "a locked stage does nothing";
  EXPECT_EQ(load->dataBattleParam.enterType, tv::EEnterBattleType::None);

  data.boat().ClearAllRole();
  window_->OnChallenge(Stage(0));
  EXPECT_EQ(AlertText(), "船长为空，请编队");
  crew.Seat({10001, 10004});

  trials().mDailyLimit = 0;
  window_->OnChallenge(Stage(0));
  EXPECT_EQ(AlertText(), "今日挑战次数已用完，请等待次数刷新");
  EXPECT_EQ(load->dataBattleParam.enterType, tv::EEnterBattleType::None);
  // A refusal must come before the ship is touched: no HideBoat may have been recorded by now.
  EXPECT_TRUE(scene_.empty());
  trials().mDailyLimit = 3;

  // Enemy group 9001 has no row: the battle answers a loss inside the request.
  trials().mCurChallengeIndex = 5;
  window_->OnChallenge(Stage(0));
  // A reference, not a copy, so the checks below read whatever the load window holds at that
  // moment. The battle has already ended by then, as the loss is answered inside OnChallenge.
  const tv::DataBattleParam& param = load->dataBattleParam;
  EXPECT_EQ(param.enterType, tv::EEnterBattleType::Trials);
  EXPECT_EQ(param.enemyId, 9001);
  EXPECT_EQ(param.reward, battle_test::Rows({{10, 5}}));
  EXPECT_EQ(param.tempPlayerAttrAdd, battle_test::Rows({{2, 20}}));
  EXPECT_EQ(trials().mCurChallengeIndex, 0);
  // Restored by the window and again by the lobby's Adventure tab.
  EXPECT_THAT(scene_, ElementsAre("HideBoat", "ShowBoat")) << "hidden for the battle, restored after it";
  EXPECT_THAT(TrialsReports(), ElementsAre(R"("trials_id":0,"result":0,"star":0)"));
  EXPECT_EQ(record().mChallengeTimes, 0) << "a loss changes nothing";
  EXPECT_EQ(record().mCompleteIndex, -1);
  EXPECT_EQ(param.reward, battle_test::Rows({{10, 5}})) << "still unwon after the loss";

  // Wins stage 0 without a battle. That one result takes away its first-win reward and also
  // unlocks stage 1, which was refused at the start of the test.
  Stage(0).JudgeStar(Win(9, 1, 10));
  window_->OnChallenge(Stage(0));
  EXPECT_EQ(load->dataBattleParam.reward, std::nullopt) << "no reward once won";
  window_->OnChallenge(Stage(1));
  EXPECT_EQ(load->dataBattleParam.enemyId, 9002);
}

TEST_F(UITrialsWindowTest, AWinJudgesRefreshesAndAnimatesOnlyWhenStarsWereGained) {
  Stages(10);
  Build();
  Open();
  std::vector<int32_t> completed;
  tv::EventComponent::instance->Subscribe(
      tv::TrialsCompleteEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            completed.push_back(static_cast<const tv::TrialsCompleteEventArgs&>(*e).mStageId);
          }),
      false);

  // Puts the ship in the state a battle leaves it in, then empties the record, so that scene_
  // holds only what OnBattleResult does itself.
  boat_->HideBoat();
  scene_.clear();
  // Three rounds and 6 of 10 life meet all three conditions: a win, within 5 rounds, with at least
  // 50% life. The Win(9, 1, 10) used later meets only the first, so it gains nothing new.
  window_->OnBattleResult(Win(3, 6, 10), 0);
  EXPECT_EQ(record().TotalStar(), 3);
  EXPECT_EQ(window_->txt_Times->GetText(), "2/3");
  EXPECT_EQ(window_->txt_totalStar->GetText(), "3");
  EXPECT_EQ(Badge(tv::RedDotDefine::AdventureTrialsTimes), 2);
  EXPECT_THAT(TrialsReports(), ElementsAre(R"("trials_id":0,"result":1,"star":3)"));
  EXPECT_THAT(scene_, ElementsAre("ShowBoat"));
  EXPECT_TRUE(window_->HasInvoke(tv::UITrialsWindow::kJumpInvoke));
  ASSERT_NE(Cell(0), nullptr);
  EXPECT_FLOAT_EQ(Cell(0)->starImageList[2]->GetTransform().LocalScale().x, 0.0f) << "stars grow in";
  engine::RecyclingList& list = *window_->scrollTrialList;
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollPositionOf(0));
  Frames(12);  // 1.2 s: D = 1.1 s, + 0.2 s before the scroll
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollPositionOf(0));
  // Brings the time to 1.7 s, past the scroll's start at 1.3 s and long enough for it to arrive at
  // the next stage.
  Frames(5);
  EXPECT_NEAR(list.ScrollPosition(), list.ScrollPositionOf(1), 0.01f);
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_THAT(completed, ElementsAre(101));

  // Re-won without gaining: the list jumps to the stage, no animation, the event all the same.
  list.SetScrollPosition(list.ScrollSize());
  window_->OnBattleResult(Win(9, 1, 10), 0);
  EXPECT_FALSE(window_->HasInvoke(tv::UITrialsWindow::kJumpInvoke));
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollPositionOf(0));
  // Still 1 from the first win: winning again without a new star uses up no attempt.
  EXPECT_EQ(record().mChallengeTimes, 1);
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_THAT(completed, ElementsAre(101, 101));

  // Leaving the result screen by a jump restores only the lobby tab and the ship scene.
  boat_->HideBoat();
  scene_.clear();
  tv::BattleResult jumped = Win(9, 1, 10);
  jumped.isHaveJump = true;
  // The window is already inactive when the result arrives, and the result of a jump must not
  // bring it back.
  window_->GetObject().SetActive(false);
  window_->OnBattleResult(jumped, 0);
  EXPECT_THAT(scene_, ElementsAre("ShowBoat"));
  EXPECT_FALSE(window_->IsVisible());
}

TEST_F(UITrialsWindowTest, HidingCancelsThePendingScrollAndRefreshesTheHallEntry) {
  Open();
  // Starts the animation directly, without a battle, just to have a scroll pending when the window
  // is hidden.
  window_->PlayStarAppearAnim(0);
  EXPECT_TRUE(window_->HasInvoke(tv::UITrialsWindow::kJumpInvoke));
  window_->Hide();
  Frames(2);
  EXPECT_FALSE(window_->HasInvoke(tv::UITrialsWindow::kJumpInvoke));
  EXPECT_EQ(hall_.refreshed, 1);

  // The jump shows the window again without changing the delegate.
  flow.ui().ShowWindow<tv::UITrialsWindow>();
  Frames(1);
  window_->Hide();
  EXPECT_EQ(hall_.refreshed, 2);
}

TEST_F(UITrialsWindowTest, WithoutAttemptsTheCountdownRunsUntilTheResetBringsThemBack) {
  trials().mDailyLimit = 0;
  // The time is 23:59:58, and a limit of 0 leaves no attempts without any being played. The window
  // is shown without Open(), since its extra frame would blur whether the first tick came at once.
  saves.SetServerTime(data_test::kDay + 23 * 3600 + 59 * 60 +
                      58);  // two seconds before the reset at 00:00 UTC
  window_->ShowWindow(&hall_);
  EXPECT_FALSE(Shown(window_->timeNode.Get()));
  EXPECT_TRUE(Shown(window_->countdownNode.Get()));
  EXPECT_EQ(window_->txt_countdown->GetText(), "00:00:02") << "the first tick is immediate";

  trials().mDailyLimit = 3;
  saves.SetServerTime(data_test::kDay + 86400 + 1);
  // Eleven frames are 1.1 s, enough for the next one-second tick to notice that the reset has
  // passed.
  Frames(11);
  EXPECT_TRUE(Shown(window_->timeNode.Get()));
  EXPECT_FALSE(Shown(window_->countdownNode.Get()));
  EXPECT_EQ(window_->txt_Times->GetText(), "3/3");
  EXPECT_FALSE(window_->HasInvoke(tv::UITrialsWindow::kCountdownInvoke));

  trials().mDailyLimit = 0;
  window_->RefreshTimes();
  // The clock has moved on with the frames, so the expected text is worked out from the current
  // time and not written as a fixed string.
  EXPECT_EQ(window_->txt_countdown->GetText(),
            tv::UtilString::ConvertSeconds2(record().GetResetTime() - data.Now(), 2));
  EXPECT_EQ(record().GetResetTime(), data_test::kDay + 2 * 86400);
  EXPECT_TRUE(window_->HasInvoke(tv::UITrialsWindow::kCountdownInvoke));
  window_->GetObject().SetActive(false);
  EXPECT_FALSE(window_->HasInvoke(tv::UITrialsWindow::kCountdownInvoke)) << "stops when deactivated";
  window_->RefreshTimes();
  EXPECT_FALSE(window_->HasInvoke(tv::UITrialsWindow::kCountdownInvoke)) << "not restarted while inactive";
}

TEST_F(UITrialsWindowTest, ATickOnTheResetSecondItselfWaitsForTheNextTick) {
  trials().mDailyLimit = 0;
  saves.SetServerTime(data_test::kDay + 86400 - 1);
  window_->ShowWindow(&hall_);
  EXPECT_EQ(window_->txt_countdown->GetText(), "00:00:01");

  // The tick lands on the reset second itself, when the record's next reset is still that second.
  Frames(10);
  ASSERT_EQ(data.Now(), data_test::kDay + 86400);
  EXPECT_EQ(window_->txt_countdown->GetText(), "00:00:00");
  EXPECT_TRUE(window_->HasInvoke(tv::UITrialsWindow::kCountdownInvoke));

  // One second later the record has moved to the following day's reset, so the countdown starts
  // over with 86399 seconds left.
  Frames(10);
  EXPECT_EQ(window_->txt_countdown->GetText(),
            tv::UtilString::ConvertSeconds2(data_test::kDay + 2 * 86400 - data.Now(), 2));
}

TEST_F(UITrialsWindowTest, TheFormationButtonOpensTheDungeonFormationAndItsConfirmClosesBackIntoTheHall) {
  // The hall ships no template yet: it is listed by hand.
  auto* layer = &flow.ui().GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject();
  auto* hall = engine::CreateUIObject(runtime(), "UIAdventureHallWindow", layer)
                   ->AddComponent<tv::UIAdventureHallWindow>();
  // The name and the entry in the layer's window list are set by hand, so that the hall takes part
  // in the hiding and showing checked below.
  hall->windowName = "UIAdventureHallWindow";
  flow.ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(hall);
  Open();
  // Leaving for the formation hides the trials window and the hall together and turns the lobby to
  // the Sail tab. Confirming must undo all three, and the ship's content has to be active at the
  // end.
  window_->btn_formation->onClick.Invoke();
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_FALSE(hall->IsVisible());
  const tv::UILobbyWindow* lobby = flow.ui().FindWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr) << testing::PrintToString(log().Texts(engine::LogLevel::Error));
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  auto* formation = flow.ui().FindWindow<tv::UIFormationWindow>();
  ASSERT_NE(formation, nullptr) << "loaded from its shipped template";
  EXPECT_TRUE(formation->IsVisible());
  EXPECT_EQ(formation->formationType, tv::EFormationType::dungeon);
  EXPECT_TRUE(formation->content->IsActiveSelf()) << "the view without a camera switches at once";
  formation->btnConfirm->onClick.Invoke();
  EXPECT_FALSE(formation->IsVisible());
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_TRUE(hall->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Adventure);
  EXPECT_TRUE(boat_->boatContent->GetObject().IsActiveSelf());
}

TEST_F(UITrialsWindowTest, TheStarRulesLightTheConditionsOfTheStoredResult) {
  // Type 2, the win within 5 rounds, is left out, so the middle note must stay unlit between two
  // lit ones. This shows that notes follow their own condition and not the number of stars.
  record().Complete(0, {1, 4});
  Open();
  ASSERT_NE(Cell(0), nullptr);
  Cell(0)->OnStarBtnClick();
  auto* rules = flow.ui().FindWindow<tv::UITrialsStarPreviewWindow>();
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->IsVisible());
  std::vector<std::string> notes;
  for (const auto& note : rules->mItemList)
    if (note->GetObject().IsActiveSelf())
      notes.push_back(SpriteOf(note->img_star.Get()) + " " + note->txt_note->GetText());
  EXPECT_THAT(notes, ElementsAre("adventure_img_star01 战斗胜利", "adventure_img_star02 5回合内胜利",
                                 "adventure_img_star01 胜利时剩余生命不低于50%"));
  // The same window is shown again for a stage with a single condition. The notes made for the
  // first stage remain in mItemList, which is why both loops skip the inactive ones.
  rules->ShowWindow(trials().mTrialsList[1]);
  notes.clear();
  for (const auto& note : rules->mItemList)
    if (note->GetObject().IsActiveSelf()) notes.push_back(note->txt_note->GetText());
  EXPECT_THAT(notes, ElementsAre("上阵2名海盗[profession5]")) << "surplus notes hidden";
}

}  // namespace
}  // namespace adventure_test
