#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "tests/adventure/AdventureMapFixture.h"

namespace adventure_test {
namespace {

class AdventureCameraControlTest : public AdventureMapTest {
 protected:
  engine::Vector3 At() { return Camera().GetObject().GetTransform().Position(); }
};

// The 20 × 15 map is 13 columns wider than shown but lower than the screen: x runs from 6.75 to
// 6.75 + 19 − 13 = 12.75, and y's upper bound 12 + 10.25 − 24 = −1.75 lies below its lower one.
TEST_F(AdventureCameraControlTest, FollowStopsAtTheBoundsAndTheUpperBoundWins) {
  struct Row {
    engine::Vector3 to;
    engine::Vector3 expected;
  };
  for (const Row& row : {Row{{100, 100, 3}, {12.75f, -1.75f, -10}}, Row{{-5, -5, 3}, {6.75f, -1.75f, -10}},
                         Row{{9, 40, 0}, {9, -1.75f, -10}}}) {
    int calls = 0;
    Camera().Follow(
        row.to, [&] { ++calls; }, tv::FollowMode::Jump);
    EXPECT_EQ(At(), row.expected);
    EXPECT_EQ(calls, 1);
  }
  int calls = 0;
  Camera().Follow(
      {100, 0, 0}, [&] { ++calls; }, tv::FollowMode::Animated);
  Tick(59);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(At().x, 12.75f);
  Tick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(At(), (engine::Vector3{12.75f, -1.75f, -10}));
  Tick(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(AdventureCameraControlTest, ADragMovesTheMapOnlyWhenItBeganOutsideTheInterface) {
  Camera().Follow({9, 0, 0}, nullptr, tv::FollowMode::Jump);
  // A finger moving 80 pixels to the left pulls the map along: the camera goes 1 unit right.
  auto& inject = runtime().Service<engine::InputInjector>();
  inject.Drag({200, 300}, {120, 300}, 4);
  Tick(8);
  EXPECT_FLOAT_EQ(At().x, 10.0f);
  EXPECT_EQ(At().y, -1.75f);
  EXPECT_EQ(At().z, -10.0f);
  // Far beyond the right bound: stopped there.
  inject.Drag({900, 300}, {100, 300}, 4);
  Tick(8);
  EXPECT_FLOAT_EQ(At().x, 12.75f);
  // A drag that begins on a panel of the interface moves nothing.
  engine::Object* canvas = engine::CreateUIObject(runtime(), "Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Object* panel = engine::CreateUIObject(runtime(), "Panel", canvas);
  engine::RectTransform::Of(*panel)->SetSizeDelta({400, 400});
  panel->AddComponent<engine::Image>();
  Tick();
  inject.Drag({540, 960}, {900, 960}, 4);
  Tick(8);
  EXPECT_FLOAT_EQ(At().x, 12.75f);
  EXPECT_FALSE(Camera().mCanMove);
}

}  // namespace
}  // namespace adventure_test
