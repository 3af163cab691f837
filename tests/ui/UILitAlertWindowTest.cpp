// The toast window as shipped: the five-toast cap of the single form, the list form's pace, one toast's
// timeline, reuse of idle items, and the count after the window is destroyed by an account change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"

namespace ui_window_tests {
namespace {

using tv::UILitAlertItem;
using tv::UILitAlertWindow;

class UILitAlertWindowTest : public PopupTest {
 protected:
  void SetUp() override {
    popups.BootShipped();
    toasts = ui().GetWindow<UILitAlertWindow>();
    ASSERT_NE(toasts, nullptr);
  }

  static int Busy(const UILitAlertWindow& window) {
    int busy = 0;
    for (const auto& item : window.listItemPool)
      if (item && item->isUse) ++busy;
    return busy;
  }
  // The tip texts of the busy items, in pool order.
  std::vector<std::string> BusyTexts() const {
    std::vector<std::string> out;
    for (const auto& item : toasts->listItemPool)
      if (item && item->isUse) out.push_back(item->txtTip->GetText());
    return out;
  }
  UILitAlertItem& Item(size_t i) { return *toasts->listItemPool.at(i); }

  UILitAlertWindow* toasts = nullptr;
};

TEST_F(UILitAlertWindowTest, TheShippedWindowIsAnOverlayTheBackKeyPassesOver) {
  EXPECT_EQ(toasts->windowLayer, tv::EUIWindowLayer::Topmost);
  EXPECT_TRUE(toasts->IsCulling);
  EXPECT_FALSE(toasts->IsEscClose);
  ASSERT_TRUE(toasts->tipItem && toasts->transItemContent);
  EXPECT_FALSE(toasts->tipItem->GetObject().IsActiveSelf()) << "the template item never shows itself";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(UILitAlertWindowTest, InitFillsPlacesAndRaisesTheItem) {
  toasts->ShowWindow("金币不足", "提示");
  EXPECT_TRUE(toasts->IsVisible());
  ASSERT_EQ(toasts->listItemPool.size(), 1u);
  UILitAlertItem& item = Item(0);
  EXPECT_NE(&item, toasts->tipItem.Get()) << "a copy shows the toast";
  EXPECT_EQ(item.txtTip->GetText(), "金币不足");
  EXPECT_EQ(item.txtTitle->GetText(), "提示");
  EXPECT_TRUE(item.isUse);
  EXPECT_TRUE(item.GetObject().IsActiveSelf());
  EXPECT_EQ(item.GetTransform().Parent(), toasts->transItemContent.Get());
  EXPECT_EQ(item.GetTransform().LocalPosition(), (engine::Vector3{0.0f, -400.0f, 0.0f}));
  EXPECT_EQ(item.GetTransform().LocalScale(), engine::Vector3::One());
  EXPECT_FLOAT_EQ(item.canvasGroup->Alpha(), 0.0f);
  EXPECT_EQ(item.GetTransform().ChildIndex(), static_cast<int>(toasts->transItemContent->ChildCount()) - 1);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 1);
}

// Frames of 0.1 s; the toast started before the first of them.
TEST_F(UILitAlertWindowTest, OneToastFollowsItsTimeline) {
  struct Sample {
    int frame;
    float y;
    float alpha;
    bool busy;
  };
  // Default ease (quadratic out): halfway through a step is three quarters of its change.
  const std::vector<Sample> timeline = {
      {1, -25.0f, 0.5555556f, true},  // move at 0.5, fade at 1/3
      {2, 100.0f, 0.8888889f, true},  // the rise ends at 0.2 s
      {3, 100.0f, 1.0f, true},        // fully shown at 0.3 s
      {8, 100.0f, 1.0f, true},        // held until 0.8 s
      {10, 187.5f, 1.0f, true},       // second rise a quarter through; the fade starts at 1.0 s
      {12, 250.0f, 0.5625f, true},   {14, 287.5f, 0.25f, true},
      {16, 300.0f, 0.0625f, true},                               // the second rise ends at 1.6 s
      {17, 300.0f, 0.015625f, true}, {18, 300.0f, 0.0f, false},  // finished at 1.8 s
  };
  toasts->ShowWindow("一条", "提示");
  UILitAlertItem& item = Item(0);
  int frame = 0;
  for (const Sample& sample : timeline) {
    Frames(sample.frame - frame);
    frame = sample.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_NEAR(item.GetTransform().LocalPosition().y, sample.y, 1e-3);
    EXPECT_NEAR(item.canvasGroup->Alpha(), sample.alpha, 1e-5);
    EXPECT_EQ(item.isUse, sample.busy);
    EXPECT_EQ(item.GetObject().IsActiveSelf(), sample.busy);
    EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, sample.busy ? 1 : 0);
  }
}

TEST_F(UILitAlertWindowTest, SixSingleToastsInOneFrameShowFiveUntilTheyFinish) {
  for (int i = 1; i <= 6; ++i) toasts->ShowWindow("toast " + std::to_string(i), "提示");
  EXPECT_EQ(BusyTexts(), (std::vector<std::string>{"toast 1", "toast 2", "toast 3", "toast 4", "toast 5"}));
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 5);
  EXPECT_EQ(toasts->listItemPool.size(), 5u);

  // The count is one over every instance of the window.
  auto* other = ui().GetNewWindow<UILitAlertWindow>();
  ASSERT_NE(other, nullptr);
  other->ShowWindow("elsewhere", "提示");
  EXPECT_EQ(Busy(*other), 0);

  Frames(17);
  toasts->ShowWindow("still full at 1.7 s", "提示");
  EXPECT_EQ(Busy(*toasts), 5);
  Frames(1);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
  toasts->ShowWindow("again at 1.8 s", "提示");
  EXPECT_EQ(BusyTexts(), (std::vector<std::string>{"again at 1.8 s"}));
  EXPECT_EQ(toasts->listItemPool.size(), 5u) << "an idle item is reused";
}

TEST_F(UILitAlertWindowTest, AnItemIsReusedFirstIdleFirstOnlyAfterItsEnd) {
  toasts->ShowWindow("A", "提示");
  Frames(10);
  toasts->ShowWindow("B", "提示");
  ASSERT_EQ(toasts->listItemPool.size(), 2u) << "A is still showing at 1.0 s";
  Frames(7);
  toasts->ShowWindow("C", "提示");
  ASSERT_EQ(toasts->listItemPool.size(), 3u) << "A is still showing at 1.7 s";
  Frames(1);
  EXPECT_FALSE(Item(0).isUse);
  toasts->ShowWindow("D", "提示");
  EXPECT_EQ(toasts->listItemPool.size(), 3u);
  EXPECT_EQ(Item(0).txtTip->GetText(), "D") << "the first idle item";
  EXPECT_EQ(Item(0).GetTransform().ChildIndex(), static_cast<int>(toasts->transItemContent->ChildCount()) - 1)
      << "drawn above B and C";
  EXPECT_EQ(Item(0).GetTransform().LocalPosition().y, -400.0f);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 3);
  Frames(18);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(UILitAlertWindowTest, TheListFormShowsOneTextEvery300MsWithoutTheCap) {
  const std::vector<std::string> texts = {"t1", "t2", "t3", "t4", "t5", "t6"};
  toasts->ShowWindow(texts, "奖励");
  std::vector<int> busyAfterFrame = {Busy(*toasts)};
  for (int frame = 1; frame <= 18; ++frame) {
    Frames(1);
    busyAfterFrame.push_back(Busy(*toasts));
  }
  // Starts at 0, 0.3, ... 1.5 s; the first ends at 1.8 s, so six are up from 1.5 s.
  EXPECT_EQ(busyAfterFrame, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 5}));
  EXPECT_EQ(toasts->listItemPool.size(), 6u);
  EXPECT_EQ(Item(5).txtTip->GetText(), "t6");
  EXPECT_EQ(Item(5).txtTitle->GetText(), "奖励");
}

TEST_F(UILitAlertWindowTest, TheListFormCountsButIgnoresTheCap) {
  for (int i = 0; i < 5; ++i) toasts->ShowWindow("single", "提示");
  toasts->ShowWindow(std::vector<std::string>{"listed"}, "提示");
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 6);
  EXPECT_EQ(Busy(*toasts), 6);
  toasts->ShowWindow("dropped", "提示");
  EXPECT_EQ(Busy(*toasts), 6);
}

TEST_F(UILitAlertWindowTest, AnEmptyListOpensTheWindowWithoutAToast) {
  toasts->ShowWindow(std::vector<std::string>{}, "提示");
  EXPECT_TRUE(toasts->IsVisible());
  Frames(5);
  EXPECT_TRUE(toasts->listItemPool.empty());
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
}

// An account change removes every window but the start window, toasts in flight included.
TEST_F(UILitAlertWindowTest, ToastsDestroyedInFlightGiveTheirCountBack) {
  for (int i = 0; i < 5; ++i) toasts->ShowWindow("in flight", "提示");
  toasts->ShowWindow(std::vector<std::string>{"a", "b"}, "提示");
  Frames(5);
  ASSERT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 7);
  ui().HideAllExceptWindow({"UIStartWindow"}, true);
  Frames(1);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
  EXPECT_EQ(ui().FindWindow<UILitAlertWindow>(), nullptr);

  Frames(20);  // the list form's routine went with its window
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
  auto* fresh = ui().GetWindow<UILitAlertWindow>();
  ASSERT_NE(fresh, nullptr);
  fresh->ShowWindow("after the account change", "提示");
  EXPECT_EQ(Busy(*fresh), 1);
  Frames(18);
  EXPECT_EQ(UILitAlertWindow::CUR_SHOW_NUM, 0);
}

}  // namespace
}  // namespace ui_window_tests
