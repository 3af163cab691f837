// The lobby's general red-dot checks: the profile answers for the month card and the seven-day
// check-in, the modules' questions for the other three.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "framework/FrameworkEntry.h"
#include "progression/BattlePassManager.h"
#include "progression/RedDotBattlePass.h"
#include "progression/RedDotMonthCard.h"
#include "progression/RedDotRegularTask.h"
#include "progression/RedDotSevenCheckIn.h"
#include "progression/RegisterTypes.h"
#include "progression/RegularTaskManager.h"
#include "sailing/RedDotQuickGetBox.h"
#include "sailing/RegisterTypes.h"
#include "sailing/SailingManager.h"
#include "tests/data/DataParts.h"

namespace {

// Each test gets its own fixture. The saves are added before the player data, and both exist
// before the constructor body runs, since members initialise in declaration order.
class RedDotChecksTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  // The tests create checks and look up modules by type, so both sets of types are registered
  // before a test body runs.
  RedDotChecksTest() {
    tv::progression::RegisterTypes();
    tv::sailing::RegisterTypes();
  }

  // A one-level season's pass at its reached, unclaimed level 1.
  std::shared_ptr<tv::DataBattlePass> ReachedPass() {
    // The season row and both reward rows share seasonId 1. Both tables must be loaded before the
    // pass is created, because Create is handed the season row found here.
    data.tables->battlePassSeasonList.LoadContent(
        "seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n1\t2026-01-01 00:00:00\t3650\t901\t1\n",
        runtime());
    data.tables->battlePassRewardList.LoadContent(
        "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n1\t1\t100\t0\t1,1\t1,1\n1\t999\t0\t0\t\t\n",
        runtime());
    return tv::DataBattlePass::Create(data.tables->battlePassSeasonList.GetBattlePassSeason(1));
  }
};

TEST_F(RedDotChecksTest, MonthCardAndCheckInCountAnEarlierUtcDay) {
  const int32_t now = data.Now();  // midday
  // The two stamps are only 120 seconds apart but lie on either side of UTC midnight. From
  // lastNight to midday is about twelve hours, so a check for a full elapsed day would miss it.
  const int32_t earlierToday = data_test::kDay + 60;
  const int32_t lastNight = data_test::kDay - 60;
  struct Case {
    int32_t lastClaim;
    int32_t checkinDays;
    int32_t monthCard;
    int32_t checkIn;
  };
  // A last claim of 0 stands for never claimed and counts. With lastNight, six check-in days still
  // leave one to take, while seven end the check-in and leave the month card at 1.
  for (const Case c : {Case{0, 0, 1, 1},
                       {lastNight, 6, 1, 1},
                       {earlierToday, 3, 0, 0},
                       {now, 0, 0, 0},
                       {lastNight, 7, 1, 0}}) {
    data.user().m_monthCardRewardGetTime = c.lastClaim;
    data.user().m_lastCheckinTime = c.lastClaim;
    data.user().m_checkinDays = c.checkinDays;
    EXPECT_EQ(tv::RedDotMonthCard::Create()->GetCount(), c.monthCard) << c.lastClaim;
    EXPECT_EQ(tv::RedDotSevenCheckIn::Create()->GetCount(), c.checkIn) << c.lastClaim << " " << c.checkinDays;
  }
}

TEST_F(RedDotChecksTest, TheOtherChecksAskTheirModules) {
  // These zeros are the baseline, so the ones expected further down can come only from the state
  // set up in between.
  EXPECT_EQ(tv::RedDotQuickGetBox::Create()->GetCount(), 0);
  EXPECT_EQ(tv::RedDotRegularTask::Create()->GetCount(), 0);
  EXPECT_EQ(tv::RedDotBattlePass::Create()->GetCount(), 0);

  // A month-card holder with today's free quick collection unused.
  data.user().m_monthCardExpireTime = tv::UtilTime::GetServerTime(runtime()) + 86400;
  tv::FrameworkEntry::GetModule<tv::SailingManager>()->lastFreeQuickGetBoxTime =
      tv::UtilTime::GetServerTime(runtime());
  // A daily centre whose only claimable reward is a reached point reward.
  auto daily = std::make_shared<tv::RegularTaskCenter>(1);
  auto pointRow = std::make_shared<tv::ConfigRegularTaskPoint>();
  pointRow->taskId = 301;
  pointRow->taskType = 1;
  // The centre gets exactly the row's 20 points, so the check must treat an equal score as
  // reached.
  pointRow->point = 20;
  daily->configRegularPointTasks.push_back(pointRow);
  daily->point = 20;
  // The module shares this centre with the test, which is why the later push into donePointTasks
  // changes the count without another insert.
  tv::FrameworkEntry::GetModule<tv::RegularTaskManager>()->dicTaskCenters.try_emplace(1, daily);
  tv::FrameworkEntry::GetModule<tv::BattlePassManager>()->dataBattlePass = ReachedPass();
  EXPECT_EQ(tv::RedDotQuickGetBox::Create()->GetCount(), 1);
  EXPECT_EQ(tv::RedDotRegularTask::Create()->GetCount(), 1);
  daily->donePointTasks.push_back(301);
  EXPECT_EQ(tv::RedDotRegularTask::Create()->GetCount(), 0) << "a claimed point reward no longer counts";
  EXPECT_EQ(tv::RedDotBattlePass::Create()->GetCount(), 1);
}

}  // namespace
