/*
 * Checks how the state of the live SailingManager becomes JSON text in the save store and comes
 * back. The tests set fields on the module, run Save or Load of SailingSave::self or
 * SailingLogSave::self, and compare either the stored text or the module's fields afterwards. Both
 * records share the log lists: loading the sailing record empties them and loading the log record
 * fills them, so the sailing record has to load first. Bad input is written straight into the
 * store, and the error lines are counted beside the fields that must survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SailingFixture.h"
#include "crew/RegisterRoleCollectTypes.h"

namespace sailing_test {
namespace {

using tv::EGameSaveType;
using tv::SailingLogSave;
using tv::SailingSave;

class SailingSaveTest : public SailingTest {
 protected:
  std::string Stored(EGameSaveType key) { return saves.manager()->GetLocalData(key); }
};

TEST_F(SailingSaveTest, TheRecordWritesItsKeysInOrderNestedTextsAsTextsAndLeavesZeroAllowancesOut) {
  sail.manager().curAreaId = 2;
  sail.manager().curBoxBet = 3;
  sail.manager().lastCreateBoxTime = 1'700'000'000;
  sail.manager().haveNewLog = 1;
  sail.manager().listFirstBox = {{6003, 1}, {6001, 2}};
  sail.manager().isCanCreateBox = true;
  // The count goes up under the quality and also under key 0, the total, so adding 2 for quality 4
  // is stored as {"4":2,"0":2}. The shop count below works the same way with the box id as its
  // key.
  sail.manager().AddOpenBoxCount(4, 2);
  sail.manager().AddOpenShopBoxCount(6003, 1);
  sail.manager().todayQuickGetBoxCount = 1;
  SailingSave::self.Save();
  EXPECT_EQ(Stored(EGameSaveType::Sailing),
            R"({"curAreaId":2,"curBoxBet":3,"lastCreateBox":1700000000,"haveNewLog":1,)"
            R"("listFirstBox":"[[6003,1],[6001,2]]","canCreateBox":true,)"
            R"("dicOpenBoxCount":"{\"4\":2,\"0\":2}","dicShopOpenBoxCount":"{\"6003\":1,\"0\":1}",)"
            R"("todayQuickGetBoxCount":1})");

  // A fresh module reads every field back, the production flag included.
  tv::FrameworkEntry::Shutdown();
  // sail.manager() goes through this pointer, so it has to be fetched again after the shutdown;
  // the old object would still hold the values set above.
  sail.module = tv::FrameworkEntry::GetModule<tv::SailingManager>();
  // A stale 7 shows that Load itself writes the 0; a fresh module's default would prove nothing.
  sail.manager().todayFreeQuickGetBoxCount = 7;
  SailingSave::self.Load();
  EXPECT_EQ(sail.manager().curBoxBet, 3);
  EXPECT_TRUE(sail.manager().isCanCreateBox);
  EXPECT_EQ(sail.manager().listFirstBox, (std::vector<std::vector<int32_t>>{{6003, 1}, {6001, 2}}));
  EXPECT_EQ(sail.manager().GetOpenBoxCount(0), 2);
  EXPECT_EQ(sail.manager().GetOpenShopBoxCount(6003), 1);
  EXPECT_EQ(sail.manager().todayQuickGetBoxCount, 1);
  EXPECT_EQ(sail.manager().todayFreeQuickGetBoxCount, 0) << "an absent allowance key reads 0";
}

TEST_F(SailingSaveTest, LoadingStartsANewPlayerFromDefaultsAndKeepsLiveValuesForAbsentKeys) {
  // Filled beforehand so that the empty lists further down can only come from Load.
  sail.manager().logDateList = {"2026.03.10"};
  sail.manager().logGroupList = {{tv::SailingLog{}}};
  sail.manager().curBoxBet = 3;
  SailingSave::self.Load();
  EXPECT_EQ(sail.manager().curBoxBet, 1) << "no stored text: a new player";
  EXPECT_EQ(sail.manager().lastCreateBoxTime, tv::UtilTime::GetServerTime(runtime()));
  EXPECT_TRUE(sail.manager().logDateList.empty()) << "the log record loads after this one";
  EXPECT_TRUE(sail.manager().logGroupList.empty());

  saves.Store(EGameSaveType::Sailing, R"({"curAreaId":4})");
  // 2 differs from the new player's default of 1, so keeping the live value and resetting it can
  // be told apart.
  sail.manager().curBoxBet = 2;
  SailingSave::self.Load();
  EXPECT_EQ(sail.manager().curAreaId, 4);
  EXPECT_EQ(sail.manager().curBoxBet, 2) << "a key missing from an older save keeps the live value";
}

TEST_F(SailingSaveTest, BadFieldsAreLoggedAndKeepTheirValueWhileTheOthersLoad) {
  sail.manager().curBoxBet = 2;
  sail.manager().todayQuickOpenBoxCount = 3;
  sail.manager().listFirstBox = {{6001, 1}};
  sail.manager().AddOpenBoxCount(2, 1);
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, so a bet still at 2 shows
  // that the range is checked. The list text breaks off, the count key "x" is no number and "many"
  // is no integer. The good fields stand between and after the bad ones, so loading has to go on
  // past each failure.
  saves.Store(
      EGameSaveType::Sailing,
      R"({"curBoxBet":4294967297,"haveNewLog":1,"listFirstBox":"[[6001,","dicOpenBoxCount":"{\"x\":1}",)"
      R"("todayQuickOpenBoxCount":"many","lastQuickOpenBoxTime":5})");
  log().Clear();
  SailingSave::self.Load();
  EXPECT_EQ(sail.manager().curBoxBet, 2);
  EXPECT_EQ(sail.manager().haveNewLog, 1);
  EXPECT_EQ(sail.manager().listFirstBox, (std::vector<std::vector<int32_t>>{{6001, 1}}));
  EXPECT_EQ(sail.manager().GetOpenBoxCount(2), 1);
  EXPECT_EQ(sail.manager().todayQuickOpenBoxCount, 3);
  EXPECT_EQ(sail.manager().lastQuickOpenBoxTime, 5);
  const std::vector<std::string> errors = world.ErrorLines();
  // One line for each bad field, in the order of loading. Plain integers log a general message,
  // while the nested texts name the record and the field.
  ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "FromJson Parse int failed");
  EXPECT_EQ(errors[1].rfind("存档数据无法解析，key=Sailing，listFirstBox", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("存档数据无法解析，key=Sailing，dicOpenBoxCount", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3], "FromJson Parse int failed");

  // Valid JSON, but an array: the bet stays 2 and is not reset to 1 as it is when nothing is
  // stored.
  saves.Store(EGameSaveType::Sailing, "[1]");
  log().Clear();
  SailingSave::self.Load();
  EXPECT_EQ(world.ErrorLines().size(), 1u) << "a record that is no object is unreadable as a whole";
  EXPECT_EQ(sail.manager().curBoxBet, 2);
}

TEST_F(SailingSaveTest, TheLogRecordRoundTripsAndLeavesEmptyListsOut) {
  SailingLogSave::self.Save();
  EXPECT_EQ(Stored(EGameSaveType::SailLog), "{}");
  sail.manager().logDateList = {"2026.03.11", "2026.03.10"};
  // The outer list runs parallel to logDateList, one inner list of entries for each day.
  sail.manager().logGroupList = {{tv::SailingLog{{{1, 100}}, true}},
                                 {tv::SailingLog{{{10015, 1}, {20015, 2}}, false}}};
  SailingLogSave::self.Save();
  EXPECT_EQ(Stored(EGameSaveType::SailLog), R"({"logDateList":"[\"2026.03.11\",\"2026.03.10\"]",)"
                                            R"("logGroupList":"[[{\"mOutputs\":[[1,100]],\"isNew\":true}],)"
                                            R"([{\"mOutputs\":[[10015,1],[20015,2]],\"isNew\":false}]]"})");
  sail.manager().logDateList.clear();
  sail.manager().logGroupList.clear();
  SailingLogSave::self.Load();
  ASSERT_EQ(sail.manager().logGroupList.size(), 2u);
  EXPECT_EQ(sail.manager().logDateList[1], "2026.03.10");
  EXPECT_TRUE(sail.manager().logGroupList[0][0].isNew);
  EXPECT_EQ(sail.manager().logGroupList[1][0].mOutputs,
            (std::vector<std::vector<int32_t>>{{10015, 1}, {20015, 2}}));

  // A number where isNew needs a bool spoils the whole of logGroupList, yet logDateList beside it
  // still loads.
  saves.Store(EGameSaveType::SailLog, R"({"logDateList":"[\"a\"]","logGroupList":"[[{\"isNew\":3}]]"})");
  log().Clear();
  SailingLogSave::self.Load();
  EXPECT_EQ(sail.manager().logDateList, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(sail.manager().logGroupList.empty()) << "an unreadable day list leaves it empty";
  EXPECT_EQ(world.ErrorLines().size(), 1u);
}

TEST_F(SailingSaveTest, TheDataCentreLoadsTheLogAfterTheSailingRecordSoTheLogSurvives) {
  sail.manager().logDateList = {"2026.03.10"};
  sail.manager().logGroupList = {{tv::SailingLog{{{1, 5}}, false}}};
  SailingLogSave::self.Save();
  SailingSave::self.Save();
  tv::crew::RegisterRoleCollectTypes();
  data.dataCenter->InitData();
  // If the sailing record loaded second, it would clear the lists the log record had just filled
  // and both checks below would fail.
  data.dataCenter->LoadAll();
  EXPECT_EQ(sail.manager().logDateList, (std::vector<std::string>{"2026.03.10"}));
  ASSERT_EQ(sail.manager().logGroupList.size(), 1u);
}

}  // namespace
}  // namespace sailing_test
