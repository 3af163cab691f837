/*
 * Fills adventure tables from short tab-separated texts and checks the lookups they offer: range
 * matching, positions within a type, maps by unique key and dictionaries by id. A test loads just
 * the tables and columns it needs through world.Fill, then asks the list for rows and compares
 * their fields. The rule that recurs is that the first matching row wins while the row list itself
 * stays complete. Absent keys give a null row and absent lists give nullopt, so callers have to
 * check before dereferencing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

class ConfigAdventureTest : public testing_support::WorldTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so AddTables runs again every time. The
  // base class is constructed before this initializer uses world.
  data_test::Tables& tables = data_test::AddTables(world);
};

TEST_F(ConfigAdventureTest, AwardQualityIsTheFirstRowWhoseHalfOpenRangesHold) {
  // Both ranges must hold, with the lower bound included and the upper one excluded. For prop 1 at
  // level 5, a count of 100 misses 0,100 and matches 100,200, giving quality 3, although the third
  // row would match too. Row order therefore matters.
  world.Fill(
      tables.boxAwardQualityList,
      data_test::Table({"propId\tuseLevel\tpropNum\tquality", "1\t1,10\t0,100\t2", "1\t1,10\t100,200\t3",
                        "1\t1,10\t0,500\t4", "2\t5,10\t0,100\t4", "3\t1,10\t5\t4"}));
  const tv::ConfigBoxAwardQualityList& grades = tables.boxAwardQualityList;

  struct Case {
    int32_t propId, count, level, quality;
  };
  for (const Case c : {Case{1, 50, 5, 2},  // the first of two matching rows
                       {1, 100, 5, 3},     // a count equal to a row's upper bound misses that row
                       {1, 300, 5, 4},     // only the third row holds
                       {1, 600, 5, 1},     // no row: 1
                       {2, 50, 4, 1},      // level below the range
                       {2, 50, 10, 1},     // level at the upper bound
                       {2, 50, 9, 4},      //
                       {3, 5, 5, 1},       // a one-number range holds nothing
                       {9, 1, 1, 1}})
    EXPECT_EQ(grades.GetAwardQuality(c.propId, c.count, c.level), c.quality)
        << c.propId << " " << c.count << " " << c.level;
  // IsHave asks just for a row with that prop. Prop 3 has one, even though its range can never
  // grant a quality.
  EXPECT_TRUE(grades.IsHave(3));
  EXPECT_FALSE(grades.IsHave(9));
}

TEST_F(ConfigAdventureTest, DungeonTypeIndexCountsFromTheFirstRowOfTheType) {
  // Rows 0 to 4 are type 1 and rows 5 to 9 type 2. The two rows of type 3 follow at 10 and 11, and
  // 10099 comes last at row 12, away from the others of its type.
  std::vector<std::string> lines{"id\ttype"};
  for (int i = 0; i < 10; ++i) lines.push_back(std::to_string(10001 + i) + "\t" + (i < 5 ? "1" : "2"));
  lines.insert(lines.end(), {"30001\t3", "30002\t3", "10099\t1"});
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  world.Fill(tables.dungeonList, text);

  EXPECT_EQ(tables.dungeonList.start_index_dictionary().at(3), 10);
  // The index is the row's position minus the start of its type: 10 - 10 = 0 here, and 11 - 10 = 1
  // for the next one. It matches the place within the type only while the rows of a type stand
  // together.
  EXPECT_EQ(tables.dungeonList.GetConfig(30001)->GetTypeIndex(), 0);
  EXPECT_EQ(tables.dungeonList.GetConfig(30002)->GetTypeIndex(), 1);
  EXPECT_EQ(tables.dungeonList.GetConfig(10003)->GetTypeIndex(), 2);
  // The first row of a type fixes its start, so a late row of type 1 counts from row 0.
  EXPECT_EQ(tables.dungeonList.GetConfig(10099)->GetTypeIndex(), 12);
  EXPECT_EQ(tables.dungeonList.GetConfig(40001), nullptr);
}

TEST_F(ConfigAdventureTest, StoryLookupGivesTheEarlierRowOfAStoryId) {
  // Story 5 appears only as a jump target and has no row of its own, so looking it up must give
  // null.
  world.Fill(tables.storyList,
             data_test::Table({"storyId\tdialogue\tnextJump", "4\tfirst\t5", "4\tsecond\t0"}));
  EXPECT_EQ(tables.storyList.GetStoryById(4)->dialogue, "first");
  EXPECT_EQ(tables.storyList.GetStoryById(5), nullptr);
}

TEST_F(ConfigAdventureTest, DungeonTypeWithoutOpenDaysHasNoList) {
  // An empty cell and "0" both load as no list, so a reader cannot tell them apart.
  world.Fill(tables.dungeonTypeList, data_test::Table({"id\topenDays", "1\t", "2\t0", "3\t1,3,5"}));
  const auto& rows = tables.dungeonTypeList.values();
  EXPECT_EQ(rows[0]->openDays, std::nullopt);
  EXPECT_EQ(rows[1]->openDays, std::nullopt);
  EXPECT_EQ(rows[2]->openDays, (std::vector<int32_t>{1, 3, 5}));
}

// Every unique map of these tables keeps the first row of a repeated key and names the file and the key;
// values() keeps both rows.
TEST_F(ConfigAdventureTest, RepeatedUniqueKeysKeepTheFirstRow) {
  // The keys differ from table to table, so each expected message can come from one table only.
  world.Fill(tables.mainStageList, data_test::Table({"id\tname", "1\tA", "1\tB"}));
  world.Fill(tables.adventureChapterList, data_test::Table({"chapterId\tname", "2\tA", "2\tB"}));
  world.Fill(tables.jumpList, data_test::Table({"jumpId\tjumpDes", "3\tA", "3\tB"}));
  world.Fill(tables.functionList, data_test::Table({"function_id\tlocked_notice", "4\tA", "4\tB"}));
  world.Fill(tables.sailingAreaList, data_test::Table({"areaId\tname", "5\tA", "5\tB"}));
  world.Fill(tables.trialsList, data_test::Table({"id\tname", "6\tA", "6\tB"}));

  EXPECT_EQ(tables.mainStageList.GetConfig(1)->name, "A");
  EXPECT_EQ(tables.adventureChapterList.GetConfig(2)->name, "A");
  EXPECT_EQ(tables.jumpList.GetJump(3)->jumpDes, "A");
  EXPECT_EQ(tables.functionList.GetConfig(4)->locked_notice, "A");
  EXPECT_EQ(tables.sailingAreaList.GetConfig(5)->name, "A");
  EXPECT_EQ(tables.trialsList.GetConfig(6)->name, "A");
  EXPECT_EQ(tables.mainStageList.values().size(), 2u);
  for (const char* message :
       {"Duplicate key 1 in Config/main_stage.txt", "Duplicate key 2 in Config/adventure_chapter.txt",
        "Duplicate key 3 in Config/jump.txt", "Duplicate key 4 in Config/function.txt",
        "Duplicate key 5 in Config/sailing_area.txt", "Duplicate key 6 in Config/trials.txt"})
    EXPECT_TRUE(world.Logged(LogLevel::Error, message)) << message;
  // The map holds one entry for the two rows, so counting through m_dic() and through values()
  // gives different numbers when a key repeats.
  EXPECT_EQ(tables.jumpList.m_dic().size(), 1u);
}

TEST_F(ConfigAdventureTest, MapsFollowTheRowsAfterEveryLoad) {
  world.Fill(tables.jumpList, data_test::Table({"jumpId\tjumpDes", "1\tA"}));
  // The second load replaces the first. If the map were not rebuilt with the rows, jump 1 would
  // still be found here.
  world.Fill(tables.jumpList, data_test::Table({"jumpId\tjumpDes", "2\tB"}));
  EXPECT_EQ(tables.jumpList.GetJump(1), nullptr);
  EXPECT_EQ(tables.jumpList.GetJump(2)->jumpDes, "B");
}

TEST_F(ConfigAdventureTest, DictionaryTablesAreKeyedByTheirIdColumn) {
  // The key type is part of the lookup: the integer 11001 finds the row, the text "11001" does
  // not. A repeated id keeps the first row, as in the unique maps, but is logged with a different
  // message.
  world.Fill(tables.gameCaseDic,
             data_test::Table({"id\tname\tparts", "11001\tStart\t1,4,5", "11001\tAgain\t"}));
  // The {0} placeholders are stored as written; loading does not fill them in.
  world.Fill(tables.conditionStatementDic, data_test::Table({"id\tstatement", "1\tLevel {0}"}));
  world.Fill(tables.trialsStarStatementDic, data_test::Table({"id\tstatement", "2\t{0} rounds"}));

  EXPECT_EQ(tables.gameCaseDic.Find(int32_t{11001})->name, "Start");
  EXPECT_EQ(tables.gameCaseDic.Find(std::string("11001")), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "TConfigDictionary.LoadContent 有重复的KEY：11001"));
  EXPECT_EQ(tables.conditionStatementDic.Find(int32_t{1})->statement, "Level {0}");
  EXPECT_EQ(tables.trialsStarStatementDic.Find(int32_t{2})->statement, "{0} rounds");
}

TEST_F(ConfigAdventureTest, MainStageCellsKeepTheirKinds) {
  // The separators follow the field type: semicolons and commas for rows of numbers, commas for a
  // plain array, and | for the list in wishBox. afterPlot has no column in this header and so
  // loads as none.
  world.Fill(tables.mainStageList, data_test::Table({"id\tboxProb\tautoCost_Once\twishBox\tbeforePlot",
                                                     "1\t6001,80;6002,20\t3,1\t1|2\t1,2"}));
  const auto stage = tables.mainStageList.GetConfig(1);
  EXPECT_THAT(*stage->boxProb, ElementsAre(std::vector<int32_t>{6001, 80}, std::vector<int32_t>{6002, 20}));
  EXPECT_EQ(stage->autoCost_Once, (std::vector<int32_t>{3, 1}));
  EXPECT_THAT(stage->wishBox, ElementsAre(1, 2));
  EXPECT_EQ(stage->beforePlot, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(stage->afterPlot, std::nullopt);
}

}  // namespace
