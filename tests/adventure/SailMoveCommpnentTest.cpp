#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RudderFixture.h"

namespace adventure_test {
namespace {

class SailMoveTest : public RudderTest {
 protected:
  tv::SailMoveCommpnent& Sea() {
    auto* sea = Window().GetObject().FindComponentBelow<tv::SailMoveCommpnent>();
    EXPECT_NE(sea, nullptr);
    return *sea;
  }
  // The start event, delivered after one frame.
  void StartWithDraw(double draw) {
    runtime().GetRandom().Force({draw});
    cases.Fire(tv::RudderRotateStartEventArgs::Create());
    Step();
  }
  engine::Vector3 At(const tv::SailMoveCommpnent& sea, size_t tile) const {
    return sea.sailBgList[tile]->LocalPosition();
  }
};

TEST_F(SailMoveTest, TheDrawPicksTheDirectionTheTilesAndTheBoatHeadingAndDisablingStopsTheVoyage) {
  struct Case {
    double draw;
    tv::SailDirection direction;
    float heading;
    engine::Vector3 spareTile;  // where the spare tile stands after the first frame
  };
  // The spare tile is placed on the side the sea moves to and wraps to the other edge at once.
  for (const Case c :
       {Case{1, tv::SailDirection::Up, 0, {0, 640, 0}}, Case{24, tv::SailDirection::Up, 0, {0, 640, 0}},
        Case{25, tv::SailDirection::Down, 180, {0, -640, 0}},
        Case{74, tv::SailDirection::Left, 270, {1080, 0, 0}},
        Case{75, tv::SailDirection::Right, 90, {-1080, 0, 0}},
        Case{99, tv::SailDirection::Right, 90, {-1080, 0, 0}}}) {
    SCOPED_TRACE(c.draw);
    runtime().GetRandom().ClearForced();
    tv::SailMoveCommpnent& sea = Sea();
    sea.sailBgList[0]->SetLocalPosition({0, 0, 0});
    sea.sailBgList[1]->SetLocalPosition({1080, 0, 0});
    StartWithDraw(c.draw);
    ASSERT_TRUE(sea.isSailing);
    Step();  // the first frame at sea
    EXPECT_EQ(sea.sailDirection, c.direction);
    EXPECT_FLOAT_EQ(sea.boatTrans->LocalEulerAngles().z, c.heading);
    EXPECT_EQ(At(sea, 1), c.spareTile);
    EXPECT_EQ(At(sea, 0), (engine::Vector3{0, 0, 0}))
        << "moved by 10, then set onto the centre after the wrap";
    EXPECT_FLOAT_EQ(sea.curSpeed, 11);

    StartWithDraw(c.draw < 50 ? 80 : 10);
    EXPECT_EQ(sea.sailDirection, c.direction) << "a start while sailing is ignored";
    sea.SetEnabled(false);
    EXPECT_FALSE(sea.isSailing);
    StartWithDraw(50);
    EXPECT_FALSE(sea.isSailing) << "not listening while disabled";
    sea.SetEnabled(true);
  }
}

TEST_F(SailMoveTest, AfterTheLightStopsTheNextWrapCarriesTheRewardAndTheOneAfterEndsTheVoyage) {
  tv::SailMoveCommpnent& sea = Sea();
  StartWithDraw(50);  // Left: the spare tile wraps in the first frame, before any stop is pending
  ASSERT_EQ(sea.sailDirection, tv::SailDirection::Left);
  EXPECT_FLOAT_EQ(sea.rewardIcon->GetColor().a, 0);
  cases.Fire(tv::RudderRotateEndEventArgs::Create());
  Step();
  ASSERT_TRUE(sea.needStop);

  // Tile 0 leaves the left edge first: it takes the reward and tile 1 is set onto the centre.
  int frames = 0;
  while (!sea.stopSailing && frames < 200) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(sea.stopSailing);
  EXPECT_EQ(At(sea, 0), (engine::Vector3{1080, 0, 0}));
  EXPECT_EQ(At(sea, 1), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(sea.rewardIcon->GetTransform().Parent(), &sea.sailBgList[0]->GetTransform());
  EXPECT_EQ(sea.rewardIcon->GetTransform().LocalPosition(), (engine::Vector3{100, 0, 0}));
  EXPECT_FLOAT_EQ(sea.rewardIcon->GetColor().a, 1);
  EXPECT_TRUE(sea.isSailing);

  frames = 0;
  while (sea.isSailing && frames < 200) {
    Step();
    ++frames;
  }
  ASSERT_FALSE(sea.isSailing);
  EXPECT_FALSE(sea.needStop || sea.stopSailing);
  EXPECT_EQ(At(sea, 1), (engine::Vector3{1080, 0, 0}));
  // Visible for 1 s, then gone 0.5 s later.
  Step(59);
  EXPECT_FLOAT_EQ(sea.rewardIcon->GetColor().a, 1);
  Step(32);
  EXPECT_FLOAT_EQ(sea.rewardIcon->GetColor().a, 0);
}

}  // namespace
}  // namespace adventure_test
