/*
 * Spins the reward wheel and checks where its light and drawn quality come to rest, which events
 * go out and how the wheel itself turns. A spin starts from a direct StartLightAnim call, a swipe
 * or the compass; the last two ask the map screen, which a test can make accept or refuse. Random
 * draws are forced just before the call that uses them, since one icon can sit on two slots. A
 * finished spin leaves the controller locked, so tests that keep one controller for several spins
 * call ResetInit in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RudderFixture.h"
#include "engine/platform/Device.h"

namespace adventure_test {
namespace {

TEST_F(RudderTest, TheLightRestsOnEveryTargetSlotInBothDirectionsWithTheDrawnQuality) {
  tv::RudderController& rudder = Rudder();
  for (int32_t slot = 0; slot < 8; ++slot) {
    const int32_t icon = rudder.arrReward[static_cast<size_t>(slot)];
    for (const bool clockwise : {true, false}) {
      // Two qualities: the cycling frame cannot show both by chance when the light stops.
      for (const int32_t quality : {1, 4}) {
        SCOPED_TRACE("slot " + std::to_string(slot) + (clockwise ? " clockwise" : " counter") + " quality " +
                     std::to_string(quality));
        rudder.ResetInit();
        rudder.isClockwise = clockwise;
        runtime().GetRandom().Force({slot == 4 ? 50.0 : 49.0});  // icon 1 is on slots 1 and 4
        ASSERT_TRUE(rudder.StartLightAnim(icon, quality));
        ASSERT_EQ(rudder.targetRewardIndex, slot);
        // Slowing begins 7 slots before the target in the direction of travel. For slot 4 that is
        // 5 clockwise (5 + 7 = 12, 12 % 8 = 4) and 3 counter-clockwise (3 - 7 = -4, again slot 4).
        EXPECT_EQ(rudder.startStopIndex, (slot + (clockwise ? 1 : 7)) % 8) << "7 slots of slowing";
        EXPECT_EQ(rudder.lightClockWise, clockwise ? 1 : -1);
        RunLight(rudder);
        EXPECT_EQ(rudder.curLightStep, 4);
        EXPECT_EQ(rudder.curLightIndex, slot);
        EXPECT_EQ(rudder.curQualityIndex, quality);
        EXPECT_EQ(SpriteName(rudder.imgQuality), "universal_img_vessel_quality" + std::to_string(quality));
        EXPECT_EQ(SpriteName(rudder.imgReward), "universal_img_vessel_icon" + std::to_string(icon));
        // The angle falls by 45 degrees per slot: slot 3 gives 45 * 5 = 225. The modulo brings
        // slot 0 from 360 back to 0.
        EXPECT_FLOAT_EQ(rudder.glowRotate.z, static_cast<float>((45 * (8 - slot)) % 360));
      }
    }
  }
}

TEST_F(RudderTest, TheTargetSlotFollowsTheDrawAndAnIconNoSlotHoldsStopsOnSlotZero) {
  tv::RudderController& rudder = Rudder();
  struct Case {
    int32_t icon;
    double draw;
    int32_t slot;
  };
  for (const Case c :
       {Case{1, 49, 1}, Case{1, 50, 4}, Case{7, 98, 0}, Case{3, 0, 7}, Case{9, 10, 0}, Case{0, 80, 0}}) {
    runtime().GetRandom().Force({c.draw});
    EXPECT_EQ(rudder.GetRewardIndex(c.icon), c.slot) << c.icon << " draw " << c.draw;
  }
}

TEST_F(RudderTest, ADrawnQualityOutsideTheFramesRestsOnTheNearestFrame) {
  tv::RudderController& rudder = Rudder();
  // A case row may leave its quality 0 or name one beyond the four frames the atlas holds.
  for (const auto& [drawn, shown] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{5, 4}, std::pair{9, 4}}) {
    SCOPED_TRACE("quality " + std::to_string(drawn));
    rudder.ResetInit();
    runtime().GetRandom().Force({10.0});
    ASSERT_TRUE(rudder.StartLightAnim(0, drawn));
    RunLight(rudder);
    EXPECT_EQ(rudder.curLightIndex, 0);
    EXPECT_EQ(rudder.curQualityIndex, shown);
    EXPECT_EQ(SpriteName(rudder.imgQuality), "universal_img_vessel_quality" + std::to_string(shown));
  }
}

TEST_F(RudderTest,
       ASpinStartsOnceVibratesOnceAndTheCaseMachineWaitsForTheEndCaseEventHalfASecondAfterTheEnd) {
  tv::RudderController& rudder = Rudder();
  engine::Device& device = runtime().Service<engine::Device>();
  const int32_t vibrations = device.VibrationCount();
  int32_t icon = 0;
  int32_t quality = 0;
  cases.manager->SpawnCase(1, 1, icon, quality);  // case 11: icon 1, quality 2
  ASSERT_EQ(icon, 1);
  Step(3);
  ASSERT_EQ(cases.State(), "CheckStart");
  runtime().SetTimeScale(2);

  ASSERT_TRUE(rudder.StartLightAnim(icon, quality));
  // The start event is queued by the call above and arrives at the end of the next step, which
  // raises frame_ first.
  const int startFrame = frame_ + 1;
  EXPECT_FALSE(rudder.StartLightAnim(icon, quality)) << "locked while it spins";
  RunLight(rudder);
  const int endFrame = frame_;
  EXPECT_EQ(device.VibrationCount(), vibrations + 1);
  // 0.5 s of game time at double speed: 15 frames of 1/60 s.
  Step(14);
  EXPECT_EQ(cases.State(), "CheckStart");
  Step(1);
  EXPECT_EQ(rudderEvents_.Take(), (std::vector<std::string>{"Start@" + std::to_string(startFrame),
                                                            "End@" + std::to_string(endFrame),
                                                            "EndCase@" + std::to_string(endFrame + 15)}));
  // EndCase was delivered after the previous step had run, so the case machine gets one more frame
  // to act on it.
  Step(1);
  EXPECT_NE(cases.State(), "CheckStart");
  EXPECT_FALSE(rudder.isCanRotate) << "locked until the case has ended";
}

TEST_F(RudderTest, ASwipeNeedsTwentyPixelsOnXOrYInItsLastDragStep) {
  struct Case {
    engine::Vector2 lastStep;
    bool spins;
  };
  // Each axis is compared on its own, not the length of the step: {-19, 19} is about 26.9 pixels
  // long and still does not spin. The 100-pixel step before it does not count either, or the
  // 19-pixel rows would spin.
  for (const Case c : {Case{{19, 0}, false}, Case{{20, 0}, true}, Case{{0, -19}, false}, Case{{0, -20}, true},
                       Case{{-19, 19}, false}}) {
    SCOPED_TRACE(std::to_string(c.lastStep.x) + "," + std::to_string(c.lastStep.y));
    // Fetching the rudder shows the window again, which has to clear the last spin: the {0, -19}
    // row expects no light right after {20, 0} started one.
    tv::RudderController& rudder = Rudder();
    screen_->asked.clear();
    // Along the top of the wheel, then the step under test.
    Swipe(rudder, {{0, 300}, {100, 300}, engine::Vector2{100, 300} + c.lastStep});
    EXPECT_EQ(screen_->asked.size(), c.spins ? 1u : 0u);
    EXPECT_EQ(rudder.isLightRotate, c.spins);
  }
}

TEST_F(RudderTest, ASwipeSpinsInTheDirectionOfItsLastStepAndTheCompassAlwaysClockwise) {
  tv::RudderController& rudder = Rudder();
  // Clockwise along the top of the wheel, then 30 pixels back.
  Swipe(rudder, {{0, 300}, {100, 300}, {70, 300}});
  ASSERT_TRUE(rudder.isLightRotate);
  EXPECT_FALSE(rudder.isClockwise);
  EXPECT_EQ(rudder.lightClockWise, -1);

  rudder.ResetInit();
  rudder.btnCompess->onClick.Invoke();
  ASSERT_TRUE(rudder.isLightRotate);
  EXPECT_EQ(rudder.lightClockWise, 1);
  // The log keeps the arguments as they came in, before the answer overwrites them, so both the
  // swipe and the compass pass icon 0 and quality 1.
  EXPECT_EQ(screen_->asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 1}}));
}

TEST_F(RudderTest, TheWheelFollowsTheFingerAndATapStopsItsSpinThenItSwingsBackAfterThreeTenths) {
  tv::RudderController& rudder = Rudder();
  // The drag below ends with a step of 300 pixels on both axes, enough to ask for a spin; the
  // refusal leaves the wheel where the finger put it.
  screen_->answer = false;
  engine::InputInjector input(runtime());
  const engine::Vector2 centre = Centre(rudder);
  input.Press(0, centre + engine::Vector2{-40, 300});
  Step();
  input.Move(0, centre + engine::Vector2{0, 300});  // the drag begins straight above the centre
  Step();
  input.Move(0, centre + engine::Vector2{300, 0});  // a quarter turn clockwise
  Step();
  // Clockwise lowers z, so a quarter turn from 0 reads as 270.
  EXPECT_NEAR(rudder.imgRudder->LocalEulerAngles().z, 270, 0.01);
  EXPECT_TRUE(rudder.isClockwise);
  input.Release(0);
  Step();

  screen_->answer = true;
  rudder.ResetInit();
  rudder.OnClickCompass();
  ASSERT_EQ(rudder.rudderRotateState, 1);
  Step(3);
  const float spun = rudder.imgRudder->LocalEulerAngles().z;
  // ResetInit kept the dragged angle, so the spin starts from 270 and its three frames leave 270 -
  // 84 = 186.
  EXPECT_NEAR(spun, 270 - 30 - 28 - 26, 0.01) << "clockwise by the falling speed";
  input.Tap(centre + engine::Vector2{0, 300});
  Step();
  EXPECT_EQ(rudder.rudderRotateState, 2);
  EXPECT_FLOAT_EQ(rudder.imgRudder->LocalEulerAngles().z, spun) << "stopped at once";
  Step(16);
  EXPECT_EQ(rudder.rudderRotateState, 2);
  // The tap frame, the 16 frames above and this one make 18 frames of 1/60 s.
  Step(1);  // 0.3 s after the tap
  EXPECT_EQ(rudder.rudderRotateState, 3);
  Step(30);
  EXPECT_EQ(rudder.rudderRotateState, 0);
  // The swing adds 2 degrees, then 0.2 less each frame, 11 in all: 186 + 11 = 197. It takes 10
  // frames, so the 30 stepped above also show that the wheel then stays still.
  EXPECT_NEAR(rudder.imgRudder->LocalEulerAngles().z,
              spun + 2 + 1.8f + 1.6f + 1.4f + 1.2f + 1 + 0.8f + 0.6f + 0.4f + 0.2f, 0.01)
      << "back against the spin";
}

}  // namespace
}  // namespace adventure_test
