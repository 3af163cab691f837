/*
 * Checks how a case id is chosen, from the configured text up to a full draw. The libraries parse
 * rows separated by semicolons and pick an id from a roll, which the tests fix with Force. A set's
 * draw asks the main line first, and when that gives nothing the branch draw answers, either on
 * its ordinary path or on its assure path. Progress, counters and completed cases live in the
 * record, keyed by chapter where they are counts, so tests steer a draw by writing to the record
 * before it.
 */
#include <gtest/gtest.h>

#include "adventure/GameCaseSet.h"
#include "tests/adventure/GameCaseFixture.h"

namespace adventure_test {
namespace {

using engine::LogLevel;

class GameCaseSetTest : public GameCaseTest {
 protected:
  // The runtime's generator is the one the draws roll with. Values given to Force are used up in
  // order by the rolls that follow.
  engine::Random& random() { return runtime().GetRandom(); }
  tv::GameCaseSet& Set(int32_t setId) { return *cases.manager->GetCaseSet(setId); }
  // The rudder draw's case id (0 when none), with the case left current.
  int32_t Rudder(int32_t setId, int32_t chapterId) {
    // The draw must be given both values to write to; they are dropped here, and the id is read
    // back from the machine.
    int32_t icon = 0;
    int32_t quality = 0;
    cases.manager->SpawnCase(setId, chapterId, icon, quality);
    return cases.manager->GetMachineCaseId();
  }
  // Ends the machine's current case as the record sees it, without running it.
  void Forget() {
    // Both places must be emptied, because a case that is still current makes the next rudder draw
    // give nothing. Progress and completion are left as they were.
    cases.manager->CaseFsm()->RemoveData(tv::GameCaseManager::kCurrentCaseId);
    cases.record().mCurCaseId = 0;
  }
};

TEST_F(GameCaseSetTest, LibrariesKeepWhatTheyCanRead) {
  // "102" has no weight and the third entry is empty, so each of the two is logged and skipped,
  // and 101 and 103 remain.
  const tv::GameCaseSetWeightsLibrary weights(7, "101,3;102;;103,2");
  ASSERT_EQ(weights.mRandoms.size(), 2u);
  EXPECT_EQ(log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "事件库配置格式错误 问题:[有数据列长度不足] 事件集id:7"));
  EXPECT_TRUE(weights.Contains(103));
  // Empty text is logged too, and the library then answers each draw with 0.
  const tv::GameCaseSetWeightsLibrary empty(8, "");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "事件库配置格式错误 事件集id:8"));
  EXPECT_EQ(empty.RandomCaseId(), 0);

  // Unlike the weighted library, this one keeps a place for unreadable entries: "x" becomes id 0
  // and 5 stays at index 3.
  const tv::GameCaseSetRandomLibrary uniform(7, "201;x;;5");
  ASSERT_EQ(uniform.mRandoms.size(), 4u);
  EXPECT_EQ(uniform.mRandoms[1].mCaseId, 0);
  EXPECT_EQ(uniform.mRandoms[3].mCaseId, 5);
  EXPECT_EQ(tv::GameCaseSetRandomLibrary(7, "").RandomCaseId(), 0);

  // The empty entry is skipped and the rest are numbered without a gap, so 12 gets index 1. A
  // missing count reads as 0, and the extra value 9 does not disturb the count 5.
  const tv::GameCaseSetMainLibrary main(7, "11;;12,5,9");
  ASSERT_EQ(main.mMains.size(), 2u);
  EXPECT_EQ(main.mMains[0].mAdventureCountCondition, 0);
  EXPECT_EQ(main.mMains[1].mIndex, 1);
  EXPECT_EQ(main.mMains[1].mAdventureCountCondition, 5);
}

TEST_F(GameCaseSetTest, WeightedAndUniformDrawsFollowTheRoll) {
  // With weights 1 and 1, roll 0 falls to 101 and roll 1 to 102.
  const tv::GameCaseSetWeightsLibrary even(1, "101,1;102,1");
  random().Force({0, 1});
  EXPECT_EQ(even.RandomCaseId(), 101);
  EXPECT_EQ(even.RandomCaseId(), 102);
  // A weight of 0 keeps 102 in the list but out of reach, checked with twenty free rolls. When the
  // weights add up to 0 the draw gives 0.
  const tv::GameCaseSetWeightsLibrary skewed(1, "101,3;102,0");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(skewed.RandomCaseId(), 101);
  EXPECT_EQ(tv::GameCaseSetWeightsLibrary(1, "101,0").RandomCaseId(), 0);

  const tv::GameCaseSetRandomLibrary uniform(1, "201;202");
  // Here the roll is the index itself: 1 picks 202 and 0 picks 201.
  random().Force({1, 0});
  EXPECT_EQ(uniform.RandomCaseId(), 202);
  EXPECT_EQ(uniform.RandomCaseId(), 201);
  EXPECT_EQ(tv::GameCaseSetRandomLibrary(1, "301").RandomCaseId(), 301);
}

TEST_F(GameCaseSetTest, NextRequirementRoundsTheFactorBeforeADoubleProduct) {
  struct Row {
    double factor;
    int32_t count;
    int32_t rise;
  };
  // 1.14 × 50 is 56.999… in double (a float product gives 57); 1.299 rounds to 1.3.
  const Row rows[] = {{1.14, 50, 56}, {0.8, 5, 4}, {1.0, 5, 5}, {1.3, 5, 6}, {1.299, 5, 6}, {0.804, 100, 80}};
  for (const Row& row : rows) {
    // The argument 1 selects the second entry, so the count that gets multiplied is the one behind
    // 12. The first entry needs no draws at all.
    const tv::GameCaseSetMainLibrary main(1, "11,0;12," + std::to_string(row.count));
    random().Force({row.factor});
    EXPECT_EQ(main.GetNextRequire(1), row.rise) << row.factor << " x " << row.count;
  }
  // A library with one entry has no index 1, and the requirement is then 0.
  EXPECT_EQ(tv::GameCaseSetMainLibrary(1, "11,0").GetNextRequire(1), 0);
  // No forced roll is left over, so the factors above were really used.
  EXPECT_EQ(random().ForcedCount(), 0u);
}

// Follows the main line of set 1 from case 11 to case 12 and past its end. The forced 1.0 is the
// factor for the next requirement, 5 × 1.0 = 5 draws.
TEST_F(GameCaseSetTest, MainLineAdvancesAfterCountedDraws) {
  random().Force({1.0});
  EXPECT_EQ(Rudder(1, 1), 11);  // due at once (count 0)
  EXPECT_EQ(cases.record().GetMainProgress(1), 1);
  EXPECT_EQ(cases.record().GetNextMainRequire(1), 5);
  EXPECT_EQ(cases.record().GetAdventureCount(1), 1);
  EXPECT_EQ(cases.record().mCurCaseId, 11);
  EXPECT_TRUE(cases.Case(11).mFirstTrigger);
  Forget();
  // While case 11 is open, ordinary draws are not counted.
  random().Force({0});
  EXPECT_EQ(Rudder(1, 1), 101);
  EXPECT_EQ(cases.record().GetAdventureCount(1), 1);
  Forget();
  // With case 11 completed, draws count again: 1 from the first draw plus 4 from the loop makes 5,
  // which is the requirement for case 12.
  cases.record().mCaseComplete.insert(11);
  for (int i = 0; i < 4; ++i) {
    random().Force({0});
    Rudder(1, 1);
    Forget();
    // Clearing the assure counter in each round keeps these draws on the ordinary path.
    cases.record().mBranchAssureCount.clear();
  }
  EXPECT_EQ(cases.record().GetAdventureCount(1), 5);
  EXPECT_EQ(Rudder(1, 1), 12);
  EXPECT_EQ(cases.record().GetMainProgress(1), 2);
  Forget();
  // Past the main line: logged, the branch draw answers.
  random().Force({3});
  EXPECT_EQ(Rudder(1, 1), 102);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[游戏事件] 事件集id:1 主线事件库数量:2 <= 章节主线进度:2"));
}

// Case 11 is due from the start but asks for case 2001 to be completed. Until then an ordinary
// case is drawn and the main progress stays 0, so case 11 keeps its place and comes as soon as the
// condition holds.
TEST_F(GameCaseSetTest, DueMainCaseThatCannotTriggerWaits) {
  // clang-format off
  cases.FillCases({
      {{"id", 11}, {"name", "Main1"}, {"type", 1}, {"triggerCondition", "1,2001"}, {"rudderIconType", 1},
       {"quality", 2}, {"completeCondition", 0}},
      {{"id", 101}, {"name", "Ord1"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}},
      {{"id", 102}, {"name", "Ord2"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}},
      {{"id", 2001}, {"name", "B"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
  });
  // clang-format on
  cases.manager->mCases.clear();
  // The cases already built were dropped after the table changed; otherwise case 11 could still
  // carry its old condition.
  random().Force({0});
  EXPECT_EQ(Rudder(1, 1), 101);
  EXPECT_EQ(cases.record().GetMainProgress(1), 0);
  Forget();
  cases.record().mCaseComplete.insert(2001);
  EXPECT_EQ(Rudder(1, 1), 11);
}

TEST_F(GameCaseSetTest, AssurePathAfterTheValueAndItsFallback) {
  // Progress 2 equals the two main cases of set 1, and counter 3 is the value at which the assure
  // path takes over.
  cases.record().mMainProgress[1] = 2;  // main line done
  cases.record().mBranchAssureCount[1] = 3;
  cases.manager->mCurCaseSetId = 1;
  cases.manager->mCurChapter = 1;
  EXPECT_EQ(Set(1).ExtractBranchCase(), 201);
  EXPECT_EQ(cases.record().GetBranchAssureCount(1), 0);
  // The direct branch draw also saved the record, which is seen from its field name in the stored
  // text.
  EXPECT_NE(saves.Stored(tv::EGameSaveType::DataCenter_Case).find("\"mainProgress\""), std::string::npos);
  // Three ordinary draws raise the counter to 3; the fourth takes the assure path.
  random().Force({0, 3, 0});
  for (const int32_t expected : {101, 102, 101}) EXPECT_EQ(Set(1).ExtractBranchCase(), expected);
  EXPECT_EQ(cases.record().GetBranchAssureCount(1), 3);
  // With 201 and 202 both completed, the assure path has nothing open to give and falls back to
  // 301.
  cases.record().mCaseComplete.insert({201, 202});
  EXPECT_EQ(Set(1).ExtractBranchCase(), 301);
}

// Case 1005 has the follow-ups 2001 and 2002. While one is open it is given in place of 1005 and
// the counter drops from 4 to 0; once both are completed 1005 itself is drawn and counts as 1.
TEST_F(GameCaseSetTest, OrdinaryDrawGivesTheOpenFollowUp) {
  cases.manager->mCurCaseSetId = 3;
  cases.manager->mCurChapter = 2;
  cases.record().mBranchAssureCount[2] = 4;
  EXPECT_EQ(Set(3).ExtractBranchCase(), 2001);
  EXPECT_EQ(cases.record().GetBranchAssureCount(2), 0);
  cases.record().mCaseComplete.insert({2001, 2002});
  EXPECT_EQ(Set(3).ExtractBranchCase(), 1005);
  EXPECT_EQ(cases.record().GetBranchAssureCount(2), 1);
}

TEST_F(GameCaseSetTest, RudderDrawWhileACaseIsCurrentGivesNothing) {
  // Starting from -1 shows that the draw writes both values, also when it refuses and sets them to
  // 0.
  int32_t icon = -1;
  int32_t quality = -1;
  cases.manager->SpawnCase(1, 1, icon, quality);
  EXPECT_EQ(icon, 1);
  EXPECT_EQ(quality, 2);
  const std::string stored = saves.Stored(tv::EGameSaveType::DataCenter_Case);
  cases.manager->SpawnCase(1, 1, icon, quality);
  EXPECT_EQ(icon, 0);
  EXPECT_EQ(quality, 0);
  // The refused draw neither counts as an adventure nor touches the save.
  EXPECT_EQ(cases.record().mAdventureTriggerCaseCount, 1);
  EXPECT_EQ(saves.Stored(tv::EGameSaveType::DataCenter_Case), stored);
  EXPECT_EQ(cases.manager->SpawnCase(77, 1), nullptr);
}

}  // namespace
}  // namespace adventure_test
