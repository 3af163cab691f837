// The level-up popup: its animation steps and events, the countdown from the badge's opening, and what
// showing and hiding do to the music and the pending level-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "platform/UIUserLevelUpWindow.h"
#include "sailing/SailingManager.h"
#include "tests/platform/CaptainFixture.h"

namespace {

// Plays the level-up popup frame by frame and checks its parts, its countdown and what closing it
// restores. Open stores a pending level-up from 3 to 4 and shows the window without running a
// frame, so each test counts its time from zero. Parts then samples which pieces are visible. Both
// ways of closing, by countdown and by button, must bring the music back to full volume and clear
// the pending level-up.
class UIUserLevelUpWindowTest : public captain_test::CaptainTest {
 protected:
  tv::UIUserLevelUpWindow& Open() {
    sailing()->dataUserLevelUpInfo = tv::DataUserLevelUpInfo{3, 4};
    window_ = ui().GetWindow<tv::UIUserLevelUpWindow>();
    EXPECT_NE(window_, nullptr);
    window_->ShowWindow(3, 4);
    return *window_;
  }
  static std::shared_ptr<tv::SailingManager> sailing() {
    return tv::FrameworkEntry::GetModule<tv::SailingManager>();
  }
  engine::AudioManager& audio() { return runtime().Service<engine::AudioManager>(); }
  // Which of bgGlow, imgBg, button, txtAutoClose show, as four letters (x for hidden).
  std::string Parts() const {
    return std::string(window_->bgGlow->IsActiveSelf() ? "G" : "x") +
           (window_->imgBg->IsActiveSelf() ? "B" : "x") +
           (window_->button->GetObject().IsActiveSelf() ? "C" : "x") +
           (window_->txtAutoClose->GetObject().IsActiveSelf() ? "T" : "x");
  }

  tv::UIUserLevelUpWindow* window_ = nullptr;
};

TEST_F(UIUserLevelUpWindowTest, TheBadgeEventsShowThePartsAndItsOpeningStartsTheCountdown) {
  tv::UIUserLevelUpWindow& window = Open();
  EXPECT_EQ(window.txtOrigin->GetText(), "Lv.3");
  EXPECT_EQ(window.txtCurrent->GetText(), "Lv.4");
  EXPECT_EQ(Parts(), "xxxx");
  EXPECT_FLOAT_EQ(audio().CategoryVolume("music"), 0.7f);
  ASSERT_FALSE(audio().Records().empty());
  EXPECT_EQ(audio().Records().back().cue, "ui_player_upgrade");

  // The badge's "appear" (1 s) raises beijingguang at 0.2, diban at 0.4, click_to_close at 0.8.
  std::vector<std::string> parts;
  // One sample per 0.1 s frame, so entry i is taken at (i + 1) / 10 s: the glow appears in entry 1
  // (0.2 s), the background in entry 3 (0.4 s) and the button in entry 7 (0.8 s). The countdown
  // text comes with entry 9, when the badge's animation ends.
  for (int i = 0; i < 10; ++i) {
    Frames(1, 0.1);
    parts.push_back(Parts());
  }
  EXPECT_THAT(parts, ::testing::ElementsAre("xxxx", "Gxxx", "Gxxx", "GBxx", "GBxx", "GBxx", "GBxx", "GBCx",
                                            "GBCx", "GBCT"));
  EXPECT_TRUE(window.m_bCountDown);
  EXPECT_EQ(window.txtAutoClose->GetText(), "<color=#FF1E2EFF>2秒</color>后自动关闭");

  Frames(10, 0.1);
  EXPECT_EQ(window.txtAutoClose->GetText(), "<color=#FF1E2EFF>1秒</color>后自动关闭");
  EXPECT_TRUE(window.IsVisible());
  // The last counted second runs out here and starts the closing.
  Frames(10, 0.1);
  Frames(10, 0.1);  // the closing animation
  EXPECT_FALSE(window.IsVisible());
  EXPECT_FLOAT_EQ(audio().CategoryVolume("music"), 1.0f);
  EXPECT_FALSE(sailing()->dataUserLevelUpInfo.has_value());
}

TEST_F(UIUserLevelUpWindowTest, ALongFrameCountsOneSecondAndDropsTheRest) {
  tv::UIUserLevelUpWindow& window = Open();
  // 1.1 s takes the window past the badge's opening, so the countdown is already running when the
  // long frame comes.
  Frames(11, 0.1);
  ASSERT_TRUE(window.m_bCountDown);
  Frames(1, 1.7);
  EXPECT_FLOAT_EQ(window.m_iCurrentCloseTime, 1.0f);
  EXPECT_FLOAT_EQ(window.m_fDelta, 0.0f);
  // Had the 0.7 s been kept, this frame would bring the sum to 1.2 s and use up the last second.
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(window.m_iCurrentCloseTime, 1.0f) << "0.7 s were not carried over";
  EXPECT_TRUE(window.IsVisible());
}

TEST_F(UIUserLevelUpWindowTest, TheCloseButtonHidesBeforeTheCountdown) {
  tv::UIUserLevelUpWindow& window = Open();
  // 0.9 s falls between the button's appearance at 0.8 s and the start of the countdown at 1 s.
  Frames(9, 0.1);
  ASSERT_TRUE(window.button->GetObject().IsActiveSelf());
  window.button->onClick.Invoke();
  // Only 1.9 s have passed since the opening, while the countdown alone would need about 3 s, so
  // the click must have closed the window.
  Frames(10, 0.1);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_FLOAT_EQ(audio().CategoryVolume("music"), 1.0f);
  EXPECT_FALSE(sailing()->dataUserLevelUpInfo.has_value());
}

}  // namespace
