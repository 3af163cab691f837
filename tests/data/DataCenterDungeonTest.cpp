/*
 * Checks how DataCenterDungeon counts challenges, remembers completed dungeons and clears the
 * counts once a day at a configured hour. The tests move the server time and then read the counts,
 * because the read itself performs the reset and saves it. Completions are not saved on their own;
 * they reach storage with the next save of the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataCenterDungeon.h"
#include "tests/data/DataParts.h"

namespace {

using data_test::kDay;
using tv::DataCenterDungeon;
using tv::EGameSaveType;

constexpr int32_t kHour = 3600;
constexpr int32_t kDayLength = 86400;

class DataCenterDungeonTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  // The version starts at 0 and rises by one with each save, so it serves as a save counter.
  int64_t Saved() { return saves.Version(EGameSaveType::DataCenter_Dungeon); }
  std::string Stored() { return saves.Stored(EGameSaveType::DataCenter_Dungeon); }

  DataCenterDungeon record;
};

TEST_F(DataCenterDungeonTest, ChallengesSaveCompletionsDoNotAndTheTextReadsBack) {
  record.CompleteDungeon(20001);
  EXPECT_TRUE(record.GetIsComplete(20001));
  EXPECT_EQ(Saved(), 0) << "the next challenge count saves it";
  // The first count saves the record together with the completion that was still waiting.
  record.UpdateChallengeTimes(2);
  record.UpdateChallengeTimes(2);
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(record.GetChallengedTimes(2), 2);
  EXPECT_EQ(record.GetChallengedTimes(3), 0);
  EXPECT_EQ(record.GetLastUpdateTime(), data.Now());
  EXPECT_EQ(Stored(), R"({"completeIds":[20001],"challengedTimes":{"2":2},"lastUpdateNumTime":)" +
                          std::to_string(data.Now()) + "}");

  DataCenterDungeon loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), Stored());

  // Clearing by hand saves at once, which makes it the third save.
  record.ResetChallengeTimes();
  EXPECT_EQ(Saved(), 3);
  EXPECT_EQ(record.GetChallengedTimes(2), 0);
}

TEST_F(DataCenterDungeonTest, MaxLevelIsTheHighestWonIdOfTheType) {
  // Ids of a type start at the type times 10000, and that base is returned when nothing of the
  // type is won: 20000 for type 2.
  EXPECT_EQ(record.GetMaxLevelByType(2), 20000);
  // 30002 is the highest id overall but belongs to type 3, so it must not raise the answer for
  // type 2.
  for (const int32_t id : {10003, 20001, 20004, 30002}) record.CompleteDungeon(id);
  EXPECT_EQ(record.GetMaxLevelByType(2), 20004);
  EXPECT_EQ(record.GetMaxLevelByType(1), 10003);
  EXPECT_EQ(record.GetMaxLevelByType(4), 40000);
}

// Day D is 2026-03-10; the reset hour is "dungeon_times_reset".
struct ResetCase {
  const char* name;
  int32_t resetHour;
  int32_t challengeAt;  // seconds after 00:00 UTC of day D
  // The reset moment itself, which still belongs to the old period.
  int32_t stillCountedAt;
  // One second after the reset moment, the first time at which the counts are gone.
  int32_t clearedAt;
};

class DungeonDailyResetTest : public DataCenterDungeonTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(DungeonDailyResetTest, CountsClearOnceTheResetMomentHasPassed) {
  const ResetCase& c = GetParam();
  progress.WorldParams({"dungeon_times_reset\t" + std::to_string(c.resetHour)});
  saves.SetServerTime(kDay + c.challengeAt);
  record.UpdateChallengeTimes(1);
  const int64_t savedAfterChallenge = Saved();

  saves.SetServerTime(kDay + c.stillCountedAt);
  // Reading at the exact reset moment neither clears nor saves.
  EXPECT_EQ(record.GetChallengedTimes(1), 1);
  EXPECT_EQ(Saved(), savedAfterChallenge);

  saves.SetServerTime(kDay + c.clearedAt);
  EXPECT_EQ(record.GetChallengedTimes(1), 0);
  EXPECT_EQ(Saved(), savedAfterChallenge + 1) << "the cleared counts are saved";
  // The reset also moves the update time to now, otherwise the next read would clear and save
  // again. Empty counts are left out of the text.
  EXPECT_EQ(Stored(), R"({"lastUpdateNumTime":)" + std::to_string(data.Now()) + "}");
}

// With hour 5, a challenge at 04:00 is cleared the same day, while one at 06:00 lasts until 05:00
// of the next day, 86400 + 18000 seconds after the start of day D.
INSTANTIATE_TEST_SUITE_P(
    Hours, DungeonDailyResetTest,
    testing::Values(ResetCase{"MidnightWinAt1500", 0, 15 * kHour, kDayLength, kDayLength + 1},
                    ResetCase{"Hour5ChallengeAt0400", 5, 4 * kHour, 5 * kHour, 5 * kHour + 1},
                    ResetCase{"Hour5ChallengeAt0600", 5, 6 * kHour, kDayLength + 5 * kHour,
                              kDayLength + 5 * kHour + 1}),
    [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(DataCenterDungeonTest, TheDevicesDateDoesNotMoveTheReset) {
  progress.WorldParams({"dungeon_times_reset\t0"});
  saves.SetServerTime(kDay + 15 * kHour);
  record.UpdateChallengeTimes(1);
  // The device believes it is still the previous day.
  world.utc().SetUnixSeconds(kDay - 20 * kHour);
  // One second past the next midnight by server time. The counts clear although the device clock
  // lags behind, so the reset follows the server.
  saves.SetServerTime(kDay + kDayLength + 1);
  EXPECT_EQ(record.GetChallengedTimes(1), 0);
}

TEST_F(DataCenterDungeonTest, ARecordNeverChangedIsNeverResetAndTheResetMomentIsRecomputed) {
  // No challenge has set an update time, so even 40 days later there is nothing to reset and no
  // save.
  saves.SetServerTime(kDay + 40 * kDayLength);
  EXPECT_EQ(record.GetChallengedTimes(1), 0);
  EXPECT_EQ(Saved(), 0);

  progress.WorldParams({"dungeon_times_reset\t5"});
  saves.SetServerTime(kDay + 12 * kHour);
  // At 12:00 the 05:00 reset of today is over, so the next one is tomorrow, 24 - 7 = 17 hours
  // away.
  EXPECT_EQ(record.GetResetTime(), kDay + kDayLength + 5 * kHour);
  EXPECT_EQ(record.GetRemainResetTime(), kDayLength - 7 * kHour);
  // A changed hour takes effect on the next call: 13:00 is still ahead today.
  progress.WorldParams({"dungeon_times_reset\t13"});
  EXPECT_EQ(record.GetResetTime(), kDay + 13 * kHour);
  progress.WorldParams({});
  EXPECT_EQ(record.GetResetTime(), kDay + kDayLength) << "absent: hour 0";
}

TEST_F(DataCenterDungeonTest, UnreadableTextsLogOnceAndLeaveTheRecordAlone) {
  record.CompleteDungeon(10001);
  for (const char* text :
       {R"({"completeIds":[20001],"challengedTimes":{"two":1}})", R"({"completeIds":{"1":2}})"}) {
    SCOPED_TRACE(text);
    saves.Store(EGameSaveType::DataCenter_Dungeon, text);
    log().Clear();
    record.Load();
    EXPECT_EQ(record.ToJson(), R"({"completeIds":[10001]})");
    EXPECT_EQ(world.Errors(), 1u);
  }
  // A bad update time is milder than a bad key or list: the field is skipped with one error and
  // the completed ids are still loaded.
  saves.Store(EGameSaveType::DataCenter_Dungeon, R"({"completeIds":[20001],"lastUpdateNumTime":true})");
  log().Clear();
  record.Load();
  EXPECT_EQ(record.ToJson(), R"({"completeIds":[20001]})");
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"FromJson Parse int failed"});
}

}  // namespace
