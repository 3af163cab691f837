// The earned-rewards popup on its shipped template: merging, layout by rows, tiles, countdown, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardWidgetsTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputInjector.h"
#include "ui/UIEarnRewardsItem.h"
#include "ui/UIEarnRewardsWindow.h"
#include "ui/UIRewardItem.h"
#include "ui/WindowAnimationScale.h"

namespace ui_window_tests {
namespace {

using Rewards = std::vector<tv::RewardEntry>;

// Builds the full label with its colour tag, because the tests compare the whole string and not
// just the number.
std::string CountdownText(int n) {
  return "<color=#FF1E2E>" + std::to_string(n) + "</color>秒后自动关闭";
}

class UIEarnRewardsWindowTest : public RewardWidgetsTest {
 protected:
  // window_ may come back null; the tests check it with a fatal assertion before using it.
  UIEarnRewardsWindowTest() {
    BootShipped();
    window_ = ui().GetWindow<tv::UIEarnRewardsWindow>();
  }

  // n distinct items (ids 100, 101, ...: no rows, so quality 3 and a sprite miss each).
  static Rewards Distinct(int n) {
    // Distinct(3) gives {100, 1}, {101, 2} and {102, 3}. As no id repeats, merging leaves exactly
    // n entries.
    Rewards out;
    for (int i = 0; i < n; ++i) out.push_back({100 + i, i + 1});
    return out;
  }
  // The returned action holds a reference to the counter, so the counter must live as long as the
  // window may still run the action.
  std::function<void()> Counting(int& calls) {
    return [&calls] { ++calls; };
  }
  // Frames of 0.1 s until the opening has finished (at most 2 s).
  void OpenFully() {
    // Stops at the first frame with canClose set, so a countdown measured after this call starts
    // from the end of the opening and not from a fixed delay.
    for (int i = 0; i < 20 && !window_->canClose; ++i) Frames(1);
    ASSERT_TRUE(window_->canClose);
  }
  // Collects the active tiles in pool order. Tiles from an earlier, longer list stay in mItemList
  // switched off, so its size alone does not tell how many are shown.
  std::vector<tv::UIRewardItem*> ShownTiles() {
    std::vector<tv::UIRewardItem*> out;
    for (const auto& tile : window_->mItemList)
      if (tile && tile->GetObject().IsActiveSelf()) out.push_back(tile.Get());
    return out;
  }
  bool CountdownShown() { return Shown(window_->txt_countdown); }

  tv::UIEarnRewardsWindow* window_ = nullptr;
};

TEST_F(UIEarnRewardsWindowTest, TheTemplateOpensOnTheTopLayerWithAScaleAndNoBackKey) {
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->windowLayer, tv::EUIWindowLayer::Top);
  EXPECT_FALSE(window_->IsEscClose);
  EXPECT_NE(dynamic_cast<tv::WindowAnimationScale*>(window_->windowAnimation.Get()), nullptr);
  // The references have different types; converting each to bool lets one loop check them all.
  for (bool set : {static_cast<bool>(window_->bgGlow), static_cast<bool>(window_->winBg),
                   static_cast<bool>(window_->objTitleSkeleton), static_cast<bool>(window_->rewardScrollRect),
                   static_cast<bool>(window_->transItemFather), static_cast<bool>(window_->itemRewardPrefab),
                   static_cast<bool>(window_->txt_countdown), static_cast<bool>(window_->btnClose)})
    EXPECT_TRUE(set);
  for (const auto& entry : log().Entries())
    EXPECT_EQ(entry.text.find("Template"), std::string::npos) << entry.text;

  int calls = 0;
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, Counting(calls));
  OpenFully();
  // Sent after the opening is over, so the window stays because it ignores the key and not because
  // it is still locked.
  engine::InputInjector(runtime()).BackKey();
  Frames(2);
  EXPECT_TRUE(window_->IsVisible()) << "the back key does not close it";
  EXPECT_EQ(calls, 0);
}

// Three, six and sixteen tiles give three different layouts, and the seventeen entries of the last
// case still take the layout for sixteen. The number of merged rewards counts, not the number of
// entries passed in.
TEST_F(UIEarnRewardsWindowTest, RewardsMergeByIdAndTheFrameTakesTheLayoutOfItsRowCount) {
  ASSERT_NE(window_, nullptr);
  struct Case {
    Rewards rewards;
    size_t tiles;
    float bgY, bgHeight, glowY, titleY, listY, listHeight, countdownY;
  };
  Rewards sixteen = Distinct(16);
  sixteen.push_back({100, 4});  // merged into the first
  const std::vector<Case> cases = {
      {Distinct(3), 3, 0, 580, 365, 268, 12, 198, -534},
      {{{1, 10}, {2, 5}, {1003, 7}, {1, 3}, {20005, 1}, {10005, 1}, {7, 2}},
       6,
       0,
       768,
       434,
       357,
       -7,
       414,
       -534},
      {sixteen, 16, 52, 1000, 540, 473, -7, 650, -607},
  };
  for (const Case& c : cases) {
    window_->ShowWindow(c.rewards, tv::PropSource::MainTask, {});
    EXPECT_EQ(ShownTiles().size(), c.tiles);
    EXPECT_EQ(window_->winBg->AnchoredPosition().y, c.bgY) << c.tiles;
    EXPECT_EQ(window_->winBg->SizeDelta().y, c.bgHeight) << c.tiles;
    EXPECT_EQ(engine::RectTransform::Of(window_->bgGlow->GetObject())->AnchoredPosition().y, c.glowY);
    EXPECT_EQ(engine::RectTransform::Of(window_->objTitleSkeleton->GetObject())->AnchoredPosition().y,
              c.titleY);
    EXPECT_EQ(window_->rewardScrollRect->AnchoredPosition().y, c.listY) << c.tiles;
    EXPECT_EQ(window_->rewardScrollRect->SizeDelta().y, c.listHeight) << c.tiles;
    EXPECT_EQ(engine::RectTransform::Of(window_->txt_countdown->GetObject())->AnchoredPosition().y,
              c.countdownY);
    // Closes the window and lets the closing play, so the next case starts from a hidden window.
    window_->OnClickClose();
    Frames(5);
  }
  // The seven rewards: merged in first-appearance order, counts summed.
  window_->ShowWindow(cases[1].rewards, tv::PropSource::MainTask, {});
  // The two entries for id 1 add up, 10 + 3 = 13, and stay at the place of the first one; the
  // other ids keep their order.
  EXPECT_EQ(window_->m_rewards, (Rewards{{1, 13}, {2, 5}, {1003, 7}, {20005, 1}, {10005, 1}, {7, 2}}));
  EXPECT_EQ(window_->mSource, tv::PropSource::MainTask);
  // The sixteen tiles come from the last case of the loop. Showing six now reuses the first six
  // and leaves ten switched off.
  EXPECT_EQ(window_->mItemList.size(), 16u) << "tiles stay pooled";
  const std::vector<tv::UIRewardItem*> tiles = ShownTiles();
  ASSERT_EQ(tiles.size(), 6u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Reward i belongs to pool entry i, so the tiles fill from the front without gaps.
    EXPECT_EQ(tiles[i], window_->mItemList[i].Get());
    EXPECT_EQ(tiles[i]->propId, window_->m_rewards[i][0]);
    // A shared index of 0 gives the tiles the same delay, where rising indices would stagger them.
    EXPECT_EQ(tiles[i]->dataIndex, 0) << "every tile appears together";
    EXPECT_FLOAT_EQ(tiles[i]->animDelayTime, 0.275f);
    EXPECT_EQ(tiles[i]->GetTransform().Parent(), window_->transItemFather.Get());
  }
}

TEST_F(UIEarnRewardsWindowTest, TheTitleAppearsThenIdlesAndTheCountdownWaitsForTheOpening) {
  ASSERT_NE(window_, nullptr);
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, {});
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_FALSE(window_->canClose);
  EXPECT_FALSE(CountdownShown());
  // Reads the animation on track 0 and marks a looping one, so a single string comparison checks
  // both the name and the loop flag. With no current entry the result is empty.
  auto title = [&] {
    auto entry = window_->objTitleSkeleton->State()->Current(0);
    return entry ? entry->Name() + (entry->Loop() ? "(loop)" : "") : "";
  };
  EXPECT_EQ(title(), "appear_win");
  Frames(2);
  EXPECT_FALSE(CountdownShown()) << "still opening";
  OpenFully();
  EXPECT_TRUE(CountdownShown());
  EXPECT_EQ(window_->txt_countdown->GetText(), CountdownText(3));
  // Two frames above, six here and those used by OpenFully, at 0.1 s each, take the title past its
  // 0.8 s.
  Frames(6);  // the 0.8 s appearance is over
  EXPECT_EQ(title(), "idle_win(loop)");
}

TEST_F(UIEarnRewardsWindowTest, TheCountdownReadsThreeTwoOneZeroAndClosesThroughTheCloseAction) {
  ASSERT_NE(window_, nullptr);
  int calls = 0;
  // What the close had done when the action ran: countdown stopped and reset, hide under way.
  bool stoppedResetAndHiding = false;
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, [&] {
    ++calls;
    // Evaluated inside the action, which pins the order of closing: stop the repeating call, set
    // the count back to 3, start the hide animation, and only then run the action.
    stoppedResetAndHiding =
        !window_->HasInvoke("Countdown") && window_->countdown == 3 && window_->IsHideAnimationPlaying();
  });
  OpenFully();
  std::vector<std::pair<int, std::string>> texts{{0, window_->txt_countdown->GetText()}};
  // Records the frame of each text change. At 0.1 s a frame, one second is ten frames, so the
  // changes fall on 10, 20 and 30. The reset to 3 does not rewrite the label, or a further change
  // would turn up here.
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1);
    if (window_->txt_countdown->GetText() != texts.back().second)
      texts.emplace_back(frame, window_->txt_countdown->GetText());
  }
  EXPECT_EQ(
      texts,
      (std::vector<std::pair<int, std::string>>{
          {0, CountdownText(3)}, {10, CountdownText(2)}, {20, CountdownText(1)}, {30, CountdownText(0)}}));
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stoppedResetAndHiding);
  EXPECT_EQ(window_->countdown, 3);
  EXPECT_FALSE(window_->HasInvoke("Countdown"));
}

TEST_F(UIEarnRewardsWindowTest, ClosingEarlyRunsTheActionOnceAndAFreshShowCountsFromThree) {
  ASSERT_NE(window_, nullptr);
  int first = 0;
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, Counting(first));
  OpenFully();
  // 1.5 seconds hold one full tick, so the count has gone from 3 to 2 and the next tick is still
  // to come.
  Frames(15);  // "2" showing
  EXPECT_EQ(window_->countdown, 2);
  // Goes through the button's own event, which also checks that the button is wired to the close
  // method.
  window_->btnClose->onClick.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(window_->countdown, 3);
  window_->OnClickClose();  // again while it closes: the action has run already
  EXPECT_EQ(first, 1);
  // Longer than the rest of the countdown, so a tick still scheduled would show up as a second
  // run.
  Frames(40);
  EXPECT_EQ(first, 1) << "the countdown stopped";
  EXPECT_FALSE(window_->IsVisible());

  int second = 0;
  window_->ShowWindow({{2, 1}}, tv::PropSource::Infull, Counting(second));
  OpenFully();
  EXPECT_EQ(window_->txt_countdown->GetText(), CountdownText(3));
  Frames(10);
  EXPECT_EQ(window_->txt_countdown->GetText(), CountdownText(2));
  EXPECT_EQ(second, 0);
}

// The second call drops the first action without running it; closing then runs the newer one
// alone.
TEST_F(UIEarnRewardsWindowTest, ASecondShowWhileOpenReplacesTheAction) {
  ASSERT_NE(window_, nullptr);
  int first = 0;
  int second = 0;
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, Counting(first));
  OpenFully();
  window_->ShowWindow({{2, 5}}, tv::PropSource::MainTask, Counting(second));
  window_->OnClickClose();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(UIEarnRewardsWindowTest, AnEmptyListShowsNothingAndClosesAtOnceRunningTheActionOnce) {
  ASSERT_NE(window_, nullptr);
  int calls = 0;
  // Freshly loaded, the window is active: it is hidden, and the action runs at once.
  window_->ShowWindow({}, tv::PropSource::MainTask, Counting(calls));
  EXPECT_EQ(calls, 1);
  Frames(5);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_FALSE(Locked());
  // Hidden already (entries too short to merge count as none): no second closing.
  window_->ShowWindow({{5}, {}}, tv::PropSource::MainTask, Counting(calls));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(window_->mItemList.empty());

  // While another list is open: that one is hidden, only the new action runs.
  int open = 0;
  window_->ShowWindow({{1, 5}}, tv::PropSource::MainTask, Counting(open));
  OpenFully();
  // The open list's action is dropped, not run, and its countdown must be stopped with it.
  window_->ShowWindow({}, tv::PropSource::MainTask, Counting(calls));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(open, 0);
  Frames(5);
  EXPECT_FALSE(window_->IsVisible());
  // Four seconds exceed the three-second countdown, so a leftover tick would have closed the
  // window and run an action again.
  Frames(40);
  EXPECT_EQ(calls, 3) << "no countdown is left";
}

TEST_F(UIEarnRewardsWindowTest, TheDataCentreOpensThisPopupAndItsCloseRunsTheCallersAction) {
  ASSERT_NE(window_, nullptr);
  int calls = 0;
  // Two rows for the same id, which must reach the popup merged: 10 + 5 = 15.
  const tv::IntRows rewards =
      std::vector<tv::IntArray>{std::vector<int32_t>{1, 10}, std::vector<int32_t>{1, 5}};
  dataCenter_->AddRewardsAndShow(rewards, tv::PropSource::SevenCheckin, 0, false, Counting(calls));
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_EQ(window_->m_rewards, (Rewards{{1, 15}}));
  EXPECT_EQ(window_->mSource, tv::PropSource::SevenCheckin);
  OpenFully();
  // Thirty frames bring the countdown from 3 to 0, and the action runs as the closing starts. The
  // window needs the further frames below to disappear.
  Frames(30);
  EXPECT_EQ(calls, 1);
  Frames(5);  // the closing animation
  EXPECT_FALSE(window_->IsVisible());

  // The data centre shows no empty list (its callers go on by themselves)...
  dataCenter_->AddRewardsAndShow(tv::IntRows(std::vector<tv::IntArray>{}), tv::PropSource::SevenCheckin, 0,
                                 true, Counting(calls));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(window_->IsVisible());
  // ...and one handed to the popup itself closes at once, so that caller's action still runs once.
  window_->ShowWindow({}, tv::PropSource::SevenCheckin, Counting(calls));
  // The data centre skipped the action for its empty list, so this single increase comes from the
  // direct call.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(window_->IsVisible());
  Frames(40);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ui_window_tests

namespace ui_window_tests {
namespace {

// Builds a tile by hand instead of from a template. The content child carries the CanvasGroup and
// holds the two images and the amount text, so its alpha and scale govern them together.
class UIEarnRewardsItemTest : public RewardWidgetsTest {
 protected:
  UIEarnRewardsItemTest() {
    BootShipped();
    engine::Object* root = engine::CreateUIObject(runtime(), "Tile");
    engine::Object* content = engine::CreateUIObject(runtime(), "content", root);
    item_ = root->AddComponent<tv::UIEarnRewardsItem>();
    // The references must be filled before RefreshShow, which writes to the images, the text and
    // the group.
    item_->content = engine::Ref<engine::CanvasGroup>(content->AddComponent<engine::CanvasGroup>());
    item_->imgQuality = engine::Ref<engine::Image>(
        engine::CreateUIObject(runtime(), "quality", content)->AddComponent<engine::Image>());
    item_->imgIcon = engine::Ref<engine::Image>(
        engine::CreateUIObject(runtime(), "icon", content)->AddComponent<engine::Image>());
    item_->txtAmount = engine::Ref<engine::Text>(
        engine::CreateUIObject(runtime(), "amount", content)->AddComponent<engine::Text>());
  }
  tv::UIEarnRewardsItem* item_ = nullptr;
};

TEST_F(UIEarnRewardsItemTest, RefreshFillsTheRowHiddenAndAMissingRowChangesNothing) {
  // Id 7 with amount 12. The tile is filled but left at alpha 0 and scale 0, so it stays invisible
  // until PlayShowAnim runs.
  item_->RefreshShow({7, 12}, 0);
  EXPECT_EQ(SpriteName(item_->imgQuality), "universal_img_role05") << "quality 0 has its own frame";
  EXPECT_EQ(SpriteName(item_->imgIcon), "icon_rope");
  EXPECT_EQ(item_->txtAmount->GetText(), "12");
  EXPECT_EQ(item_->content->Alpha(), 0.0f);
  EXPECT_EQ(item_->content->GetTransform().LocalScale(), (engine::Vector3{0, 0, 0}));

  // Made visible first, so a refresh that hid the tile before finding the row missing would be
  // noticed.
  item_->content->SetAlpha(1);
  item_->RefreshShow({4242, 3}, 0);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "从道具配置读取不到该id =4242"));
  EXPECT_EQ(item_->txtAmount->GetText(), "12");
  EXPECT_EQ(item_->content->Alpha(), 1.0f);
}

// Index 0 pauses 0.5 s and then takes 0.1 + 0.05 + 0.05 = 0.2 s, together 0.7 s or 14 frames of
// 0.05 s. Index 3 has no pause and needs 4 frames.
TEST_F(UIEarnRewardsItemTest, TheFirstTileWaitsHalfASecondBeforeItsPopAndThenRunsTheAction) {
  struct Case {
    int32_t index;
    int framesBeforeAction;  // 0.05 s frames: pause + 0.1 + 0.05 + 0.05 s
  };
  for (const Case& c : {Case{0, 14}, Case{3, 4}}) {
    // Refreshing hides the tile again, so the second case does not inherit the finished state of
    // the first.
    item_->RefreshShow({1, 5}, c.index);
    int calls = 0;
    item_->PlayShowAnim([&] { ++calls; }, c.index);
    // Stops one frame short, so the action is caught both when it comes too early and when it
    // comes too late.
    Frames(c.framesBeforeAction - 1, 0.05);
    EXPECT_EQ(calls, 0) << c.index;
    Frames(1, 0.05);
    EXPECT_EQ(calls, 1) << c.index;
    EXPECT_EQ(item_->content->Alpha(), 1.0f) << "the fade takes 0.2 s";
    EXPECT_EQ(item_->content->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  }
}

}  // namespace
}  // namespace ui_window_tests
