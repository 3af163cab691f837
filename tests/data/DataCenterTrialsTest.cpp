/*
 * Checks how a trial record keeps stage results, the star total and the daily challenge count, and
 * how it writes and reads itself as text. The tests act on a record built by the fixture, while
 * the saves, server clock and world parameters come from the shared test world. The save version
 * serves as a count of writes, showing which calls save and which only change memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/TrialsManager.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterTrials.h"
#include "framework/FrameworkEntry.h"
#include "tests/data/DataParts.h"

namespace {

using data_test::kDay;
using tv::DataCenterTrials;
using tv::EGameSaveType;
using Ids = std::vector<int32_t>;

constexpr int32_t kHour = 3600;
constexpr int32_t kDayLength = 86400;

class DataCenterTrialsTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  int64_t Saved() { return saves.Version(EGameSaveType::DataCenter_Trials); }
  std::string Stored() { return saves.Stored(EGameSaveType::DataCenter_Trials); }

  DataCenterTrials record;
};

TEST_F(DataCenterTrialsTest, CompleteAppendsBeyondTheListAndReplacesInside) {
  EXPECT_EQ(record.GetCurProgressIndex(), 0);
  record.Complete(0, {1, 2});
  record.Complete(1, {1});
  EXPECT_EQ(record.GetCurProgressIndex(), 2);
  record.Complete(2, {1, 2, 3});
  ASSERT_EQ(record.mStarList.size(), 3u);
  EXPECT_EQ(record.mStarList[2], (Ids{1, 2, 3}));
  // Replaying a stage swaps its whole list: {1, 2} becomes {3}, so id 1 no longer satisfies stage
  // 0 below, and mCompleteIndex stays at 2 instead of dropping back to 0.
  record.Complete(0, {3});
  EXPECT_EQ(record.mStarList[0], Ids{3});
  EXPECT_EQ(record.mCompleteIndex, 2);
  EXPECT_TRUE(record.GetIsComplete(2));
  EXPECT_FALSE(record.GetIsComplete(3));
  EXPECT_EQ(record.GetStar(2), 3);
  EXPECT_EQ(record.GetStar(3), 0);
  EXPECT_EQ(record.GetStar(-1), 0);
  EXPECT_TRUE(record.HistorySatisfyCondition(0, 3));
  EXPECT_FALSE(record.HistorySatisfyCondition(0, 1));
  EXPECT_FALSE(record.HistorySatisfyCondition(7, 1));
  record.Complete(-1, {9});
  EXPECT_EQ(record.mStarList.size(), 3u) << "a negative index stores nothing";
  EXPECT_FALSE(record.GetIsReceivedStarReward(0));
  record.mStarRewardReceivedIndex = 1;
  EXPECT_TRUE(record.GetIsReceivedStarReward(1));
  EXPECT_EQ(Saved(), 0);
}

TEST_F(DataCenterTrialsTest, AStageCompletedBeyondAShortStoredListKeepsItsIdsAtItsOwnIndex) {
  // An older or edited save: stage 2 won, its list missing.
  saves.Store(EGameSaveType::DataCenter_Trials,
              R"({"TotalStar":3,"mCompleteIndex":2,"mStarList":[[1,2],[1]]})");
  record.Load();
  // The stored list has two entries, so index 2 has to be filled with an empty list before stage 3
  // goes in; a plain append would put {1, 4} at index 2.
  record.Complete(3, {1, 4});
  EXPECT_EQ(record.mStarList, (std::vector<Ids>{{1, 2}, {1}, {}, {1, 4}}));
  EXPECT_EQ(record.mCompleteIndex, 3);
  EXPECT_EQ(record.GetStar(2), 0);
  EXPECT_EQ(record.GetStar(3), 2);
  EXPECT_FALSE(record.HistorySatisfyCondition(2, 4));
  EXPECT_TRUE(record.HistorySatisfyCondition(3, 4));
  record.Complete(2, {1});
  EXPECT_EQ(record.mStarList, (std::vector<Ids>{{1, 2}, {1}, {1}, {1, 4}}));
  record.Save();
  EXPECT_NE(Stored().find(R"("mStarList":[[1,2],[1],[1],[1,4]])"), std::string::npos) << Stored();
}

TEST_F(DataCenterTrialsTest, TheWholeRecordIsSavedWithTotalStarFirstAndItsSixFieldsLoad) {
  record.AddStar(4);
  record.SetTotalStar(record.TotalStar() + 1);
  record.Complete(0, {1, 2});
  record.UpdateChallengedTimes();
  EXPECT_EQ(Saved(), 0) << "the trial module saves after judging the stars";
  record.Save();
  EXPECT_EQ(Stored(),
            R"({"TotalStar":5,"mCompleteIndex":0,"mStarList":[[1,2]],"mStarRewardReceivedIndex":-1,)"
            R"("mChallengeTimes":1,"mLastUpdateNumTime":)" +
                std::to_string(data.Now()) + "}");

  DataCenterTrials loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), record.ToJson());

  // Members absent from the text take a new record's values.
  saves.Store(EGameSaveType::DataCenter_Trials, R"({"TotalStar":9})");
  // The record still holds stage 0 from the previous load, so -1 and an empty list show that
  // absent members are reset, not left alone.
  loaded.Load();
  EXPECT_EQ(loaded.TotalStar(), 9);
  EXPECT_EQ(loaded.mCompleteIndex, -1);
  EXPECT_TRUE(loaded.mStarList.empty());

  // Loading is all or nothing: the valid mCompleteIndex of 4 is dropped along with the bad
  // TotalStar, so both keep their earlier values.
  saves.Store(EGameSaveType::DataCenter_Trials, R"({"TotalStar":"many","mCompleteIndex":4})");
  log().Clear();
  loaded.Load();
  EXPECT_EQ(loaded.TotalStar(), 9) << "a wrong type changes nothing";
  EXPECT_EQ(loaded.mCompleteIndex, -1);
  EXPECT_EQ(world.Errors(), 1u);
}

TEST_F(DataCenterTrialsTest, TheDailyCountResetsLazilyAndSaves) {
  progress.WorldParams({"trials_times_reset\t0"});
  tv::FrameworkEntry::GetModule<tv::TrialsManager>()->mDailyLimit = 3;
  saves.SetServerTime(kDay + 15 * kHour);
  record.UpdateChallengedTimes();
  record.UpdateChallengedTimes();
  EXPECT_EQ(record.GetRemainChallengeTimes(), 1);
  // This is the reset moment itself, and the count of 2 still stands; the clock has to be past it,
  // here by one second.
  saves.SetServerTime(kDay + kDayLength);
  EXPECT_EQ(record.GetChallengedTimes(), 2);
  EXPECT_EQ(Saved(), 0);
  saves.SetServerTime(kDay + kDayLength + 1);
  // The getter does the reset: the count returns to 0, the stamp moves to now and the record is
  // saved, leaving 3 - 0 = 3.
  EXPECT_EQ(record.GetRemainChallengeTimes(), 3);
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(record.mLastUpdateNumTime, data.Now());

  DataCenterTrials untouched;
  saves.SetServerTime(kDay + 90 * kDayLength);
  EXPECT_EQ(untouched.GetChallengedTimes(), 0);
  EXPECT_EQ(Saved(), 1) << "a record never changed is never reset";
}

TEST_F(DataCenterTrialsTest, TrialsKeepTheResetMomentWhileItLiesAheadWhereDungeonsRecomputeIt) {
  progress.WorldParams({"trials_times_reset\t0", "dungeon_times_reset\t0"});
  tv::DataCenterDungeon dungeon;
  EXPECT_EQ(record.GetResetTime(), kDay + kDayLength);
  EXPECT_EQ(dungeon.GetResetTime(), kDay + kDayLength);
  // The trial record has already computed midnight and holds it until it is reached, 12 hours from
  // noon; the dungeon record adds the new 5 hours at once.
  progress.WorldParams({"trials_times_reset\t5", "dungeon_times_reset\t5"});
  EXPECT_EQ(record.GetResetTime(), kDay + kDayLength);
  EXPECT_EQ(record.GetRemainResetTime(), 12 * kHour);
  EXPECT_EQ(dungeon.GetResetTime(), kDay + kDayLength + 5 * kHour);
  saves.SetServerTime(kDay + kDayLength);
  EXPECT_EQ(record.GetResetTime(), kDay + kDayLength + 5 * kHour) << "passed: computed again";
}

}  // namespace
