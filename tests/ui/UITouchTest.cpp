// The swipe relay: pointer and drag events passed on, and the direction of a finished drag.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/MoveDirection.h"
#include "support/TestWorld.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "ui/UITouch.h"

namespace {

using engine::MoveDirection;
using engine::Vector2;

// A full-screen (1000 x 500) image carrying the relay, with every callback recording its name.
class UITouchTest : public testing_support::WorldTest {
 protected:
  // The runtime is prepared for UI before the canvas exists, and the image hangs directly under
  // that canvas so a press anywhere in the 1000 x 500 area lands on the relay.
  UITouchTest() {
    ui_tests::PrepareUi(runtime());
    engine::Canvas* canvas = ui_tests::MakeCanvas(runtime());
    touch_ = ui_tests::MakeGraphic<engine::Image>(runtime(), &canvas->GetObject(), "Touch", {1000, 500})
                 ->GetObject()
                 .AddComponent<tv::UITouch>();
    // The returned callback keeps the name as a bare pointer, which is fine for the string
    // literals below because they live as long as the program. It also captures the fixture, so it
    // may only run while the test object exists.
    const auto note = [this](const char* name) {
      return [this, name](engine::PointerEvent&) { calls_.push_back(name); };
    };
    touch_->OnPointerClickCallBack = note("click");
    touch_->OnPointerDownCallBack = note("down");
    touch_->OnPointerUpCallBack = note("up");
    touch_->OnBeginDragCallBack = note("begin");
    touch_->OnDragCallBack = note("drag");
    touch_->OnEndDragCallBack = note("end");
    // The direction goes into two logs: calls_ shows where the report falls among the other
    // events, moves_ shows its value.
    touch_->OnDragMoveCallBack = [this](MoveDirection direction) {
      calls_.push_back("move");
      moves_.push_back(direction);
    };
  }

  // Callers read the results straight after this returns, so the seven steps (0.14 s) have to
  // cover press, drag and release.
  void Swipe(Vector2 from, Vector2 to) {
    engine::InputInjector(runtime()).Drag(from, to, 4);
    for (int i = 0; i < 7; ++i) runtime().Step(0.02);
  }

  tv::UITouch* touch_ = nullptr;
  std::vector<std::string> calls_;
  std::vector<MoveDirection> moves_;
};

// An empty reported means the direction callback must not run at all, which is different from
// running with None.
struct SwipeCase {
  const char* name;
  Vector2 delta;  // screen pixels, y up
  std::optional<MoveDirection> reported;
};

class UITouchSwipeTest : public UITouchTest, public ::testing::WithParamInterface<SwipeCase> {};

// With the default limits, {40, 40} passes both axes and gives Left, not Down, because the
// horizontal test comes first. The points are compared exactly, so they must be the raw press and
// release positions.
TEST_P(UITouchSwipeTest, ReportsTheDirectionOppositeTheFingerHorizontalFirst) {
  const SwipeCase c = GetParam();
  const Vector2 start{500, 250};
  Swipe(start, {start.x + c.delta.x, start.y + c.delta.y});
  EXPECT_EQ(touch_->m_StartPoint, start);
  EXPECT_EQ(touch_->m_EndPoint, (Vector2{start.x + c.delta.x, start.y + c.delta.y}));
  if (c.reported) {
    // Comparing the whole list also proves that one swipe gives one report.
    EXPECT_EQ(moves_, std::vector<MoveDirection>{*c.reported});
  } else {
    EXPECT_TRUE(moves_.empty());
  }
}

// The default limit of 30 is exclusive on both axes: 31 reports, 30 and -30 do not. In "Up" the 10
// across stays within the limit, so the vertical 40 decides.
INSTANTIATE_TEST_SUITE_P(Swipes, UITouchSwipeTest,
                         ::testing::Values(SwipeCase{"RightAndUp", {40, 40}, MoveDirection::Left},
                                           SwipeCase{"Left", {-40, 10}, MoveDirection::Right},
                                           SwipeCase{"Up", {10, 40}, MoveDirection::Down},
                                           SwipeCase{"Down", {-10, -40}, MoveDirection::Up},
                                           SwipeCase{"JustPastTheLimit", {31, 0}, MoveDirection::Left},
                                           SwipeCase{"AtTheLimitBothWays", {30, 30}, std::nullopt},
                                           SwipeCase{"AtTheLimitBackwards", {-30, -30}, std::nullopt}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) {
                           // gtest builds the test name from this, so the names must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(UITouchTest, RelaysEachPointerEventAndReportsTheSwipeAfterTheDragEnd) {
  engine::InputInjector(runtime()).Tap({300, 300});
  for (int i = 0; i < 3; ++i) runtime().Step(0.02);
  // A tap that does not move must raise no drag event and no direction.
  EXPECT_EQ(calls_, (std::vector<std::string>{"down", "up", "click"}));

  calls_.clear();
  Swipe({500, 250}, {600, 250});
  // Down, begin, drag, end and move make five at the least. The assertion also stops the test
  // before calls_[1] could read past the end.
  ASSERT_GE(calls_.size(), 5u);
  EXPECT_EQ(calls_.front(), "down");
  EXPECT_EQ(calls_[1], "begin");
  EXPECT_NE(std::find(calls_.begin(), calls_.end(), "drag"), calls_.end());
  const auto end = std::find(calls_.begin(), calls_.end(), "end");
  ASSERT_NE(end, calls_.end());
  ASSERT_NE(end + 1, calls_.end());
  EXPECT_EQ(*(end + 1), "move") << "the direction follows the drag-end callback";
}

// Calls the check directly, without pointer events. For {90, 6} the 90 stays within 100, so 6 over
// 5 gives Down; at {101, 6} both limits are passed and horizontal wins again.
TEST_F(UITouchTest, CheckMoveUsesTheLimitsAsSet) {
  touch_->m_fDragLimitX = 100;
  touch_->m_fDragLimitY = 5;
  EXPECT_EQ(touch_->OnCheckMove({0, 0}, {90, 6}), MoveDirection::Down);
  EXPECT_EQ(touch_->OnCheckMove({0, 0}, {101, 6}), MoveDirection::Left);
  EXPECT_EQ(touch_->OnCheckMove({0, 0}, {0, 0}), MoveDirection::None);
}

// Covers a press, a drag end and a direction report with nothing attached. The end point must
// still be recorded, so the relay's own bookkeeping may not depend on a callback being set.
TEST_F(UITouchTest, WithoutCallbacksEventsPassQuietly) {
  touch_->OnDragMoveCallBack = {};
  touch_->OnPointerDownCallBack = {};
  touch_->OnEndDragCallBack = {};
  Swipe({500, 250}, {600, 250});
  EXPECT_EQ(touch_->m_EndPoint, (Vector2{600, 250}));
}

}  // namespace
