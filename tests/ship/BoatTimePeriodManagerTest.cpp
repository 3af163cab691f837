// The ship view's day cycle: periods counted from the clock start in whole periods of server time, only
// when asked, and what each period paints; and the backgrounds' fit to the screen.
#include <gtest/gtest.h>

#include "data/Config.h"
#include "framework/Util.h"
#include "tests/ship/ShipSceneSupport.h"

namespace ship_scene_test {
namespace {

// Server time and the random draw are both forced, so a view starts at a known period and its
// changes can be computed. Setting up the view draws the period and takes the server time as the
// clock start; ChangePeriod() then works from the time elapsed since that start, while
// ForceChangePeriod() sets a period directly and leaves the clock alone. Results are read from the
// materials, the scene objects and the wave skeletons.
class BoatTimePeriodManagerTest : public ship_test::ShipTest {
 protected:
  ShipScene& scene = AddShipScene(world);

  static constexpr int32_t kStart = 1'780'000'000;

  // The time must stand before a view is set up, because the set-up copies it as the clock start.
  BoatTimePeriodManagerTest() { saves.SetServerTime(kStart); }
  tv::BoatTimePeriodManager& Periods(tv::BoatManager& view) { return *view.timePeriodManager; }
  engine::Color Sea(tv::BoatManager& view) {
    return view.boatSceneManager->seaMatUse->GetColor("_MainColor");
  }
};

TEST_F(BoatTimePeriodManagerTest,
       PeriodsAdvanceByWholePeriodsAndAnUpdateLandingOnTheSamePeriodChangesNothing) {
  OwnAndLoad({});
  runtime().GetRandom().Force({0});
  tv::BoatManager& view = scene.SetUpView();
  tv::BoatTimePeriodManager& periods = Periods(view);
  ASSERT_EQ(periods.GetCurrentPeriod(), 0) << "the drawn start";
  EXPECT_EQ(periods.m_iLastUpDateTime, kStart);

  saves.SetServerTime(kStart + 7 * 60);  // 7 minutes of 3-minute periods
  view.ChangePeriod();
  EXPECT_EQ(periods.GetCurrentPeriod(), 2);
  // 7 minutes hold 2 whole periods of 3, so the start moves 6 minutes and the odd minute still
  // counts towards the next change.
  EXPECT_EQ(periods.m_iLastUpDateTime, kStart + 6 * 60);
  EXPECT_EQ(Sea(view), tv::Util::HexToColor(tv::BoatTimePeriodManager::SEA_COLOR3));
  EXPECT_EQ(view.boatSceneManager->skyMatUse->GetColor("_MainColor"),
            tv::Util::HexToColor(tv::BoatTimePeriodManager::SKY_COLOR3));

  const int32_t start = periods.m_iLastUpDateTime;
  // 9 minutes are 3 periods, and (2 + 3) % 3 is 2 again.
  saves.SetServerTime(start + 9 * 60);  // three whole periods: the same period
  view.ChangePeriod();
  EXPECT_EQ(periods.GetCurrentPeriod(), 2);
  EXPECT_EQ(periods.m_iLastUpDateTime, start) << "the clock start stays";
  // Counted from the start that was kept: 12 minutes are 4 periods, and (2 + 4) % 3 is 0.
  saves.SetServerTime(start + 12 * 60);
  view.ChangePeriod();
  EXPECT_EQ(periods.GetCurrentPeriod(), 0);
  EXPECT_EQ(periods.m_iLastUpDateTime, start + 12 * 60);
}

TEST_F(BoatTimePeriodManagerTest, APeriodLengthOfZeroKeepsTheStartPeriodAndAMissingOneCountsThreeMinutes) {
  OwnAndLoad({});
  // The game's Config carries the world parameters.
  tv::Config& config = *world.Make<tv::Config>("Config");
  struct Case {
    const char* params;  // the world parameter rows
    int32_t minutes;     // elapsed before the update
    int32_t period;
    int32_t clockStart;  // minutes after the set-up
  };
  // A length of zero must not be divided by: the period stays 1 even after 600 minutes. With the
  // row absent, 7 minutes give 2 periods, (1 + 2) % 3 is 0, and the start moves 6 minutes.
  for (const Case c : {Case{"time_period_change\t0", 7, 1, 0}, Case{"time_period_change\t0", 600, 1, 0},
                       Case{"other_param\t1", 7, 0, 6}}) {
    world.Fill(config.wordParamDic, data_test::Table({"Key\tValue", c.params}));
    saves.SetServerTime(kStart);
    runtime().GetRandom().Force({1});
    tv::BoatManager& view = scene.SetUpView();
    tv::BoatTimePeriodManager& periods = Periods(view);
    ASSERT_EQ(periods.GetCurrentPeriod(), 1) << "the drawn start";
    saves.SetServerTime(kStart + c.minutes * 60);
    view.ChangePeriod();
    EXPECT_EQ(periods.GetCurrentPeriod(), c.period) << c.params << " after " << c.minutes;
    EXPECT_EQ(periods.m_iLastUpDateTime, kStart + c.clockStart * 60) << c.params << " after " << c.minutes;
    EXPECT_EQ(Sea(view), tv::Util::HexToColor(c.period == 1 ? tv::BoatTimePeriodManager::SEA_COLOR2
                                                            : tv::BoatTimePeriodManager::SEA_COLOR1));
    // The old view goes before the next case builds its own, and the time and the draw are set
    // afresh at the top of the loop.
    runtime().Destroy(&view.GetObject());
    Frames(1);
  }
}

TEST_F(BoatTimePeriodManagerTest, EachPeriodShowsItsObjectsAndWaveSkinAndAForcedCountPaintsNothing) {
  OwnAndLoad({});
  runtime().GetRandom().Force({0});
  tv::BoatManager& view = scene.SetUpView();
  tv::BoatTimePeriodManager& periods = Periods(view);
  engine::Object& day = *periods.dayObejects[0];
  engine::Object& sunset = *periods.sunsetObjects[0];
  engine::Object& night = *periods.nightObjects[0];
  const auto skin = [&view] { return view.boat->upWaveSkeleton->Pose()->Skin(); };
  EXPECT_EQ(skin(), "moren");
  periods.ForceChangePeriod(1);
  EXPECT_FALSE(day.IsActiveSelf());
  EXPECT_TRUE(sunset.IsActiveSelf());
  EXPECT_FALSE(night.IsActiveSelf());
  EXPECT_EQ(skin(), "huanghun");
  periods.ForceChangePeriod(2);
  EXPECT_TRUE(night.IsActiveSelf());
  EXPECT_FALSE(sunset.IsActiveSelf());
  EXPECT_EQ(view.boat->downWaveSkeleton->Pose()->Skin(), "yewan");

  // Periods run from 0 to 2, so 3 matches none: colours fall to zero and the skin to an empty
  // name, while the objects keep the state period 2 gave them.
  periods.ForceChangePeriod(3);
  EXPECT_EQ(Sea(view), (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(view.boatSceneManager->seaMaskMatUse->GetColor("_MainColor"), (engine::Color{0, 0, 0, 0}));
  EXPECT_TRUE(night.IsActiveSelf()) << "the objects stay as they were";
  EXPECT_FALSE(day.IsActiveSelf());
  EXPECT_EQ(skin(), "");
  EXPECT_EQ(periods.m_iLastUpDateTime, kStart);
  EXPECT_TRUE(view.boat->sailSkeleton->State()->Current(0)) << "the sail plays on";
}

TEST_F(BoatTimePeriodManagerTest, TheBackgroundsStretchOnlyOnScreensAtLeastHalfAsWideAsTheyAreHigh) {
  OwnAndLoad({});
  struct Case {
    int32_t width;
    int32_t height;
    float factor;
  };
  // The factor is width / height divided by 0.5: 1080 / 1920 is 0.5625, giving 1.125. 900 / 2000
  // is 0.45 and is left alone; 1000 / 2000 sits exactly on the limit, where the factor is 1 either
  // way.
  for (const Case c : {Case{1080, 1920, 1.125f}, Case{900, 2000, 1}, Case{1000, 2000, 1}}) {
    runtime().SetScreenSize({c.width, c.height});
    tv::BoatManager* view = scene.MakeView();
    ASSERT_NE(view, nullptr);
    engine::Transform& sky = *view->boatSceneManager->backgrounds[0];
    // Read before FixScale(), since the factor applies to the scale the background already has.
    const float before = sky.LocalScale().x;
    view->boatSceneManager->FixScale();
    EXPECT_FLOAT_EQ(sky.LocalScale().x, before * c.factor) << c.width << "x" << c.height;
    runtime().Destroy(&view->GetObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace ship_scene_test
