/*
 * Exercises the per-chapter counters and case lists of DataCenterCase, which of its operations
 * write to the save store, and how the record turns into JSON and back. Tests change record in
 * memory, watch writes through Saved and Stored, and may then load the stored text into a second
 * DataCenterCase. Many changes stay in memory until a saving call follows, so the order of calls
 * decides what the stored text holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenterCase.h"
#include "tests/data/DataParts.h"

namespace {

using tv::DataCenterCase;
using tv::EGameSaveType;

class DataCenterCaseTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  // Serves as a write counter: 0 before anything is stored, then one more for each write.
  int64_t Saved() { return saves.Version(EGameSaveType::DataCenter_Case); }
  std::string Stored() { return saves.Stored(EGameSaveType::DataCenter_Case); }

  DataCenterCase record;
};

TEST_F(DataCenterCaseTest, CountersGrowWithoutSavingAndOnlyTheNamedOperationsSave) {
  record.SetNextMainRequire(3, 5);
  record.SetNextMainRequire(3, 5);
  EXPECT_EQ(record.GetNextMainRequire(3), 10);
  record.AccumulateAdventureCount(3);
  record.AccumulateBranchAssureCount(3);
  record.AccumulateBranchAssureCount(3);
  record.AccumulateMainProgress(3);
  record.AccumulateGraduateProgress(3);
  record.AccumulateGraduateAssureCount(3);
  record.RecordTriggerCase(3, 301);
  record.RecordTriggerCase(3, 302);
  // Repeating 301 leaves the list as it is, so it holds each case once, in order of first trigger.
  record.RecordTriggerCase(3, 301);
  EXPECT_EQ(record.GetAdventureCount(3), 1);
  EXPECT_EQ(record.GetBranchAssureCount(3), 2);
  EXPECT_EQ(record.GetMainProgress(3), 1);
  EXPECT_EQ(record.GetGraduateProgress(3), 1);
  EXPECT_EQ(record.GetGraduateAssureCount(3), 1);
  EXPECT_EQ(record.mChapterTriggerCase.at(3), (std::vector<int32_t>{301, 302}));
  EXPECT_TRUE(record.GetIsTriggered(3, 302));
  EXPECT_FALSE(record.GetIsTriggered(4, 302));
  EXPECT_EQ(record.GetAdventureCount(4), 0);
  record.ClearGraduateAssureCount(3);
  EXPECT_EQ(record.GetGraduateAssureCount(3), 0);
  EXPECT_FALSE(record.RemoveMainBattleFailCase(3, 301)) << "no entry";
  EXPECT_EQ(Saved(), 0) << "counting, the graduate clear and a failed removal never save";

  record.ClearBranchAssureCount(9);
  EXPECT_EQ(Saved(), 1) << "saves also for a chapter without an entry";
  record.ClearBranchAssureCount(3);
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(record.GetBranchAssureCount(3), 0);

  // Each add saves, taking the count from 2 to 4, and the second replaces the first: a chapter
  // remembers a single failed case, so removal succeeds for 306 and not for 305.
  record.AddMainBattleFailCase(3, 305);
  record.AddMainBattleFailCase(3, 306);
  EXPECT_EQ(Saved(), 4);
  EXPECT_EQ(record.GetMainBattleFailCaseId(3), 306);
  EXPECT_FALSE(record.RemoveMainBattleFailCase(3, 305)) << "another case stays";
  EXPECT_TRUE(record.RemoveMainBattleFailCase(3, 306));
  EXPECT_EQ(record.GetMainBattleFailCaseId(3), 0);
  // Even a successful removal leaves the count at 4; it reaches the store only with a later save.
  EXPECT_EQ(Saved(), 4);
}

TEST_F(DataCenterCaseTest, SavedTextLeavesOutZerosAndEmptiesAndReadsBack) {
  record.AccumulateAdventureCount(3);
  record.AccumulateBranchAssureCount(3);
  record.ClearBranchAssureCount(3);
  record.mSailingAssureCount = 4;
  record.mSailingCaseCount.insert_or_assign(2, 6);
  record.mChapterTriggerCaseCount.insert_or_assign(3, 2);
  record.mCaseTriggerCount.insert_or_assign(301, 1);
  record.mCaseComplete.insert(301);
  record.RecordTriggerCase(3, 301);
  // Indexing creates an empty list for chapter 4, which must not appear in the text.
  record.mChapterTriggerCase[4];
  record.mAdventureTriggerCaseCount = 7;
  record.mCurCaseId = 305;
  // This call saves, so it has to come last; fields set directly on the record do not write
  // themselves.
  record.AddMainBattleFailCase(3, 305);
  EXPECT_EQ(
      Stored(),
      R"({"adventureCount":{"3":1},"sailingAssureCount":4,"sailingCaseCount":{"2":6},)"
      R"("chapterTriggerCaseCount":{"3":2},"caseTriggerCount":{"301":1},"caseComplete":[301],)"
      R"("chapterTriggerCase":{"3":[301]},"adventureTriggerCaseCount":7,"mainBattleFailCaseId":{"3":305},)"
      R"("curCaseId":305})")
      << "a cleared pity counter and an empty case list vanish";

  DataCenterCase loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), Stored());
  EXPECT_EQ(loaded.GetBranchAssureCount(3), 0);
  EXPECT_EQ(loaded.GetAdventureTriggerCount(3), 2);
  EXPECT_TRUE(loaded.GetIsTriggered(3, 301));
  EXPECT_EQ(loaded.GetMainBattleFailCaseId(3), 305);
  EXPECT_EQ(world.Errors(), 0u);
}

TEST_F(DataCenterCaseTest, AnAllZeroRecordStoresNothing) {
  record.mAdventureCount.insert_or_assign(3, 0);
  // A negative count is dropped just like a zero.
  record.mCaseTriggerCount.insert_or_assign(301, -2);
  record.mChapterTriggerCase[3];
  record.Save();
  EXPECT_EQ(Saved(), 0);
  EXPECT_EQ(Stored(), "");

  DataCenterCase loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), "{}");
  EXPECT_EQ(loaded.GetAdventureCount(3), 0);
}

TEST_F(DataCenterCaseTest, ARecordClearedAfterItWasStoredStoresTheEmptyObject) {
  record.AccumulateBranchAssureCount(3);
  record.Save();
  ASSERT_EQ(Stored(), R"({"branchAssureCount":{"3":1}})");
  record.ClearBranchAssureCount(3);
  // Here the empty record must be written, unlike in a store that never held one: skipping the
  // write would leave the counter of 1 to be loaded again.
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(Stored(), "{}");

  DataCenterCase loaded;
  loaded.Load();
  EXPECT_EQ(loaded.GetBranchAssureCount(3), 0) << "the old counter must not come back";
  EXPECT_EQ(world.Errors(), 0u);
}

TEST_F(DataCenterCaseTest, UnreadableTextsLogOnceAndLeaveTheRecordAlone) {
  // A member name or element that is no decimal integer makes the whole text unreadable, as does JSON
  // that is no object.
  for (const char* text :
       {R"({"adventureCount":{"3":2},"mainProgress":{"x":1}})", R"({"caseComplete":["a"]})",
        R"({"chapterTriggerCase":{"3":{"a":1}}})", "not json", "[]", "7", "null"}) {
    SCOPED_TRACE(text);
    DataCenterCase loaded;
    // Chapter 9 is set beforehand to show that a failed load changes nothing. The first text also
    // has a valid adventureCount before its bad member, and even that must not be applied.
    loaded.AccumulateAdventureCount(9);
    saves.Store(EGameSaveType::DataCenter_Case, text);
    // Cleared in each round, so the single error counted below belongs to this Load.
    log().Clear();
    loaded.Load();
    EXPECT_EQ(loaded.ToJson(), R"({"adventureCount":{"9":1}})");
    ASSERT_EQ(world.Errors(), 1u);
    EXPECT_TRUE(
        log().Texts(engine::LogLevel::Error)[0].starts_with("存档数据无法解析，key=DataCenter_Case，"))
        << log().Texts(engine::LogLevel::Error)[0];
  }
}

TEST_F(DataCenterCaseTest, AnIntegerThatIsNoNumberKeepsItsFieldAndTheRestLoads) {
  // A nonzero start tells a kept field from one reset to 0. Unlike a bad map member, a bad plain
  // integer costs just that field, with one error.
  record.mCurCaseId = 5;
  saves.Store(EGameSaveType::DataCenter_Case, R"({"adventureCount":{"3":2},"curCaseId":"abc"})");
  log().Clear();
  record.Load();
  EXPECT_EQ(record.GetAdventureCount(3), 2);
  EXPECT_EQ(record.mCurCaseId, 5);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"FromJson Parse int failed"});
}

}  // namespace
