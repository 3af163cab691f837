/*
 * Fills config tables from small tab-separated rows and checks the lookups the lists build from
 * them, by key, by position or by group. Rows go in through world.Fill with the header first and
 * are read back through the same list; the CR LF test calls Load on the list's own path instead.
 * On a repeated key the first row wins, and whether an error is logged depends on the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigTask.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using Texts = std::vector<std::string>;

class ConfigTaskTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);

  // Copies the pairs in the map's own iteration order, without sorting, so a match with
  // ElementsAre pins down the order of the levels as well as their totals.
  template <class Map>
  static std::vector<std::pair<int32_t, int32_t>> Entries(const Map& map) {
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& [key, value] : map) entries.emplace_back(key, value);
    return entries;
  }
};

TEST_F(ConfigTaskTest, BattlePassLevelsAddUpExperiencePerSeason) {
  // Season 2 sits between the season 1 rows to show that each season sums on its own: 100, then
  // 100 + 150 = 250, then 250 + 200 = 450. The 999 of the repeated level 2 must not reach any
  // total.
  world.Fill(tables.battlePassRewardList, data_test::Table({"seasonId\tlevel\texp", "1\t1\t100", "2\t1\t7",
                                                            "1\t2\t150", "1\t3\t200", "1\t2\t999"}));
  const tv::ConfigBattlePassRewardList& rewards = tables.battlePassRewardList;

  using Pair = std::pair<int32_t, int32_t>;
  ASSERT_NE(rewards.GetDicLevel(1), nullptr);
  EXPECT_THAT(Entries(*rewards.GetDicLevel(1)), ElementsAre(Pair{1, 100}, Pair{2, 250}, Pair{3, 450}));
  EXPECT_THAT(Entries(*rewards.GetDicLevel(2)), ElementsAre(Pair{1, 7}));
  EXPECT_EQ(rewards.GetDicLevel(3), nullptr);

  // The repeated level: logged, kept out of the maps, kept in values().
  EXPECT_TRUE(
      world.Logged(LogLevel::Error, "Duplicate key season 1 level 2 in Config/battlepass_reward.txt"));
  EXPECT_EQ(rewards.values().size(), 5u);
  EXPECT_EQ(rewards.dicBattlePass().at(1).at(2)->exp, 150);
  const auto season = rewards.GetSeasonReward(1);
  ASSERT_TRUE(season);
  ASSERT_EQ(season->size(), 3u);
  EXPECT_EQ((*season)[2]->level, 3);
  EXPECT_EQ(rewards.GetSeasonReward(3), std::nullopt);
}

TEST_F(ConfigTaskTest, FirstRowOfASeasonWins) {
  // Unlike a repeated battle pass level, a repeated season is dropped from the lookup without a
  // Duplicate error: 901 answers and 902 is passed over silently.
  world.Fill(tables.battlePassSeasonList, data_test::Table({"seasonId\tinfullId", "1\t901", "1\t902"}));
  EXPECT_EQ(tables.battlePassSeasonList.GetBattlePassSeason(1)->infullId, 901);
  EXPECT_EQ(tables.battlePassSeasonList.GetBattlePassSeason(2), nullptr);
  EXPECT_FALSE(world.Logged(LogLevel::Error, "Duplicate"));
}

TEST_F(ConfigTaskTest, GuideClickIsTheRawCellSplitOnDots) {
  world.Fill(tables.beginnerGuideList,
             data_test::Table({"guideId\tstepId\tclick\tnote",
                               "2\t1\tUI.UILobbyWindow.UILobbyMainTaskPanel/btnGet\tgo", "1\t1\ta.b.\t\\n",
                               "2\t2\t\t", "1\t2\t\"x\"..y\t"}));
  const auto& guides = tables.beginnerGuideList.index_dictionary();

  std::vector<int32_t> order;
  // Guides come out in the order their first rows appear, 2 before 1, and are not sorted by id.
  for (const auto& [guideId, steps] : guides) order.push_back(guideId);
  EXPECT_THAT(order, ElementsAre(2, 1));
  const auto& two = guides.at(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->click, (Texts{"UI", "UILobbyWindow", "UILobbyMainTaskPanel/btnGet"}));
  EXPECT_EQ(two[0]->note, "go");
  EXPECT_EQ(two[1]->click, std::nullopt);
  const auto& one = guides.at(1);
  // Splitting keeps empty pieces: the dot at the end of a.b. yields a third, empty text, and the
  // two adjacent dots in the last row yield one in the middle.
  EXPECT_EQ(one[0]->click, (Texts{"a", "b", ""}));
  // The other columns are still converted as usual; the click cell is not (its quotes stay).
  EXPECT_EQ(one[0]->note, "\n");
  EXPECT_EQ(one[1]->click, (Texts{"\"x\"", "", "y"}));
}

TEST_F(ConfigTaskTest, GuideClickOfACrLfFileKeepsTheCarriageReturn) {
  // The rows come from the table's data path, so this test depends on that file keeping its CR LF
  // line endings and its click column last.
  tables.beginnerGuideList.Load(tv::ConfigBeginnerGuideList::kDataPath.filePath, false, runtime());
  const auto& steps = tables.beginnerGuideList.index_dictionary().at(1);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]->click, (Texts{"UI", "UILobbyWindow", "UILobbyMainTaskPanel/btnGet\r"}));
  // An empty last cell of a CR LF line is a CR, not an empty cell.
  EXPECT_EQ(steps[1]->click, (Texts{"\r"}));
  EXPECT_EQ(steps[1]->note, "Second");
}

TEST_F(ConfigTaskTest, MainTaskByPositionStopsAtTheEnds) {
  world.Fill(tables.mainTaskList, data_test::Table({"taskId\teventId", "10010\t90001", "10020\t0"}));
  EXPECT_EQ(tables.mainTaskList.GetConfigByIndex(0)->taskId, 10010);
  EXPECT_EQ(tables.mainTaskList.GetConfigByIndex(1)->taskId, 10020);
  // With two rows, 0 and 1 are the valid positions; one past the end and a negative position both
  // give null.
  EXPECT_EQ(tables.mainTaskList.GetConfigByIndex(2), nullptr);
  EXPECT_EQ(tables.mainTaskList.GetConfigByIndex(-1), nullptr);
  EXPECT_EQ(tables.mainTaskList.GetConfig(10020)->index, 1);
  EXPECT_EQ(tables.mainTaskList.GetConfig(10030), nullptr);
}

TEST_F(ConfigTaskTest, RegularTasksAreGroupedByTypeWithUniqueIdsWithinAType) {
  // Task 101 occurs three times, but ids are unique per type: A under type 1 and D under type 2
  // both stay, while E repeats type 1 and is rejected. Hence exactly one error, and two tasks left
  // in each type.
  world.Fill(tables.regularTaskList, data_test::Table({"taskId\ttaskType\tnote", "101\t1\tA", "201\t2\tB",
                                                       "102\t1\tC", "101\t2\tD", "101\t1\tE"}));
  const tv::ConfigRegularTaskList& tasks = tables.regularTaskList;

  const auto daily = tasks.GetTasksConfig(1);
  ASSERT_TRUE(daily);
  ASSERT_EQ(daily->size(), 2u);
  EXPECT_EQ((*daily)[0]->note, "A");
  EXPECT_EQ((*daily)[1]->note, "C");
  EXPECT_EQ(tasks.GetTasksConfig(2)->size(), 2u);
  EXPECT_EQ(tasks.GetTasksConfig(3), std::nullopt);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Duplicate key type 1 task 101 in Config/regular_task.txt"));
  EXPECT_EQ(world.CountLogged(LogLevel::Error, "Duplicate key"), 1u);
  // Lookup by id alone has to choose between A and D; the earlier row answers.
  EXPECT_EQ(tasks.GetTask(101)->note, "A");
  EXPECT_EQ(tasks.GetTask(101)->GetPoitnNum(), 0);

  world.Fill(tables.regularTaskTotalList,
             data_test::Table({"taskId\ttaskType\tpoint", "1\t1\t20", "2\t1\t40", "11\t2\t50"}));
  EXPECT_EQ(tables.regularTaskTotalList.GetTasksConfig(1)->back()->point, 40);
  EXPECT_EQ(tables.regularTaskTotalList.GetTasksConfig(5), std::nullopt);
}

TEST_F(ConfigTaskTest, SevenDayTablesAreKeyedByTheirFirstColumn) {
  world.Fill(tables.sevenTaskList, data_test::Table({"taskId\tunlockDay", "1\t1", "2\t3"}));
  world.Fill(tables.sevenTaskScoreList, data_test::Table({"itemId\tscore", "1\t10", "1\t20"}));
  world.Fill(tables.sevenTaskFinalList, data_test::Table({"day\treward", "7\t1,3500"}));
  EXPECT_EQ(tables.sevenTaskList.GetConfig(2)->unlockDay, 3);
  EXPECT_EQ(tables.sevenTaskScoreList.GetConfig(1)->score, 10);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Duplicate key 1 in Config/seven_task_score.txt"));
  EXPECT_EQ(tables.sevenTaskFinalList.GetConfig(7)->reward->front(), (std::vector<int32_t>{1, 3500}));
  EXPECT_EQ(tables.sevenTaskFinalList.GetConfig(1), nullptr);
}

}  // namespace
