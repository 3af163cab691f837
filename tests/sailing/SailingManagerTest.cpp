/*
 * Drives the sailing module through a controlled server clock and forced random draws, then checks
 * its fields, the bag, the box events, the save versions and the error lines. Bread pays for a
 * production cycle, the drawn boxes enter the inventory, and the module, as its box listener,
 * mirrors their counts and picks the next box to open. Opening spends that box, grants its award
 * and picks another. Forced draws are consumed in order, so a test that forces several depends on
 * the exact sequence of draws, including the one for the next box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SailingFixture.h"
#include "crew/DataCenterRole.h"
#include "sailing/UISailingWindow.h"

namespace sailing_test {
namespace {

using tv::SailingManager;
using Rewards = std::vector<std::vector<int32_t>>;

// 2026-03-10 12:00 UTC, where the fixture starts the server clock.
constexpr int32_t kNoon = 1'773'100'800 + 12 * 3600;

TEST_F(SailingTest, TheModuleIsTheInventorysBoxListenerAndARecreatedOneTakesOver) {
  sail.Give(6001, 2);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 2);
  // The extra owner keeps the old module alive past Shutdown, so its count can still be read and
  // shown to stand still.
  const std::shared_ptr<tv::SailingManager> old = sail.module;
  tv::FrameworkEntry::Shutdown();
  sail.module = tv::FrameworkEntry::GetModule<tv::SailingManager>();
  sail.Give(6001, 1);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 1) << "the new module hears the inventory";
  EXPECT_EQ(old->GetCurTotalBoxNum(), 2) << "the old one no longer does";
  // The bag was given 2 + 1 boxes while the new module heard of only 1, so removing 3 also checks
  // that its count stops at 0.
  data.props().DescProp(6001, 3, 0, tv::PropSource::None);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 0);
}

// ---------------------------------------------------------------- production numbers

TEST(SailingNumbersTest, BoxRangesAndCyclesAreWorkedOutInSinglePrecision) {
  // The maximum is 1.2 times n x bet rounded down: 1 x 2 gives 2.4, so 2. The share for the
  // minimum depends on the bet: 12 of 15 at bet 3, but 18 of 20 at bet 2. With n 0 the minimum is
  // still 1 and lies above the maximum of 0, so users of the range cannot assume it is ordered.
  struct Case {
    int32_t n, bet, min, max;
  };
  // n 10 at bet 2: a float quotient times a double product would floor 18 to 17.
  for (const Case c : {Case{5, 3, 12, 18}, Case{1, 2, 1, 2}, Case{10, 2, 18, 24}, Case{0, 2, 1, 0}}) {
    int32_t min = 0;
    int32_t max = 0;
    SailingManager::ComputeBoxRange(c.n, c.bet, min, max);
    EXPECT_EQ(min, c.min) << c.n << " x " << c.bet;
    EXPECT_EQ(max, c.max) << c.n << " x " << c.bet;
  }
  // Only whole cycles count: 7200 s / 1800 s is 4, and 7200 s / 7000 s is 1 with the remaining 200
  // s dropped.
  EXPECT_EQ(SailingManager::CyclesInHours(2, 1800), 4);
  EXPECT_EQ(SailingManager::CyclesInHours(2, 7000), 1);
  EXPECT_EQ(SailingManager::CyclesInHours(2, 0), 0)
      << "a bad cycle length gives no cycles, not a division by 0";
  EXPECT_EQ(SailingManager::CyclesInHours(2, -5), 0);
}

// Stage 1 costs "3,10" and weighs its two boxes 1 each, hence cost 10 and total weight 2. The
// second argument tells a fresh completion, which queues the stage reward 6003, from a start-up
// call, which must not queue it again.
TEST_F(SailingTest, TheStageRowSetsCostWeightsAndRangeAndOnlyANewCompletionQueuesFirstBoxes) {
  sail.manager().SetMainStageConfig(sail.Stage(1), false);
  EXPECT_EQ(sail.manager().curCostId, kBread);
  EXPECT_EQ(sail.manager().curCostNum, 10);
  EXPECT_EQ(sail.manager().totalWeight, 2);
  EXPECT_TRUE(sail.manager().listFirstBox.empty()) << "the start-up call queues nothing";
  sail.manager().SetMainStageConfig(sail.Stage(1), true);
  EXPECT_EQ(sail.manager().listFirstBox, (Rewards{{6003, 1}}));

  // The bet multiplies both sides of a cycle: 10 bread becomes 30, and 5 boxes become the range 12
  // to 18.
  sail.manager().OnBetChange(3);
  EXPECT_EQ(sail.manager().curCostNum, 30);
  float min = 0;
  float max = 0;
  sail.manager().GetCurCreateBoxNumRange(min, max);
  EXPECT_EQ(min, 12);
  EXPECT_EQ(max, 18);

  // Without a stage the getters fall back to 0 instead of reading the row. The consume pair still
  // exists and keeps the item id, with an amount of 0.
  sail.manager().configMainStage.reset();
  EXPECT_EQ(sail.manager().GetSingleOutputTime(), 0);
  EXPECT_EQ(sail.manager().GetSingleBoxAmount(), 0);
  EXPECT_EQ(*sail.manager().GetSingleConsume(), (std::vector<int32_t>{3, 0}));
}

// ---------------------------------------------------------------- production

TEST_F(SailingTest, ACycleSpendsAddsFiresOnceAndAdvancesByExactlyItsLength) {
  sail.Ready();
  sail.Give(kBread, 30);
  // The first pass produces nothing; it only finds that production may run and stamps the start of
  // the cycle.
  sail.PassAt(kNoon);
  EXPECT_TRUE(sail.manager().isCanCreateBox);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon) << "the false-to-true flip starts the cycle now";
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 2);

  runtime().GetRandom().Force({1});  // the second row: 6002
  // 650 s covers one cycle of 600 s, so 10 of the 30 bread go and the start moves to noon + 600,
  // not to the time of the pass.
  sail.PassAt(kNoon + 650);
  EXPECT_EQ(sail.Held(kBread), 20);
  EXPECT_EQ(sail.Held(6002), 5);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 5);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 600) << "the 50 s already sailed are kept";
  EXPECT_EQ(sail.manager().curBoxId, 6002) << "the first box into an empty bag becomes the next to open";
  EXPECT_EQ(sail.BoxEvents(), (std::vector<std::string>{"Create(6002,5)"}));

  // 1300 s have passed since noon + 600, which is two cycles, yet the start moves by one. The draw
  // is not forced here, so only the number of events is checked.
  sail.PassAt(kNoon + 1900);  // two cycles due: one per pass
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 1200);
  EXPECT_EQ(sail.BoxEvents().size(), 1u);
  // This call falls in the same server second as the last pass, so the cycle that is still due has
  // to wait.
  sail.manager().Update(0, 0);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 1200) << "at most one pass per server second";
}

TEST_F(SailingTest, TheBoxLimitGatesOnlyTheStartOfACycle) {
  sail.Ready(2);  // 10 boxes a cycle
  sail.Give(kBread, 100);
  // One box below the ship's limit of 15, so a cycle may still start; its 10 boxes then take the
  // total to 24, past the limit.
  sail.Give(6001, 14);
  sail.PassAt(kNoon);
  runtime().GetRandom().Force({0});
  sail.PassAt(kNoon + 1800);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 24);
  sail.PassAt(kNoon + 3600);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 24) << "full: the next cycle waits";
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 4);
  EXPECT_FALSE(sail.manager().isCanCreateBox);
}

TEST_F(SailingTest, TheTipStateFollowsTheSwitchTheCostTheFeatureAndTheCatchUp) {
  sail.Ready();
  tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 0);
  // The bread covers a cycle at bet 1, so the switch being off is what refuses production here.
  sail.Give(kBread, 10);
  EXPECT_FALSE(sail.manager().CheckCanCreate());
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 0) << "no box opened yet";

  tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 1);
  sail.manager().OnBetChange(2);  // 20 bread a cycle
  EXPECT_FALSE(sail.manager().CheckCanCreate());
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 0) << "cost short while the settings are locked";
  // Feature 8 is unlocked directly, without meeting its captain-level condition. The cost is still
  // 10 bread short; only the tip changes, from 0 to 1.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(8);
  EXPECT_FALSE(sail.manager().CheckCanCreate());
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 1);

  // Back at bet 1 the 10 bread suffice again, which leaves the pending catch-up as the reason for
  // the refusal.
  sail.manager().OnBetChange(1);
  sail.manager().isOfflineReward = false;
  EXPECT_FALSE(sail.manager().CheckCanCreate());
  EXPECT_EQ(tv::UISailingWindow::BOX_TIPS_STATE, 0) << "production waits for the catch-up";
}

// Stage 5 has only a zero weight, so no row can be drawn. The cycle start has to advance all the
// same: otherwise the cycle would stay due and every later pass would try it and log it again.
TEST_F(SailingTest, AFailedDrawPaysNothingGivesNothingAndStillUsesTheCycle) {
  sail.Ready(5);
  sail.Give(kBread, 30);
  sail.PassAt(kNoon);
  log().Clear();
  sail.PassAt(kNoon + 600);
  EXPECT_EQ(sail.Held(kBread), 30);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 0);
  EXPECT_TRUE(sail.BoxEvents().empty());
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 600);
  ASSERT_EQ(world.ErrorLines().size(), 1u);
  EXPECT_EQ(world.ErrorLines()[0], "错误：生产宝箱失败_random = 0 | totalWeight=0 | stage=5");
}

TEST_F(SailingTest, ACycleOfZeroSecondsProducesNothingAndIsLoggedOnce) {
  sail.Ready(4);
  sail.Give(kBread, 100);
  for (int64_t second = kNoon; second < kNoon + 5; ++second) sail.PassAt(second);
  int32_t away = 0;
  // Cleared so that GetOfflineReward really evaluates the stage; with the flag set it would return
  // empty merely because the catch-up was already done.
  sail.manager().isOfflineReward = false;
  sail.PassAt(kNoon + 10000);
  EXPECT_TRUE(sail.manager().GetOfflineReward(away).empty());
  EXPECT_TRUE(sail.manager().QuickGetBox(0).empty());
  EXPECT_EQ(sail.Held(kBread), 100);
  EXPECT_TRUE(sail.BoxEvents().empty());
  // Five passes, a late pass, a catch-up and a quick collection all meet the same bad row, and
  // together they leave one line.
  ASSERT_EQ(world.ErrorLines().size(), 1u);
  EXPECT_NE(world.ErrorLines()[0].find("stage=4"), std::string::npos);
}

// ---------------------------------------------------------------- catch-up

TEST_F(SailingTest, TheCatchUpWorksOffWholeCyclesWithoutEventsAndSavesEachRecordOnce) {
  sail.Ready();
  sail.Give(kBread, 100);
  sail.manager().isOfflineReward = false;
  sail.manager().lastCreateBoxTime = kNoon - 1500;  // 2.5 cycles away
  // The versions are taken before the catch-up because two cycles change the bag and the record
  // several times, and each may be saved only once.
  const int64_t props = saves.Version(tv::EGameSaveType::DataCenter_Prop);
  const int64_t record = saves.Version(tv::EGameSaveType::Sailing);
  // The first cycle's draw, the next box's quality (the first box into an empty bag), the second cycle's.
  runtime().GetRandom().Force({0, 0, 1});
  int32_t away = 0;
  const SailingManager::BoxCounts boxes = sail.manager().GetOfflineReward(away);
  EXPECT_EQ(away, 1500);
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>(boxes.begin(), boxes.end())),
            (std::vector<std::pair<int32_t, int32_t>>{{6001, 5}, {6002, 5}}));
  // Two whole cycles fit into 1500 s: 2 x 10 bread leave 80 of 100, and the start moves 1200 s,
  // from noon - 1500 to noon - 300.
  EXPECT_EQ(sail.Held(kBread), 80);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon - 300) << "the half cycle is kept";
  EXPECT_TRUE(sail.BoxEvents().empty());
  EXPECT_EQ(saves.Version(tv::EGameSaveType::DataCenter_Prop), props + 1);
  EXPECT_EQ(saves.Version(tv::EGameSaveType::Sailing), record + 1)
      << "the first box into the empty bag draws the next box, whose save waits for the end";
  EXPECT_EQ(sail.manager().curBoxId, 6001);
  EXPECT_TRUE(sail.manager().GetOfflineReward(away).empty()) << "once per login or return";
}

TEST_F(SailingTest, TheCatchUpStopsAtTheFirstCycleItCannotPayAndLogsFailedDrawsOnce) {
  sail.Ready();
  sail.Give(kBread, 25);
  sail.manager().isOfflineReward = false;
  sail.manager().lastCreateBoxTime = kNoon - 6000;
  int32_t away = 0;
  int32_t boxes = 0;
  // Ten cycles are due but 25 bread pay for two, giving 10 boxes and leaving 5 bread. The start
  // stops at noon - 6000 + 1200, so unpaid cycles are not used up. The draws are not forced, so
  // the boxes are summed over both ids.
  for (const auto& [boxId, count] : sail.manager().GetOfflineReward(away)) boxes += count;
  EXPECT_EQ(boxes, 10);
  EXPECT_EQ(sail.Held(kBread), 5);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon - 4800);

  // A failed draw differs from an unpaid cycle: it does not stop the catch-up. All ten cycles are
  // used, the start reaches noon, and the bread stays at 5 + 100.
  sail.manager().SetMainStageConfig(sail.Stage(5), false);  // every draw fails
  sail.manager().isOfflineReward = false;
  sail.manager().lastCreateBoxTime = kNoon - 6000;
  log().Clear();
  sail.Give(kBread, 100);
  EXPECT_TRUE(sail.manager().GetOfflineReward(away).empty());
  EXPECT_EQ(sail.Held(kBread), 105) << "a failed draw deducts nothing";
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon);
  EXPECT_EQ(world.ErrorLines().size(), 1u) << "one line per catch-up, not one per cycle";
}

TEST_F(SailingTest, AReturnKeepsThePartCycleThroughThePausedPassesAndTheCatchUp) {
  sail.Ready();
  sail.Give(kBread, 100);
  sail.PassAt(kNoon);
  ASSERT_TRUE(sail.manager().isCanCreateBox);
  // Back from the background: passes run while the return's pop-up chain has not reached the catch-up.
  sail.manager().isOfflineReward = false;
  // These passes must leave isCanCreateBox true. If they cleared it, the next pass allowed to
  // produce would flip it back and restart the cycle at that moment, losing the time already
  // sailed.
  sail.PassAt(kNoon + 1000);
  sail.PassAt(kNoon + 1001);
  EXPECT_TRUE(sail.manager().isCanCreateBox) << "a pause, not a stop";
  int32_t away = 0;
  runtime().GetRandom().Force({0});
  // 1001 s are worked off as one cycle, which moves the start to noon + 600 and leaves 401 s
  // running.
  sail.manager().GetOfflineReward(away);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 600);
  sail.PassAt(kNoon + 1002);
  EXPECT_EQ(sail.manager().lastCreateBoxTime, kNoon + 600) << "the 402 s already sailed are not lost";
}

// ---------------------------------------------------------------- quick collection

TEST_F(SailingTest, AQuickCollectionChargesOneCyclePerCycleAndEndsAtTheFirstUnpaidOne) {
  sail.Ready();  // 5 boxes and 10 bread a cycle
  // At bet 3 a cycle would cost 30 bread, more than the 25 held, so getting any box at all shows
  // that the bet is not applied.
  sail.manager().OnBetChange(3);
  sail.Give(kBread, 25);
  // Five draws of 6001 (the first box also draws the next box's quality), then five of 6002.
  runtime().GetRandom().Force({0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
  const int64_t props = saves.Version(tv::EGameSaveType::DataCenter_Prop);
  EXPECT_EQ(sail.manager().QuickGetBox(10), (Rewards{{6001, 5}, {6002, 5}}));
  EXPECT_EQ(sail.Held(kBread), 5) << "two cycles at bet 1, whatever the bet";
  // Quick collection draws and reports each box on its own, whereas a production pass makes one
  // draw and one event for the whole cycle. The bag is still saved only once.
  EXPECT_EQ(sail.BoxEvents().size(), 10u);
  EXPECT_EQ(saves.Version(tv::EGameSaveType::DataCenter_Prop), props + 1);

  log().Clear();
  // The 5 bread left cannot pay the 10 of another cycle, so the request ends empty, with one error
  // line.
  EXPECT_EQ(sail.manager().QuickGetBox(10), Rewards{}) << "no box without its cycle paid";
  EXPECT_EQ(sail.Held(kBread), 5);
  EXPECT_TRUE(sail.BoxEvents().empty());
  EXPECT_EQ(world.ErrorLines().size(), 1u);
}

TEST_F(SailingTest, DayAllowancesSurviveARestartOnTheSameDayAndResetOnTheNextUtcDay) {
  sail.Ready();
  EXPECT_EQ(sail.manager().GetRemainingQuickGetBoxTimes(), 1);
  EXPECT_EQ(sail.manager().GetRemainingFreeQuickGetBoxTimes(), 0) << "free uses need the month card";
  sail.manager().todayQuickGetBoxCount = 1;
  sail.manager().lastQuickGetBoxTime = kNoon;
  tv::SailingSave::self.Save();
  // Wiping the field before Load proves that the used count comes back from the record. At noon +
  // 11 h it is still the same UTC day, and one second past midnight it is not.
  sail.manager().todayQuickGetBoxCount = 0;
  tv::SailingSave::self.Load();
  saves.SetServerTime(kNoon + 11 * 3600);
  EXPECT_EQ(sail.manager().GetRemainingQuickGetBoxTimes(), 0);
  saves.SetServerTime(kNoon + 12 * 3600 + 1);
  EXPECT_EQ(sail.manager().GetRemainingQuickGetBoxTimes(), 1);
  // Asking for the remaining uses is not a pure read: on a new day it resets the count and stamps
  // the current time.
  EXPECT_EQ(sail.manager().lastQuickGetBoxTime, kNoon + 12 * 3600 + 1);

  data.user().m_monthCardExpireTime = kNoon + 30 * 86400;
  EXPECT_EQ(sail.manager().GetRemainingFreeQuickGetBoxTimes(), 1);
  EXPECT_EQ(sail.manager().GetRemainQuickOpenBoxTimes(), 5);
}

// ---------------------------------------------------------------- choosing the next box

TEST_F(SailingTest, FirstBoxesOpenFirstAndEntriesNotHeldAreDropped) {
  sail.Ready();
  sail.Give(6002, 3);
  // The bag holds no 6001, so the first entry is discarded and the second answers. Using that
  // entry removes it too, which leaves the list empty.
  sail.manager().listFirstBox = {{6001, 2}, {6002, 1}};
  EXPECT_EQ(sail.manager().GetRandomBoxId_Open(), 6002);
  EXPECT_TRUE(sail.manager().listFirstBox.empty());
}

TEST_F(SailingTest, TwoBoxesOfOneQualityInARowForceAnotherQualityWhileOneIsHeld) {
  sail.Ready();
  sail.Give(6001, 5);
  runtime().GetRandom().Force({0});
  EXPECT_EQ(sail.manager().GetRandomBoxId_Open(), 6001);
  runtime().GetRandom().Force({0});
  EXPECT_EQ(sail.manager().GetRandomBoxId_Open(), 6001);
  runtime().GetRandom().Force({0});
  EXPECT_EQ(sail.manager().GetRandomBoxId_Open(), 6001) << "only quality 2 held: it goes on being chosen";
  // Until now the bag offered no second quality to switch to. One box of quality 3 is enough for
  // the rule to apply, and the two remembered qualities are cleared with the forced choice.
  sail.Give(6002, 1);
  runtime().GetRandom().Force({0});
  EXPECT_EQ(sail.manager().GetRandomBoxId_Open(), 6002) << "quality 3 is forced";
  EXPECT_EQ(sail.manager().arrOpenBoxQuality[0], 0);
  EXPECT_EQ(sail.manager().arrOpenBoxQuality[1], 0);
}

// ---------------------------------------------------------------- opening

TEST_F(SailingTest, OpeningSpendsTheBoxGrantsTheConvertedAwardCountsFiresAndPicksTheNext) {
  sail.Ready();
  sail.Give(6003, 1);
  sail.Give(6001, 1);
  // Set by hand, so that the crew box is opened whichever box the module drew when the bag was
  // filled.
  sail.manager().curBoxId = 6003;
  data.dataCenter->m_dataCenterRole->AddRole(10015, tv::PropSource::None);
  // Discards the creation events of the gifts, so that the later comparison sees only the opening.
  sail.BoxEvents();
  Rewards award;
  Rewards attach;
  int32_t quality = 0;
  ASSERT_TRUE(sail.manager().OpenBox(award, attach, quality));
  EXPECT_EQ(award, (Rewards{{20015, 1}})) << "an owned crew member becomes its fragment";
  EXPECT_EQ(sail.Held(20015), 1);
  EXPECT_EQ(sail.Held(6003), 0);
  EXPECT_EQ(quality, 4);
  EXPECT_EQ(sail.manager().GetOpenBoxCount(4), 1);
  // Argument 0 counts this opening although its quality is 4, so it is not limited to one quality.
  // GetOpenShopBoxCount counts by box id instead.
  EXPECT_EQ(sail.manager().GetOpenBoxCount(0), 1);
  EXPECT_EQ(sail.manager().GetOpenShopBoxCount(6003), 1);
  EXPECT_EQ(sail.BoxEvents(), (std::vector<std::string>{"Open(4,0,6003)"}));
  EXPECT_EQ(sail.manager().curBoxId, 6001);

  runtime().GetRandom().Force({0});  // gold 100
  ASSERT_TRUE(sail.manager().OpenBox(award, attach, quality));
  EXPECT_EQ(attach, (Rewards{{1, 10}}));
  // The drawn 100 and the attached 10 are both paid out, though they are returned in separate
  // lists.
  EXPECT_EQ(data.user().GetGold(), 110);
  EXPECT_EQ(quality, 2) << "the award-quality row of gold below 150";
  EXPECT_EQ(sail.manager().curBoxId, 0) << "the last box opened";
  sail.Give(6002, 1);
  EXPECT_EQ(sail.manager().curBoxId, 6002) << "the next box into the bag is next at once";
}

TEST_F(SailingTest, TheAwardQualityComesFromTheRowsTheCrewOfAFragmentOrTheItem) {
  sail.Ready();
  // Box 6002 has two rows of weight 50, so a draw of 60 passes the first and lands on the
  // fragment, while 0 takes the first row.
  struct Case {
    int32_t box;
    double draw;
    int32_t quality;
  };
  // 6002 second row: fragment 20015 takes crew 10015's quality, not its own item row's 1; 6002 first row:
  // item 10's quality; 6005: an item of quality 5 passes as it is.
  for (const Case c : {Case{6002, 60, 4}, Case{6002, 0, 3}, Case{6005, 0, 5}}) {
    runtime().GetRandom().Force({c.draw});
    Rewards award;
    Rewards attach;
    int32_t quality = 0;
    sail.manager().OpenOneBox(c.box, quality, award, attach, tv::EBoxOpenSource::ShopCrew);
    EXPECT_EQ(quality, c.quality) << c.box << " draw " << c.draw;
  }
  EXPECT_EQ(sail.Held(10), 0) << "drawing one box spends and grants nothing";
}

// Box 6004 is itself of quality 2, so the 1 in the result and in the event is the quality of the
// award, not of the box. The attached gold does not depend on the reward rows and is still
// returned.
TEST_F(SailingTest, ABoxWithoutRewardRowsGivesAnEmptyAwardOfQualityOneAndStillCounts) {
  sail.Ready();
  sail.BoxEvents();
  Rewards award;
  Rewards attach;
  int32_t quality = 0;
  sail.manager().OpenOneBox(6004, quality, award, attach, tv::EBoxOpenSource::Sailing);
  EXPECT_TRUE(award.empty());
  EXPECT_EQ(quality, 1);
  EXPECT_EQ(attach, (Rewards{{1, 10}}));
  EXPECT_EQ(sail.manager().GetOpenShopBoxCount(6004), 1);
  EXPECT_EQ(sail.BoxEvents(), (std::vector<std::string>{"Open(1,0,6004)"}));
  ASSERT_EQ(world.ErrorLines().size(), 1u);
  EXPECT_NE(world.ErrorLines()[0].find("6004"), std::string::npos);
}

TEST_F(SailingTest, ABoxThatCannotBeSpentIsLoggedClearedAndTheMirrorRebuilt) {
  sail.Ready();
  sail.Give(6001, 2);
  // The bag holds only 6001, so spending 6002 must fail even though the mirror claims four of
  // them. The rebuild from the bag brings the total from 2 + 4 back to 2.
  sail.manager().curBoxId = 6002;
  sail.manager().dicBoxProp[tv::EPropQualityType::Epic][6002] = 4;  // drift between the mirror and the bag
  Rewards award;
  Rewards attach;
  int32_t quality = 0;
  log().Clear();
  EXPECT_FALSE(sail.manager().OpenBox(award, attach, quality));
  EXPECT_EQ(world.ErrorLines().front(), "错误: 消耗道具错误，宝箱id6002");
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 2);
  EXPECT_EQ(sail.manager().curBoxId, 6001) << "the refresh draws a held box";

  // DecBoxDic changes the mirror, not the bag. The first call names a box the mirror does not
  // hold; the second takes 5 where 2 are stored, which logs both numbers and stops at 0.
  sail.manager().DecBoxDic(6003, 1);
  sail.manager().DecBoxDic(6001, 5);
  EXPECT_EQ(world.ErrorLines().back(), "错误：宝箱数量存储错误boxId 6001 | _boxNum5|存储数量2");
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 0) << "never below 0";
}

TEST_F(SailingTest, QuickOpeningOpensWhatIsHeldAndUsesTheAllowanceOnlyWhenSomethingOpened) {
  sail.Ready();
  int32_t opened = 0;
  EXPECT_FALSE(sail.manager().QuickOpenBox(3, opened).has_value());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(sail.manager().todayQuickOpenBoxCount, 0);

  sail.Give(6001, 2);
  runtime().GetRandom().Force({0, 0, 0, 0});
  const tv::IntRows result = sail.manager().QuickOpenBox(3, opened);
  EXPECT_EQ(opened, 2);
  // The allowance counts calls, not boxes: two boxes opened use one. Each gives 100 drawn and 10
  // attached gold, so the merged row is 2 x 110 = 220.
  EXPECT_EQ(sail.manager().todayQuickOpenBoxCount, 1);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (std::vector<tv::IntArray>{std::vector<int32_t>{1, 220}}))
      << "merged, attached gold too";
  EXPECT_EQ(data.user().GetGold(), 220);
  EXPECT_TRUE(sail.manager().logGroupList.empty()) << "quick openings add no log entry";
  EXPECT_EQ(sail.BoxEvents(), (std::vector<std::string>{"Open(2,2,6001)", "Open(2,2,6001)"}));
}

TEST_F(SailingTest, TheBackgroundOpeningLogsTheOpeningAndSwitchesItselfOffOnFailure) {
  sail.Ready();
  // Production starts switched off; the first successful background opening is what sets this
  // preference to 1.
  tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 0);
  sail.Give(6001, 1);
  sail.manager().OnAutoOpenBox();
  sail.PassAt(kNoon + 4);
  EXPECT_EQ(sail.Held(6001), 1) << "5 s after switching on";
  runtime().GetRandom().Force({0});
  sail.PassAt(kNoon + 5);
  EXPECT_EQ(sail.Held(6001), 0);
  EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::StartCreateBox), 1);
  EXPECT_EQ(sail.manager().haveNewLog, 1);
  ASSERT_EQ(sail.manager().logGroupList.size(), 1u);
  ASSERT_EQ(sail.manager().logGroupList[0].size(), 1u);
  // The entry lists only the drawn award; the 10 attached gold are not part of it.
  EXPECT_EQ(sail.manager().logGroupList[0][0].mOutputs, (Rewards{{1, 100}}));
  EXPECT_TRUE(sail.manager().logGroupList[0][0].isNew);
  EXPECT_EQ(sail.manager().logDateList, (std::vector<std::string>{"2026.03.10"}));

  // Another 5 s later the next opening is due, but the bag is empty, and that failure ends the
  // automatic mode.
  sail.PassAt(kNoon + 10);
  EXPECT_FALSE(sail.manager().isAutoSail) << "nothing left to open";
}

TEST_F(SailingTest, RewardsGroupByKindAndAddUpWithinAKind) {
  // The two entries of item 10 add up to 2 + 1 = 3. Id 45000 has no row in the fixture's item
  // table and still lands among the special items.
  const auto groups =
      SailingManager::HandleRewardType({{10015, 1}, {10, 2}, {20015, 3}, {1, 5}, {10, 1}, {45000, 1}});
  using tv::EBoxRewardType;
  EXPECT_EQ(groups.at(EBoxRewardType::NewRole).at(10015), 1);
  EXPECT_EQ(groups.at(EBoxRewardType::SpecialProp).at(10), 3);
  EXPECT_EQ(groups.at(EBoxRewardType::SpecialProp).at(20015), 3);
  EXPECT_EQ(groups.at(EBoxRewardType::SpecialProp).at(45000), 1);
  EXPECT_EQ(groups.at(EBoxRewardType::NormalProp).at(1), 5);
}

// ---------------------------------------------------------------- the log

TEST_F(SailingTest, TheLogKeepsAHundredEntriesDroppingTheOldestDayFirst) {
  // The loop index is stored as the amount, so an entry's amount tells its age: 0 is the oldest.
  const auto fill = [this](int32_t count) {
    for (int32_t i = 0; i < count; ++i) sail.manager().AddLog({{{1, i}}, false});
  };
  saves.SetServerTime(kNoon);
  fill(100);
  saves.SetServerTime(kNoon + 86400);
  fill(1);
  ASSERT_EQ(sail.manager().logDateList, (std::vector<std::string>{"2026.03.11", "2026.03.10"}));
  EXPECT_EQ(sail.manager().logGroupList[0].size(), 1u);
  // 100 + 1 entries exceed the limit by one, and the older day pays for it. Days are ordered
  // newest first, but entries within a day oldest first, so the entry removed is the front of the
  // last group.
  ASSERT_EQ(sail.manager().logGroupList[1].size(), 99u);
  EXPECT_EQ(sail.manager().logGroupList[1].front().mOutputs, (Rewards{{1, 1}})) << "the oldest entry went";

  // 99 + 1 + 1: the oldest day holds 99 of them, more than the excess of 1.
  fill(1);
  EXPECT_EQ(sail.manager().logGroupList[1].size(), 98u);

  // A day holding exactly the excess goes with its label.
  sail.manager().logDateList = {"2026.03.11", "a"};
  sail.manager().logGroupList = {std::vector<tv::SailingLog>(99), std::vector<tv::SailingLog>(1)};
  // Brings the total to 101 again. The excess of 1 equals the whole size of day "a", and its label
  // has to go with it because the two lists are matched by index.
  fill(1);
  EXPECT_EQ(sail.manager().logDateList, (std::vector<std::string>{"2026.03.11"}));
  EXPECT_EQ(sail.manager().logGroupList.size(), 1u);
}

}  // namespace
}  // namespace sailing_test
