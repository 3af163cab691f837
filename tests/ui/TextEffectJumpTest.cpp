/*
 * Checks the number that counts from a start to an end value in a label's text. A count writes its
 * first step during the call and one more on each frame, then replaces the last step with the
 * exact end. The tests also cover interrupted counts, a start value read from the label, and a
 * component with no label.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RichTextTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/TextJump.h"

namespace {

using tv::TextJump;

class TextJumpTest : public richtext_tests::RichTextTest {
 protected:
  TextJumpTest() {
    engine::Object* object = engine::CreateUIObject(runtime(), "Power");
    label_ = object->AddComponent<engine::Text>();
    jump_ = object->AddComponent<TextJump>();
  }
  // The text after the call, then after each of `frames` frames.
  std::vector<std::string> Shown(int frames) {
    std::vector<std::string> out{label_->GetText()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      out.push_back(label_->GetText());
    }
    return out;
  }

  engine::Text* label_;
  TextJump* jump_;
};

TEST_F(TextJumpTest, CountsOneStepPerFrameThenShowsTheExactEnd) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t start, end, jumpTime;
    std::vector<std::string> shown;  // at the call, then frame by frame
  };
  // The step is (end - start) / jumpTime, truncated: 25 / 10 gives 2, so ten steps reach 20 and
  // the next frame shows 25. A jumpTime of 0 or less shows the end at once. From kMin to kMax the
  // difference is 4294967295, which does not fit in 32 bits; half of it added to kMin gives -1.
  const Case cases[] = {
      {0, 25, 10, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "25", "25"}},
      {25, 0, 10, {"23", "21", "19", "17", "15", "13", "11", "9", "7", "5", "0", "0"}},  // truncates toward 0
      {0, 5, 10, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "5"}},
      {0, 25, 0, {"25", "25"}},
      {0, 25, -3, {"25", "25"}},
      {kMin, kMax, 2, {"-1", "2147483646", "2147483647", "2147483647"}},
      {kMax, kMin, 3, {"715827882", "-715827883", "-2147483648", "-2147483648", "-2147483648"}},
  };
  for (const Case& c : cases) {
    label_->SetText("start");
    jump_->jumpTime = c.jumpTime;
    jump_->ShowText(c.start, c.end);
    EXPECT_EQ(Shown(static_cast<int>(c.shown.size()) - 1), c.shown) << c.start << " -> " << c.end;
    EXPECT_FALSE(jump_->IsCounting());
  }
}

TEST_F(TextJumpTest, EqualValuesChangeNothing) {
  label_->SetText("keep");
  jump_->ShowText(5, 5);
  EXPECT_EQ(Shown(2), (std::vector<std::string>{"keep", "keep", "keep"}));

  jump_->jumpTime = 2;
  jump_->ShowText(0, 10);
  jump_->ShowText(3, 3);  // nor does it stop a running count
  EXPECT_EQ(Shown(2), (std::vector<std::string>{"5", "10", "10"}));
}

TEST_F(TextJumpTest, EndValueAloneCountsFromTheShownNumber) {
  struct Case {
    std::string shown;
    std::string firstStep;  // jumpTime 10 towards 100
  };
  // "40" gives a step of (100 - 40) / 10 = 6 and " -20 " a step of 12, so spaces around a number
  // are accepted. Text that is not a whole number counts as 0.
  const Case cases[] = {{"40", "46"}, {" -20 ", "-8"}, {"abc", "10"}, {"", "10"}, {"1.5", "10"}};
  for (const Case& c : cases) {
    label_->SetText(c.shown);
    jump_->ShowText(100);
    EXPECT_EQ(label_->GetText(), c.firstStep) << c.shown;
    Frames(11);
    EXPECT_EQ(label_->GetText(), "100");
  }
}

TEST_F(TextJumpTest, SetTextOrANewCountStopsTheRunningOne) {
  jump_->ShowText(0, 25);
  Frames(2);
  jump_->SetText(99);
  EXPECT_FALSE(jump_->IsCounting());
  // Twelve frames are more than the stopped count had left, so a surviving one would overwrite the
  // 99.
  EXPECT_EQ(Shown(12), std::vector<std::string>(13, "99"));

  jump_->jumpTime = 2;
  jump_->ShowText(0, 1000);
  jump_->ShowText(10, 20);
  // Only the second count is visible, with a step of 5. A first count still running would show 500
  // or 1000.
  EXPECT_EQ(Shown(3), (std::vector<std::string>{"15", "20", "20", "20"}));
}

TEST_F(TextJumpTest, WithoutALabelItOnlyComplains) {
  auto* alone = runtime().CreateObject("Alone")->AddComponent<TextJump>();
  alone->jumpTime = 1;
  alone->ShowText(100);
  Frames(2);
  alone->SetText(3);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 3u);
}

}  // namespace
