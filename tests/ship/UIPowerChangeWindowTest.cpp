// The power toast: the count from the old to the new power one step a frame, the gain placed after the
// number's width, and a new toast or a change that is no rise cutting a running one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/media/AudioManager.h"
#include "ship/RegisterTypes.h"
#include "ship/UIPowerChangeWindow.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

// Drives one power toast frame by frame and compares its number text, fades, positions and sound
// cue with worked-out values. Tests that start it through Show hold the effect's timeline and send
// its events by hand with SKGHandleEvent, so each frame's number can be foretold; tests that call
// ShowWindow directly let the timeline send them. Count steps the frames and reads the number
// after each, and Values builds the list to compare it with. The constructor looks the toast up,
// so each test first asserts that it was found.
class UIPowerChangeWindowTest : public ui_window_tests::WindowTest {
 protected:
  // The order matters: the types and the asset root are in place before the root boots, and the
  // toast is asked for from the UI that boot leaves.
  UIPowerChangeWindowTest() {
    tv::ship::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(testing_support::SourceDir() / "assets");
    windows.BootShippedRoot();
    toast_ = ui_window_tests::ui().GetWindow<tv::UIPowerChangeWindow>();
  }
  // A toast whose parts the test drives itself: the effect's own timeline is held.
  void Show(int32_t origin, int32_t next) {
    toast_->ShowWindow(origin, next);
    // At time scale 0 the effect's clock stands still, so the count starts only when the test
    // sends its event.
    toast_->skeletonPower->SetTimeScale(0);
  }
  std::string Number() { return toast_->txtPower->GetText(); }
  // The number after each of n frames.
  std::vector<std::string> Count(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      // The frame runs before the read, so the value an event writes at once is not in the list
      // and has to be checked before calling.
      Frames(1, 0.02);
      seen.push_back(Number());
    }
    return seen;
  }
  // Values(1010, 10, 10) gives "1010" to "1100"; a step of 0 repeats the start.
  static std::vector<std::string> Values(int32_t start, int32_t step, int32_t count) {
    std::vector<std::string> values;
    for (int32_t k = 0; k < count; ++k) values.push_back(std::to_string(start + step * k));
    return values;
  }

  // The count cue's plays and stops since the last look.
  std::vector<std::string> Cue() {
    engine::AudioManager& audio = runtime().Service<engine::AudioManager>();
    std::vector<std::string> calls;
    for (const engine::AudioRecord& record : audio.Records())
      if (record.cue == "ui_common_number")
        calls.push_back(record.call == engine::AudioCall::PlaySound ? "play" : "stop");
    // Drops the records of other cues too, so the next call sees only what came after this one.
    audio.ClearRecords();
    return calls;
  }

  tv::UIPowerChangeWindow* toast_ = nullptr;
};

TEST_F(UIPowerChangeWindowTest, ARiseCountsUpInTenthsOneAFrameAndPlacesTheGainAfterTheNewNumber) {
  ASSERT_NE(toast_, nullptr);
  Show(1000, 1105);
  EXPECT_EQ(Number(), "1105") << "written first, to be measured";
  EXPECT_EQ(toast_->txtAddPower->GetText(), "+105");
  const float numberX = toast_->txtPower->GetTransform().LocalPosition().x;
  // Measured while the label still holds "1105"; once the event resets it to "1000",
  // PreferredWidth would measure another text.
  EXPECT_FLOAT_EQ(toast_->txtAddPower->GetTransform().LocalPosition().x,
                  numberX + toast_->txtPower->PreferredWidth() * 0.5f + 42);
  EXPECT_TRUE(toast_->skeletonPower->GetObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 0);

  toast_->SKGHandleEvent("appear_tb20000");
  // The rise of 105 gives steps of 105 / 10 = 10 in whole numbers: ten frames reach 1100, and the
  // eleventh writes 1105 itself, not 1110.
  std::vector<std::string> expected = Values(1010, 10, 10);
  expected.push_back("1105");
  EXPECT_EQ(Number(), "1000") << "the count's first value";
  EXPECT_EQ(Count(11), expected);

  toast_->SKGHandleEvent("appear_300");
  EXPECT_FLOAT_EQ(toast_->txtAddPower->GetTransform().LocalPosition().y, -72);
  Frames(20, 0.02);
  EXPECT_NEAR(toast_->txtAddPower->GetTransform().LocalPosition().y, -22, 1e-4f);
  EXPECT_FLOAT_EQ(toast_->canvasAddPower->Alpha(), 1);
  toast_->SKGHandleEvent("disappear_text");
  Frames(10, 0.02);
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 0);
  EXPECT_TRUE(toast_->IsVisible()) << "never hides itself";
}

TEST_F(UIPowerChangeWindowTest, TheEffectsOwnEventsShowTheNumberCountItAndFadeEverythingAfterASecond) {
  ASSERT_NE(toast_, nullptr);
  // Not Show, which would hold the timeline so that no event came.
  toast_->ShowWindow(1000, 1105);
  Frames(30, 0.02);  // 0.6 s: both appear events and the count
  EXPECT_EQ(Number(), "1105");
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 1);
  EXPECT_FLOAT_EQ(toast_->canvasAddPower->Alpha(), 1);
  Frames(75, 0.02);  // the second's wait, then "disappear" and its event
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 0);
  EXPECT_FLOAT_EQ(toast_->canvasIcon->Alpha(), 0);
}

TEST_F(UIPowerChangeWindowTest, ARiseBelowTenStaysAtTheOldPowerForElevenFramesThenShowsTheNewOne) {
  ASSERT_NE(toast_, nullptr);
  Show(1000, 1007);
  toast_->SKGHandleEvent("appear_tb20000");
  // 7 / 10 is 0 in whole numbers, so the ten steps add nothing and only the last frame jumps to
  // 1007.
  std::vector<std::string> expected = Values(1000, 0, 10);
  expected.push_back("1007");
  EXPECT_EQ(Count(11), expected);
}

TEST_F(UIPowerChangeWindowTest, ANewToastOrAChangeThatIsNoRiseCutsTheRunningCount) {
  ASSERT_NE(toast_, nullptr);
  Show(1000, 1105);
  toast_->SKGHandleEvent("appear_tb20000");
  Frames(3, 0.02);
  Show(2000, 2050);
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 0) << "transparent before the new toast";
  // The new toast has written 2050 and its own count has not begun; the old one, left running at
  // 1030, would overwrite it with 1040.
  EXPECT_EQ(Count(5), Values(2050, 0, 5)) << "the old count is stopped";
  toast_->SKGHandleEvent("appear_tb20000");
  Frames(2, 0.02);
  Show(2050, 2050);
  // The count takes eleven frames and two have passed, so twelve more would outlast it. A count
  // still running would change the number on the way, whether Number() is read before or after
  // them.
  EXPECT_EQ(Count(12), Values(std::stoi(Number()), 0, 12)) << "no rise: the count stops too";
  EXPECT_FALSE(toast_->skeletonPower->GetObject().IsActiveSelf());
  EXPECT_TRUE(toast_->IsVisible());
}

TEST_F(UIPowerChangeWindowTest, TheCountCueSoundsFromTheAppearToTheCountsLastNumber) {
  ASSERT_NE(toast_, nullptr);
  // Empties the records left by the setup.
  Cue();
  Show(1000, 1105);
  EXPECT_EQ(Cue(), std::vector<std::string>{"play"});
  toast_->SKGHandleEvent("appear_tb20000");
  Count(10);
  EXPECT_EQ(Cue(), std::vector<std::string>{}) << "sounding while the number counts";
  Count(1);
  EXPECT_EQ(Number(), "1105");
  EXPECT_EQ(Cue(), std::vector<std::string>{"stop"});
  Show(1105, 1105);
  EXPECT_EQ(Cue(), std::vector<std::string>{}) << "no rise, no cue";
}

TEST_F(UIPowerChangeWindowTest, AnEffectWithoutOneOfItsEventsGivesOneWarningAndTheOthersStillRun) {
  ASSERT_NE(toast_, nullptr);
  // The toast's effect takes its events when the window starts, on the first frame.
  engine::UiSkeleton* effect = toast_->skeletonPower.Get();
  // Swapped in before any frame has run, so the window's start meets the data that lacks the
  // event.
  effect->SetData(engine::SkeletonData::Parse(
      R"({"kind": "skeleton", "animations": [
          {"name": "appear", "duration": 0.5, "events": [{"name": "appear_tb20000", "time": 0.1}]},
          {"name": "disappear", "duration": 0.3, "events": [{"name": "disappear_text", "time": 0.1}]}]})",
      "toast without appear_300"));
  effect->Rebuild();
  log().Clear();
  Frames(1, 0.02);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 1u);
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_NE(log().Entries()[0].text.find("appear_300"), std::string::npos);

  toast_->ShowWindow(1000, 1105);
  // The event at 0.1 s plus eleven frames of 0.02 s ends the count at about 0.32 s, well within
  // these 0.6 s.
  Frames(30, 0.02);
  EXPECT_EQ(Number(), "1105") << "counted from the effect's own event";
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 1);
  EXPECT_FLOAT_EQ(toast_->canvasAddPower->Alpha(), 0) << "its gain never shows";
  Frames(75, 0.02);
  EXPECT_FLOAT_EQ(toast_->canvasPower->Alpha(), 0);
}

}  // namespace
