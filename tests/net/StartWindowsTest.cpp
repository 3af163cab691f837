// The start window's progress bar and the waiting spinner, made from their shipped templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "net/RegisterTypes.h"
#include "net/UIStartWindow.h"
#include "net/UIWaittingWindow.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ui_window_tests::ui;

class StartWindowsTest : public ui_window_tests::WindowTest {
 protected:
  // The types and the asset root must be in place before SetUp boots the shipped root.
  StartWindowsTest() {
    tv::net::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(ui_window_tests::SourceRoot() / "assets");
  }
  // Booting can fail fatally, and a fatal failure in SetUp keeps the test body from running.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot()); }

  // The shown values of the next n frames.
  std::vector<int32_t> Climb(tv::UIStartWindow& window, int n) {
    std::vector<int32_t> shown;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      shown.push_back(window.GetCurProgress());
    }
    return shown;
  }
};

TEST_F(StartWindowsTest, TheBarClimbsByFiveThenByOneAndNeverDown) {
  auto* window = ui().ShowWindow<tv::UIStartWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtVersion->GetText(), "V1.0.4.0");
  window->SetTargetProgress(20);
  // Eight frames are enough from 0: 5, 10, 15, then one by one to 20.
  Frames(10);
  ASSERT_TRUE(window->ReachTheTargetValue());

  window->SetTargetProgress(40);
  EXPECT_EQ(window->GetTargetProgress(), 40);
  // The step is 5 while more than 5 are missing: at 30 the gap is 10, giving 35; there it is 5, so
  // single steps follow. The ninth frame stays at 40.
  EXPECT_THAT(Climb(*window, 9), ElementsAre(25, 30, 35, 36, 37, 38, 39, 40, 40));
  EXPECT_FLOAT_EQ(window->progressFill->FillAmount(), 0.4f);
  EXPECT_EQ(window->txtProgress->GetText(), "40%");
  EXPECT_FLOAT_EQ(window->imgBird->AnchoredPosition().x, -80.0f);  // 800 × 0.4 − 400

  // An account change shows it again aiming at 0: the full bar stays full.
  window->SetTargetProgress(100);
  // From 40 the bar needs 16 frames: eleven steps of 5 to 95, then five of 1.
  Frames(30);
  window->Hide();
  Frames(5);
  ui().ShowWindow<tv::UIStartWindow>();
  window->SetTargetProgress(0);
  EXPECT_THAT(Climb(*window, 2), ElementsAre(100, 100));
  // Reached means equal to the target, not past it: at 100 with target 0 the answer stays false.
  EXPECT_FALSE(window->ReachTheTargetValue());
  EXPECT_FLOAT_EQ(window->imgBird->AnchoredPosition().x, 400.0f);
}

TEST_F(StartWindowsTest, TheSpinnerShowsAfterASecondAndTurnsTenDegreesAFrame) {
  auto* window = ui().ShowWindow<tv::UIWaittingWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->content && window->imgLoading);
  Frames(9, 0.1);
  EXPECT_FALSE(window->content->IsActiveSelf()) << "0.9 s";
  Frames(1, 0.1);
  EXPECT_TRUE(window->content->IsActiveSelf());
  Frames(2, 0.1);
  // The frame that shows the content already turns it, so three turns of 10 degrees take the angle
  // from 360 to 330.
  EXPECT_NEAR(window->imgLoading->LocalEulerAngles().z, 330.0f, 1e-3) << "three frames clockwise";

  // Each show restarts the delay.
  window->Hide();
  Frames(1);
  ui().ShowWindow<tv::UIWaittingWindow>();
  // More than a second had passed in the first show, so a delay carried over would show the
  // content at once.
  EXPECT_FALSE(window->content->IsActiveSelf());
  Frames(5, 0.1);
  EXPECT_FALSE(window->content->IsActiveSelf());
}

}  // namespace
