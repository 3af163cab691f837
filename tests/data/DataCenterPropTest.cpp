/*
 * Checks the item inventory of DataCenterProp: grants, spends, expiry, history totals and the
 * stored record. An item holds stacks keyed by their expiry second, with key 0 for the permanent
 * one, and the stacks keep the order in which they were created. A change to an item is followed
 * through the event, the analytics call, the history and the save that it causes. Virtual items
 * such as gold are passed on to the records that own them and take no place in the inventory.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataCenterProp.h"
#include "data/RecordFields.h"
#include "framework/UtilString.h"
#include "tests/data/DataParts.h"

namespace {

using data_test::AnalyticsCall;
using tv::DataCenterProp;
using tv::DataProp;
using tv::PropSource;
using Stacks = std::vector<std::pair<int32_t, int32_t>>;

class DataCenterPropTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  // Copies the stacks in their stored order, so comparisons also check creation order. An item
  // that was never held gives an empty list.
  Stacks StacksOf(int32_t propId) {
    const DataProp* prop = data.props().FindProp(propId);
    return prop ? Stacks(prop->mNumDic.begin(), prop->mNumDic.end()) : Stacks{};
  }
  // Moves the server clock to the second given.
  void At(int32_t second) { world.monotonic().Advance(second - data.Now()); }
};

TEST_F(DataCenterPropTest, TimedEntriesExpireAtTheirKeyAndSameSecondGrantsShareAStack) {
  const int32_t t = data.Now();
  data.props().AddProp(tv::RewardEntry{5, 10}, PropSource::Sailing);
  // The third value of an entry is a lifetime in hours: 24 gives the key t + 86400. The next grant
  // falls in the same second, so it joins this stack for a total of 7.
  data.props().AddProp(tv::RewardEntry{5, 3, 24}, PropSource::Sailing);
  data.props().AddProp(tv::RewardEntry{5, 4, 24}, PropSource::Sailing);
  // A lifetime of 0 hours means permanent, so this joins the first stack: 10 + 1 = 11.
  data.props().AddProp(tv::RewardEntry{5, 1, 0}, PropSource::Sailing);
  // The last argument replaces the current time as the start, which gives the key 1000 + 86400.
  data.props().AddProp(tv::RewardEntry{5, 2, 24}, PropSource::Sailing, 1000);
  EXPECT_EQ(StacksOf(5), (Stacks{{0, 11}, {t + 86400, 7}, {1000 + 86400, 2}}));
  // The time the item was obtained is kept under its first stack only.
  EXPECT_EQ(data.props().FindProp(5)->mNumGetDic.size(), 1u);
  EXPECT_EQ(data.props().FindProp(5)->mNumGetDic.at(0), t);

  At(t + 86399);
  // 11 permanent and 7 timed make 18. The stack that started at second 1000 has already expired
  // and is not counted.
  EXPECT_EQ(data.props().GetPropCount(5), 18);
  // An item is gone in the very second of its key, not one second after it.
  At(t + 86400);
  EXPECT_EQ(data.props().GetPropCount(5), 11);
}

TEST_F(DataCenterPropTest, AddFollowsTheCoreStepsAndReportsTheStackKey) {
  const int32_t t = data.Now();
  data.props().AddProp(tv::RewardEntry{10, 2, 1}, PropSource::MainTask);
  // The event text gives item id, stack key, change, new total and item type, then the sender.
  // Reading the events also empties the list.
  EXPECT_EQ(data.Events(), std::vector<std::string>{"Prop(10," + std::to_string(t + 3600) + ",2,2,5)@prop"});
  EXPECT_EQ(data.analytics->props,
            (std::vector<AnalyticsCall>{{10, "万能升星道具", 2, PropSource::MainTask}}));
  EXPECT_EQ(data.props().GetHistoryObtain(10), 2);
  EXPECT_EQ(data.props().GetHistoryTypeObtain(5), 2);
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Prop), 1);

  // Items without a row and ids of 0 or below change nothing and say nothing.
  data.props().AddProp(999, 5, PropSource::MainTask);
  data.props().AddProp(0, 5, PropSource::MainTask);
  data.props().AddProp(-1, 5, PropSource::MainTask);
  EXPECT_EQ(data.props().FindProp(999), nullptr);
  EXPECT_TRUE(data.Events().empty());
  EXPECT_EQ(data.analytics->props.size(), 1u);
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(DataCenterPropTest, NotSaveLeavesTheStoredRecordAlone) {
  // The final argument holds back the save. The item itself is still granted, as the spend after
  // it shows.
  data.props().AddProp(tv::RewardEntry{5, 1}, PropSource::QuickGetBox, 0, true);
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Prop), 0);
  data.props().DescProp(5, 1, 0, PropSource::QuickGetBox, true);
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Prop), 0);
  EXPECT_EQ(data.props().GetPropCount(5), 0);
}

TEST_F(DataCenterPropTest, VirtualItemsGoToTheirOwnersBeforeAnyRowCheck) {
  // These ids have no item rows in use here; they are sent to the user, the battle pass and the
  // daily tasks before a row would be looked up.
  data.props().AddProp(1, 100, PropSource::Init);
  data.props().AddProp(2, 7, PropSource::Init);
  data.props().AddProp(1003, 150, PropSource::Init);
  data.props().AddProp(1004, 30, PropSource::Init);
  data.props().AddProp(1005, 4, PropSource::Init);
  EXPECT_EQ(data.user().GetGold(), 100);
  EXPECT_EQ(data.user().GetDiamond(), 7);
  // 150 experience reaches level 2 with 50 left over, as the event shows, while the item count
  // below still reports the full 150.
  EXPECT_EQ(data.user().m_iLevel, 2);
  EXPECT_EQ(data.battlePass->exp, 30);
  EXPECT_EQ(data.dailyTasks->points, 4);
  // The inventory's own tables stay empty, so the history of a virtual item has to come from its
  // owner.
  EXPECT_TRUE(data.props().m_dicProps.empty());
  EXPECT_TRUE(data.props().m_dicObtain.empty());
  EXPECT_EQ(data.analytics->props, (std::vector<AnalyticsCall>{{1, "金币", 100, PropSource::Init},
                                                               {2, "钻石", 7, PropSource::Init},
                                                               {1003, "船长经验", 150, PropSource::Init},
                                                               {1004, "冒险执照经验", 30, PropSource::Init},
                                                               {1005, "日常任务积分", 4, PropSource::Init}}));
  EXPECT_EQ(data.Events(), (std::vector<std::string>{"Prop(1,0,100,100,0)@user", "Prop(2,0,7,7,0)@user",
                                                     "UserExp(50,1,2)@user"}));

  struct Case {
    int32_t propId;
    int32_t count;
  };
  // The daily task points can be added but not read back as an item count, so 1005 gives 0
  // although 4 were granted.
  for (const Case c : {Case{1, 100}, Case{2, 7}, Case{1003, 150}, Case{1004, 30}, Case{1005, 0}})
    EXPECT_EQ(data.props().GetPropCount(c.propId), c.count) << c.propId;
  // Starts at -1 to show that a refused query still writes 0 to the output.
  int32_t count = -1;
  EXPECT_FALSE(data.props().GetVirtualPropCount(1005, count));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(data.props().GetHistoryObtain(1), 100);
}

TEST_F(DataCenterPropTest, VirtualSpendsCoverGoldDiamondsAndExperienceOnly) {
  // The balances are set directly so that no grant is reported or added to the history.
  data.user().m_iGold = 50;
  data.user().m_iDiamond = 9;
  data.analytics->props.clear();
  EXPECT_TRUE(data.props().DescVirtualProp(1, 20, PropSource::Trading));
  EXPECT_TRUE(data.props().DescVirtualProp(2, 9, PropSource::Trading));
  // The battle pass experience and the daily task points can be granted but not spent; the call
  // answers false and reports nothing to analytics.
  EXPECT_FALSE(data.props().DescVirtualProp(1004, 1, PropSource::Trading));
  EXPECT_FALSE(data.props().DescVirtualProp(1005, 1, PropSource::Trading));
  EXPECT_EQ(data.user().GetGold(), 30);
  EXPECT_EQ(data.user().GetDiamond(), 0);
  EXPECT_EQ(data.analytics->props, (std::vector<AnalyticsCall>{{1, "金币", -20, PropSource::Trading},
                                                               {2, "钻石", -9, PropSource::Trading}}));
  EXPECT_EQ(data.props().GetHistoryConsume(1), 20);
}

TEST_F(DataCenterPropTest, SpendFollowsTheCoreStepsWithChangeZeroExpiry) {
  // The five items sit in a stack that lasts two hours, with no permanent stack.
  data.props().AddProp(tv::RewardEntry{10, 5, 2}, PropSource::Init);
  data.Events();
  data.analytics->props.clear();
  data.props().DescProp(10, 3, 0, PropSource::LvUp);
  EXPECT_EQ(data.props().GetPropCount(10), 2);
  // The spend is taken from the timed stack, yet the event carries the key 0 that was passed in.
  // The change is -3 and 2 remain.
  EXPECT_EQ(data.Events(), std::vector<std::string>{"Prop(10,0,-3,2,5)@prop"});
  EXPECT_EQ(data.analytics->props, (std::vector<AnalyticsCall>{{10, "万能升星道具", -3, PropSource::LvUp}}));
  EXPECT_EQ(data.props().GetHistoryConsume(10), 3);
  EXPECT_EQ(data.props().GetHistoryTypeConsume(5), 3);
}

TEST_F(DataCenterPropTest, SpendsThatCannotBePaidAreLoggedAndChangeNothing) {
  data.props().AddProp(tv::RewardEntry{5, 2}, PropSource::Init);
  data.Events();
  // 3 are asked for and 2 are held. Nothing is taken in part: the count, the events and the
  // history stay as they were.
  data.props().DescProp(5, 3, 0, PropSource::LvUp);
  // This item was never held, which is logged with a different message that names the expiry time.
  data.props().DescProp(10, 1, 77, PropSource::LvUp);
  EXPECT_EQ(data.props().GetPropCount(5), 2);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"道具數量不足，propId=5，propCount=3",
                                      "要扣除的道具未找到，propId=10, expireTime=77"}));
  EXPECT_TRUE(data.Events().empty());
  EXPECT_EQ(data.props().GetHistoryConsume(5), 0);
}

TEST_F(DataCenterPropTest, StacksAreSpentInCreationOrderSkippingExpiredOnes) {
  const int32_t t = data.Now();
  const int32_t t1 = t + 3600;
  DataProp permanentFirst;
  permanentFirst.InitData(5, 2, 0);
  permanentFirst.AddNum(t1, 5);
  // The permanent stack is older, so it gives its 2 first and the timed one gives the other 2. The
  // emptied stack stays in place with 0.
  permanentFirst.DescNum(4);
  EXPECT_EQ(Stacks(permanentFirst.mNumDic.begin(), permanentFirst.mNumDic.end()), (Stacks{{0, 0}, {t1, 3}}));

  DataProp timedFirst;
  timedFirst.InitData(5, 5, t1);
  timedFirst.AddNum(0, 2);
  // Here the timed stack is older and covers all 4, leaving the permanent one untouched. The order
  // is that of creation, not of expiry.
  timedFirst.DescNum(4);
  EXPECT_EQ(Stacks(timedFirst.mNumDic.begin(), timedFirst.mNumDic.end()), (Stacks{{t1, 1}, {0, 2}}));

  // An expired stack is passed over, and what the stacks cannot cover is dropped.
  DataProp mixed;
  mixed.InitData(5, 4, t + 10);
  mixed.AddNum(0, 3);
  At(t + 10);
  // The 4 in the expired stack cannot be used. The permanent stack gives its 3, and the remaining
  // 2 of the 5 are dropped without a negative count.
  mixed.DescNum(5);
  EXPECT_EQ(Stacks(mixed.mNumDic.begin(), mixed.mNumDic.end()), (Stacks{{t + 10, 4}, {0, 0}}));
  // A negative addition also stops at 0.
  mixed.AddNum(0, -5);
  EXPECT_EQ(mixed.mNumDic.at(0), 0);
}

TEST_F(DataCenterPropTest, ValidityAndLimitFollowTheStacksNotTheCounts) {
  const int32_t t = data.Now();
  struct Case {
    Stacks stacks;
    bool limited;
    bool validNow;
    bool validLater;
  };
  // One timed stack makes an item limited. A permanent stack keeps it valid even with a count of
  // 0, while an item with timed stacks alone ends once the last key has passed.
  const Case cases[] = {
      {{{0, 3}}, false, true, true},
      {{{0, 0}}, false, true, true},
      {{{t + 5, 7}}, true, true, false},
      {{{0, 3}, {t + 5, 7}}, true, true, true},
      {{{t + 5, 1}, {t + 9, 0}}, true, true, false},
  };
  for (const Case& c : cases) {
    DataProp prop;
    for (const auto& [key, count] : c.stacks) prop.AddNum(key, count);
    EXPECT_EQ(prop.isLimit(), c.limited);
    EXPECT_EQ(prop.isValid(), c.validNow);
  }
  At(t + 10);
  // The items are built again from the same stacks, now that both timed keys lie in the past.
  for (const Case& c : cases) {
    DataProp prop;
    for (const auto& [key, count] : c.stacks) prop.AddNum(key, count);
    EXPECT_EQ(prop.isValid(), c.validLater);
  }
  DataProp prop;
  prop.InitData(5, 3, 0);
  // This call leaves the number at 3; the stacks are lowered by DescNum instead.
  prop.DescProp(3);
  EXPECT_EQ(prop.GetNum(), 3);
  EXPECT_EQ(prop.GetPropId(), 5);
}

TEST_F(DataCenterPropTest, BagAndTypeListsHoldValidItemsInInventoryOrder) {
  const int32_t t = data.Now();
  data.props().AddProp(tv::RewardEntry{10, 1}, PropSource::Init);
  data.props().AddProp(tv::RewardEntry{17001, 1}, PropSource::Init);
  data.props().AddProp(tv::RewardEntry{5, 2, 1}, PropSource::Init);
  data.props().AddProp(tv::RewardEntry{1101, 4}, PropSource::Init);
  // Spending the single item leaves its permanent stack with 0, so 10 stays valid and listed in
  // the bag, yet it no longer counts as held.
  data.props().DescProp(10, 1, 0, PropSource::LvUp);
  const auto ids = [](const std::vector<const DataProp*>& list) {
    std::vector<int32_t> out;
    for (const DataProp* prop : list) out.push_back(prop->propId);
    return out;
  };
  // Item 17001 is held but is kept out of the bag list; asking for type 17 finds it.
  EXPECT_EQ(ids(data.props().GetInBagProp()), (std::vector<int32_t>{10, 5, 1101}));
  EXPECT_EQ(ids(data.props().GetPropByType(17)), std::vector<int32_t>{17001});
  EXPECT_EQ(data.props().GetSameTypePropCount(11), 4);
  At(t + 3600);
  // After its hour item 5 drops out of the list, and the others keep their order.
  EXPECT_EQ(ids(data.props().GetInBagProp()), (std::vector<int32_t>{10, 1101}));
  EXPECT_TRUE(data.props().GetPropByType(3).empty());
  EXPECT_EQ(data.props().GetSameTypePropCount(3), 0);
  EXPECT_TRUE(data.props().HasProp(1101));
  EXPECT_FALSE(data.props().HasProp(10));
}

TEST_F(DataCenterPropTest, AllOrNothingSpendsSumEachIdBeforeChecking) {
  data.props().AddProp(tv::RewardEntry{5, 4}, PropSource::Init);
  data.user().m_iGold = 10;
  data.Events();
  // Either entry alone could be paid from the 4 held, but together they need 6, so checking entry
  // by entry would wrongly pass.
  const DataCenterProp::Entries twice{{5, 3}, {5, 3}};
  EXPECT_FALSE(data.props().HaveEnoughProp(twice));
  EXPECT_FALSE(data.props().JudgeAndDescProp(twice, PropSource::LvUp));
  // Item 5 is asked for 2 + 3 = 5 times and falls short. The gold in the middle would suffice, yet
  // it is not touched either.
  EXPECT_FALSE(data.props().JudgeAndDescProp("5,2|1,6|5,3", PropSource::LvUp));
  EXPECT_EQ(data.props().GetPropCount(5), 4);
  EXPECT_EQ(data.user().GetGold(), 10);
  EXPECT_TRUE(data.Events().empty());

  // Now 1 + 3 = 4 matches exactly. The spends then run entry by entry in list order, which the
  // three events show.
  EXPECT_TRUE(data.props().JudgeAndDescProp("5,1|1,6|5,3", PropSource::LvUp));
  EXPECT_EQ(data.props().GetPropCount(5), 0);
  EXPECT_EQ(data.user().GetGold(), 4);
  EXPECT_EQ(data.Events(), (std::vector<std::string>{"Prop(5,0,-1,3,3)@prop", "Prop(1,0,-6,4,0)@user",
                                                     "Prop(5,0,-3,0,3)@prop"}));
  // A count of 0 of an item never held passes and spends nothing.
  EXPECT_TRUE(data.props().JudgeAndDescProp(10, 0, PropSource::LvUp));
  EXPECT_TRUE(data.props().HaveEnoughProp(6001, 0));
  EXPECT_FALSE(data.props().HaveEnoughProp(6001, 1));
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(DataCenterPropTest, NoneAndShortEntriesOfListsAreSkippedWithTheirPosition) {
  data.props().AddProp(tv::RewardEntry{5, 10}, PropSource::Init);
  log().Clear();
  // The text gives four entries: the second is empty and the third has one number where an id and
  // a count are needed. Messages count positions from 0, so they name 1 and 2.
  const tv::IntRows rows = tv::UtilString::SplitStrToIntArr2("5,1||7|10,2", "|", ",");
  data.props().AddProp(rows, PropSource::Init);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"第1个道具长度不符合规范", "第2个道具长度不符合规范"}));
  EXPECT_EQ(data.props().GetPropCount(5), 11);
  EXPECT_EQ(data.props().GetPropCount(10), 2);

  // Hands over the errors logged so far and clears them, so that each call below is judged on its
  // own lines.
  const auto skipped = [&] {
    std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    log().Clear();
    return lines;
  };
  log().Clear();
  const std::vector<std::string> noneAndShort{"第1个道具长度不符合规范", "第2个道具长度不符合规范"};
  EXPECT_TRUE(data.props().HaveEnoughProp(rows));
  EXPECT_EQ(skipped(), noneAndShort);
  // Checked and spent: each skipped entry is named once, whether the price is paid or refused.
  EXPECT_TRUE(data.props().JudgeAndDescProp(rows, PropSource::LvUp));
  EXPECT_EQ(skipped(), noneAndShort);
  // The readable entries ask for 1 + 99 = 100 of item 5 while 10 are left, so the price is
  // refused, and the skipped entries are still named once.
  EXPECT_FALSE(data.props().JudgeAndDescProp(tv::UtilString::SplitStrToIntArr2("5,1||7|5,99", "|", ","),
                                             PropSource::LvUp));
  EXPECT_EQ(skipped(), noneAndShort);
  data.props().DescProp(DataCenterProp::Entries{{5, 1}, {}, {5, 1, 0}}, PropSource::LvUp);
  EXPECT_EQ(skipped(), std::vector<std::string>{"第1个道具长度不符合规范"});
  // Both entries are unusable, the first empty and the second without a count, so nothing is
  // granted.
  data.props().AddProp("|5", 0);
  EXPECT_EQ(skipped(), (std::vector<std::string>{"第0个道具长度不符合规范", "第1个道具长度不符合规范"}));
  // 11 were held, the paid price took 1 and the list above took 2 more.
  EXPECT_EQ(data.props().GetPropCount(5), 8);
  EXPECT_EQ(data.props().GetPropCount(10), 0);
  // An empty text splits into no rows at all, which is the same as a default value, and granting
  // it has to be harmless.
  EXPECT_EQ(tv::IntRows(), tv::UtilString::SplitStrToIntArr2("", "|", ","));
  data.props().AddProp(tv::IntRows(), PropSource::Init);
}

TEST_F(DataCenterPropTest, TextGrantsSplitOnBarsAndCommasWithSourceNone) {
  data.props().AddProp("5,2|10,1,1|1,30", 500);
  EXPECT_EQ(data.props().GetPropCount(5), 2);
  // The one hour lifetime starts from the given second 500, not from the current time.
  EXPECT_EQ(StacksOf(10), (Stacks{{500 + 3600, 1}}));
  EXPECT_EQ(data.user().GetGold(), 30);
  // The text form takes no source, so its grants are reported with None.
  for (const AnalyticsCall& call : data.analytics->props) EXPECT_EQ(call.source, PropSource::None);
}

TEST_F(DataCenterPropTest, BoxItemsKeepTheSailingStockInStep) {
  // The box is passed on to the sailing record with its id, its signed change and the flag that
  // holds back the save. Item 5 is no box and is not passed on.
  data.props().AddProp(tv::RewardEntry{6001, 3}, PropSource::Sailing, 0, true);
  data.props().DescProp(6001, 2, 0, PropSource::Sailing_OpenBox);
  data.props().AddProp(tv::RewardEntry{5, 3}, PropSource::Sailing);
  EXPECT_EQ(data.sailing->calls,
            (std::vector<std::tuple<int32_t, int32_t, bool>>{{6001, 3, true}, {6001, -2, false}}));
}

TEST_F(DataCenterPropTest, HistoryTotalsStopAtTwoBillion) {
  // Starts 10 below the cap, so adding 20 has to stop at 2,000,000,000 instead of reaching
  // 2,000,000,010.
  data.props().m_dicObtain[5] = 1'999'999'990;
  data.props().AddHistoryObtain(5, 20);
  EXPECT_EQ(data.props().GetHistoryObtain(5), 2'000'000'000);
  // The plain sum of 4,000,000,000 does not fit in int32_t, so the cap has to hold without the
  // addition wrapping to a negative number.
  data.props().AddHistoryObtain(5, 2'000'000'000);
  EXPECT_EQ(data.props().GetHistoryObtain(5), 2'000'000'000);
  // Type 0 is not a type to count, so no entry is created for it.
  data.props().AddHistoryTypeObtain(0, 5);
  EXPECT_TRUE(data.props().m_dicTypeObtain.empty());
  EXPECT_EQ(data.props().GetHistoryConsume(77), 0);
  EXPECT_EQ(data.props().GetHistoryTypeConsume(77), 0);

  // Stacks sum without wrapping.
  data.props().AddProp(5, 2'000'000'000, PropSource::Init);
  data.props().AddProp(5, 2'000'000'000, PropSource::Init);
  // Two grants of two billion also exceed int32_t, and the count stops at its largest value.
  EXPECT_EQ(data.props().GetPropCount(5), 2'147'483'647);
}

TEST_F(DataCenterPropTest, TheRecordRoundTripsWithItsOrder) {
  const int32_t t = data.Now();
  // Item 10 comes before item 5, and its timed stack before its permanent one, so neither order is
  // numeric. A container that sorts its keys would fail this test.
  data.props().AddProp(tv::RewardEntry{10, 2, 1}, PropSource::Init);
  data.props().AddProp(tv::RewardEntry{5, 1}, PropSource::Init);
  data.props().AddProp(tv::RewardEntry{10, 3}, PropSource::Init);
  data.props().DescProp(5, 1, 0, PropSource::LvUp);
  const std::string text = saves.Stored(tv::EGameSaveType::DataCenter_Prop);
  const std::string k = std::to_string(t + 3600);
  // The obtain time stays under the first stack of item 10 although a second stack follows. Item 5
  // is spent but keeps its entry with 0, and the history adds 2 + 3 = 5 for item 10.
  EXPECT_EQ(text, R"({"m_dicProps":{"10":{"propId":10,"mNumDic":{")" + k + R"(":2,"0":3},"mNumGetDic":{")" +
                      k + R"(":)" + std::to_string(t) +
                      R"(}},"5":{"propId":5,"mNumDic":{"0":0},"mNumGetDic":{"0":)" + std::to_string(t) +
                      R"(}}},"m_dicObtain":{"10":5,"5":1},"m_dicConsume":{"5":1},)" +
                      R"("m_dicTypeObtain":{"5":5,"3":1},"m_dicTypeConsume":{"3":1}})");

  DataCenterProp loaded;
  loaded.Load();
  EXPECT_EQ(tv::RecordJson::ToJson(loaded), text);
  // Loading has to restore both orders, because the stack order decides which stack is spent
  // first.
  EXPECT_EQ(loaded.m_dicProps.begin()->first, 10);
  EXPECT_EQ(loaded.FindProp(10)->mNumDic.begin()->first, t + 3600);
}

}  // namespace
