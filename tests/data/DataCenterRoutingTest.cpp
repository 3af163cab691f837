/*
 * Checks how the data center hands a reward to its owner by id, and how ConvertEntityReward works
 * out beforehand what a grant will give. A reward is an id, a count and optional hours, passed
 * singly, as a list of entries or as rows that may be absent. Crew go to the roster, antiques and
 * their fragments to the museum, gold to the user and other items to the inventory, while a random
 * box is replaced by its draws. Draws are forced in advance, so each expected result is exact.
 * Error lines pile up in the log, so tests clear it between steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "tests/data/DataParts.h"

namespace {

using data_test::E;
using data_test::Rows;
using tv::DataCenter;
using tv::IntRows;
using tv::PropSource;
using tv::RewardEntry;
using List = std::vector<RewardEntry>;

class DataCenterRoutingTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  data_test::RewardRouting& routing = data_test::AddRewardRouting(world);

  // The copy must be added first, because the star is written into the record that this creates.
  // Setting the star directly skips any upgrade steps; the conversion cases treat 3 as the top
  // star of antique 30001.
  void OwnAntique(int32_t id, int32_t star = 1) {
    data.antiques().AddOneCollection(id);
    data.antiques().GetDataCollection(id)->collectionStar = star;
  }
  // The parameter type settles which overload is called, so tests can pass plain brace lists.
  List Convert(const List& rewards) { return data.center().ConvertEntityReward(rewards); }
};

TEST_F(DataCenterRoutingTest, EachIdRangeGoesToItsOwner) {
  // The first copy creates the member and the second becomes one fragment, whose id is the crew id
  // plus 10000. Analytics still reports a single crew entry for the pair.
  data.center().AddEntity(RewardEntry{10001, 2}, PropSource::MainTask);
  EXPECT_TRUE(data.roster().HaveRole(10001));
  EXPECT_EQ(routing.Count(20001), 1) << "the second copy of a new member is a fragment";
  ASSERT_EQ(data.analytics->crews.size(), 1u);
  EXPECT_EQ(data.analytics->crews[0].source, PropSource::MainTask);

  data.center().AddEntity(RewardEntry{30001}, PropSource::None);
  EXPECT_TRUE(data.antiques().HaveCollection(30001)) << "an antique id alone is one copy";
  data.center().AddEntity(RewardEntry{40002, 4}, PropSource::None);
  EXPECT_EQ(data.antiques().GetFragmentCount(40002), 4);
  data.center().AddEntity(RewardEntry{11, 7}, PropSource::None);
  EXPECT_EQ(data.antiques().GetCurrency(), 7) << "item 11 is the museum shop's currency";
  EXPECT_EQ(routing.Count(11), 0);

  // Taken just before the grant, so the later comparison measures this grant and not the earlier
  // ones.
  const int64_t inventorySaves = saves.Version(tv::EGameSaveType::DataCenter_Prop);
  data.center().AddEntity(RewardEntry{5, 3}, PropSource::None);
  EXPECT_EQ(routing.Count(5), 3);
  EXPECT_GT(saves.Version(tv::EGameSaveType::DataCenter_Prop), inventorySaves) << "an item grant saves";
  data.center().AddEntity(RewardEntry{1, 100}, PropSource::None);
  EXPECT_EQ(data.user().GetGold(), 100);
  // A start ten minutes in the past separates the two possible clocks: 24 hours from base end
  // 85800 seconds from now, while hours counted from now would end after 86400.
  const int32_t base = data.Now() - 600;
  data.center().AddEntity(RewardEntry{6, 2, 24}, PropSource::None, base);
  ASSERT_NE(data.props().FindProp(6), nullptr);
  EXPECT_TRUE(data.props().FindProp(6)->mNumDic.contains(base + 24 * 3600)) << "hours count from propTime";
  EXPECT_TRUE(world.ErrorLines().empty()) << testing::PrintToString(world.ErrorLines());
}

TEST_F(DataCenterRoutingTest, ListsGrantInOrderSkippingNoneAndShortEntries) {
  // Entries are numbered from 0 in the messages, so 1, 2 and 3 are the absent row, the crew id
  // without a count and the empty row. The antique at 4 passes with its id alone, and the grants
  // around the bad entries still happen in order.
  data.center().AddEntity(Rows({E({5, 1}), std::nullopt, E({10002}), E({}), E({30002}), E({6, 2})}),
                          PropSource::Sailing);
  EXPECT_EQ(world.ErrorLines(),
            (std::vector<std::string>{"第1个道具长度不符合规范", "第2个道具长度不符合规范",
                                      "第3个道具长度不符合规范"}));
  ASSERT_EQ(data.analytics->props.size(), 2u);
  EXPECT_EQ(data.analytics->props[0].propId, 5);
  EXPECT_EQ(data.analytics->props[1].propId, 6);
  EXPECT_FALSE(data.roster().HaveRole(10002)) << "a crew id needs its count";
  EXPECT_TRUE(data.antiques().HaveCollection(30002));

  log().Clear();
  // A crew fragment needs its count as well. The two good entries add up, 1 + 2 = 3 of item 7.
  data.center().AddEntity(List{{7, 1}, {}, {20002}, {7, 2}}, PropSource::None);
  EXPECT_EQ(world.ErrorLines(),
            (std::vector<std::string>{"第1个道具长度不符合规范", "第2个道具长度不符合规范"}));
  EXPECT_EQ(routing.Count(7), 3);

  log().Clear();
  data.center().AddEntity(IntRows(), PropSource::None);
  EXPECT_TRUE(world.ErrorLines().empty()) << "an absent list grants nothing";
}

TEST_F(DataCenterRoutingTest, ARandomBoxGrantsOneDrawPerCopy) {
  // The box's weights are 10 for item 5, 0 for item 6 and 30 for item 7. A draw of 0 therefore
  // gives item 5, and 10 and 39 both give item 7.
  world.Draws({0, 10, 39});
  data.center().AddEntity(RewardEntry{6101, 3}, PropSource::Sailing_OpenBox);
  EXPECT_EQ(routing.Count(5), 1);
  EXPECT_EQ(routing.Count(6), 0) << "a row of weight 0 is never drawn";
  EXPECT_EQ(routing.Count(7), 2);
  EXPECT_EQ(routing.Count(6101), 0) << "the box itself is not kept";

  for (const int32_t count : {0, -2}) {
    // One forced draw is queued and must still be there afterwards, which shows that a count of
    // zero or less never reaches the random generator. It is then cleared so that it cannot serve
    // a later step.
    world.Draws({5});
    data.center().AddEntity(RewardEntry{6101, count}, PropSource::None);
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 1u) << "no draw for " << count;
    runtime().GetRandom().ClearForced();
  }
  // Still the three items from the first grant, so the empty grants added nothing.
  EXPECT_EQ(routing.Count(5) + routing.Count(7), 3);
}

// The cases sit on the edges of the running weight, which is 10 after item 5 and 40 at the end: 9
// is the last value for item 5, 10 the first for item 7, and 39 the highest possible draw.
TEST_F(DataCenterRoutingTest, DrawsFollowTheRunningWeightAndLogEachStep) {
  const struct {
    int32_t random;
    int32_t drawn;
  } cases[] = {{0, 5}, {9, 5}, {10, 7}, {39, 7}};
  for (const auto& c : cases) {
    log().Clear();
    world.Draws({static_cast<double>(c.random)});
    EXPECT_EQ(DataCenter::GetRandomdReward(6101), (RewardEntry{c.drawn, 1})) << c.random;
    EXPECT_EQ(world.ErrorLines(),
              (std::vector<std::string>{"totalWeight:40 random:" + std::to_string(c.random),
                                        "reward[0]:" + std::to_string(c.drawn)}));
  }
}

// With a total weight of 0 there is no result. The log line still says random:0, but that is not a
// draw, as the forced value left in the queue shows.
TEST_F(DataCenterRoutingTest, BoxesWithoutRowsOrWeightDrawNothing) {
  for (const int32_t box : {6102, 6103, 999}) {
    log().Clear();
    world.Draws({0});
    EXPECT_EQ(DataCenter::GetRandomdReward(box), std::nullopt) << box;
    EXPECT_EQ(world.ErrorLines(), std::vector<std::string>{"totalWeight:0 random:0"}) << box;
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 1u) << "nothing to draw from: no draw taken";
    runtime().GetRandom().ClearForced();
  }
  // Granting such a box leaves no trace in the inventory: neither contents nor the box itself.
  data.center().AddEntity(RewardEntry{6102, 2}, PropSource::None);
  data.center().AddEntity(RewardEntry{6103, 1}, PropSource::None);
  EXPECT_TRUE(data.props().m_dicProps.empty());

  log().Clear();
  // Rows 0 and 1 are too short and are left out of the total as well, so only item 7's weight of
  // 30 counts.
  world.Draws({0});
  EXPECT_EQ(DataCenter::GetRandomdReward(6104), (RewardEntry{7, 1})) << "short rows are skipped";
  EXPECT_EQ(world.ErrorLines(),
            (std::vector<std::string>{"第0个道具长度不符合规范", "第1个道具长度不符合规范",
                                      "totalWeight:30 random:0", "reward[0]:7"}));
}

// Each case gives the state before, the input and the list to show. The setup runs after a reset,
// so ownership from one case cannot change the next.
TEST_F(DataCenterRoutingTest, ConversionShowsWhatTheGrantGives) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    List input;
    List converted;
  };
  // Fragment ids are the original id plus 10000. Three copies of an unowned member are 1 member
  // and 2 fragments, or 3 fragments if owned. Each duplicate antique is worth 5: three copies of a
  // new one give 1 antique and 2 x 5 = 10 fragments, and two copies at the top star give 10 of
  // item 11. Ownership is read as it stands, so two separate entries for a new member both stay
  // crew.
  const std::vector<Case> cases = {
      {"new crew, 3 copies", [] {}, {{10001, 3}}, {{10001, 1}, {20001, 2}}},
      {"new crew, 1 copy", [] {}, {{10001, 1}}, {{10001, 1}}},
      {"owned crew", [this] { data.roster().AddRole(10001, PropSource::None); }, {{10001, 3}}, {{20001, 3}}},
      {"owned antique below its top star", [this] { OwnAntique(30001, 2); }, {{30001, 1}}, {{40001, 5}}},
      {"owned antique, id alone", [this] { OwnAntique(30001); }, {{30001}}, {{40001, 5}}},
      {"owned antique at its top star", [this] { OwnAntique(30001, 3); }, {{30001, 2}}, {{11, 10}}},
      {"new antique, 3 copies", [] {}, {{30002, 3}}, {{30002, 1}, {40002, 10}}},
      {"new antique, id alone", [] {}, {{30002}}, {{30002}}},
      {"item with hours", [] {}, {{5, 2, 24}}, {{5, 2, 24}}},
      {"random box, 3 copies",
       [this] {
         // The draws pick items 5, 7 and 7. They stay three entries; the two 7s are not merged.
         world.Draws({0, 10, 39});
       },
       {{6101, 3}},
       {{5, 1}, {7, 1}, {7, 1}}},
      {"random box, no copies", [] {}, {{6101, 0}}, {}},
      {"two copies of a new member stay two crew entries",
       [] {},
       {{10002, 1}, {10002, 1}},
       {{10002, 1}, {10002, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.center().ResetDataCenter();
    c.setup();
    // A separate copy goes in, so the case's own input remains as the reference for the check that
    // conversion changes nothing.
    const List input = c.input;
    EXPECT_EQ(Convert(input), c.converted);
    EXPECT_EQ(input, c.input) << "the input is left as it is";
  }
}

TEST_F(DataCenterRoutingTest, GrantingTheConvertedListMatchesWhatWasShown) {
  // The conversion gives the member and 2 fragments. Repeated below with the member now owned, it
  // gives 3 fragments, hence 5 in total.
  data.center().AddEntity(Convert({{10001, 3}}), PropSource::None);
  EXPECT_TRUE(data.roster().HaveRole(10001));
  EXPECT_EQ(routing.Count(20001), 2);
  data.center().AddEntity(Convert({{10001, 3}}), PropSource::None);
  EXPECT_EQ(routing.Count(20001), 5);

  data.center().AddEntity(Convert({{10002, 1}, {10002, 1}}), PropSource::None);
  EXPECT_TRUE(data.roster().HaveRole(10002));
  EXPECT_EQ(routing.Count(20002), 1) << "the second entry becomes a fragment when it is granted";

  OwnAntique(30001, 3);
  data.center().AddEntity(Convert({{30001, 2}}), PropSource::None);
  EXPECT_EQ(data.antiques().GetCurrency(), 10) << "duplicates of a maxed antique are kept as its currency";
}

TEST_F(DataCenterRoutingTest, NoneAndShortEntriesAreDroppedFromTheConversion) {
  // Entries 0 and 2 fail, the first being absent and the other a crew id without a count. The
  // antique id alone is kept, and is not filled up with a count of 1.
  const IntRows rewards = Rows({std::nullopt, E({5, 1}), E({10001}), E({30002})});
  const IntRows copy = rewards;
  EXPECT_EQ(data.center().ConvertEntityReward(rewards), (List{{5, 1}, {30002}}));
  EXPECT_EQ(rewards, copy);
  EXPECT_EQ(world.ErrorLines(),
            (std::vector<std::string>{"第0个道具长度不符合规范", "第2个道具长度不符合规范"}));
  EXPECT_TRUE(data.center().ConvertEntityReward(IntRows()).empty());
}

TEST_F(DataCenterRoutingTest, MissingRowsPassTheConversionAndGrantNothing) {
  // No crew row is needed here: the split into 1 member and 1 fragment is plain arithmetic on
  // count and id, so nothing is logged.
  EXPECT_EQ(Convert({{10099, 2}}), (List{{10099, 1}, {20099, 1}})) << "the fragment id follows from the id";
  EXPECT_TRUE(world.ErrorLines().empty());

  // Antiques do need their configuration to be converted. Without an antique row, or without a row
  // for its quality, the entry passes through unchanged, and a different message tells which of
  // the two was missing.
  EXPECT_EQ(Convert({{39998, 2}}), (List{{39998, 2}}));
  EXPECT_EQ(world.ErrorLines(), std::vector<std::string>{"未找到藏品的配置:39998"});
  log().Clear();
  EXPECT_EQ(Convert({{30009, 2}}), (List{{30009, 2}}));
  EXPECT_EQ(world.ErrorLines(), std::vector<std::string>{"未找到藏品品质的配置:30009"});

  // Although conversion lets such ids through, granting them must leave the roster, the museum and
  // the inventory empty.
  data.center().AddEntity(List{{10099, 1}, {30009, 2}, {39998, 1}, {999, 1}, {6999, 1}, {29999, 1}},
                          PropSource::None);
  EXPECT_TRUE(data.roster().dicRoles.empty());
  EXPECT_TRUE(data.antiques().dicCollections.empty());
  EXPECT_TRUE(data.props().m_dicProps.empty());
}

TEST_F(DataCenterRoutingTest, IdRangesIncludeTheirBounds) {
  const struct {
    bool (*predicate)(int32_t);
    int32_t low;
    int32_t high;
  } ranges[] = {{DataCenter::IsRoleId, 10000, 19999},
                {DataCenter::IsCollectionId, 30000, 39999},
                {DataCenter::IsCollectionFragmentId, 40000, 49999},
                {DataCenter::IsBoxId, 6000, 6999}};
  // Tests both ends of each range and the number just outside, since a wrong comparison sign would
  // show only there.
  for (const auto& r : ranges) {
    EXPECT_FALSE(r.predicate(r.low - 1)) << r.low;
    EXPECT_TRUE(r.predicate(r.low)) << r.low;
    EXPECT_TRUE(r.predicate(r.high)) << r.high;
    EXPECT_FALSE(r.predicate(r.high + 1)) << r.high;
  }
  // Being in the box range is not enough: 6001 and 6999 both lie within 6000 to 6999, yet neither
  // counts as a random box.
  EXPECT_TRUE(DataCenter::IsRandomBox(6101));
  EXPECT_FALSE(DataCenter::IsRandomBox(6001)) << "a plain box";
  EXPECT_FALSE(DataCenter::IsRandomBox(6999)) << "no row";
}

TEST_F(DataCenterRoutingTest, OwnershipIconsAndQualitiesByKind) {
  EXPECT_FALSE(data.center().EntityIsExist(10001));
  EXPECT_FALSE(data.center().EntityIsExist(30001));
  EXPECT_FALSE(data.center().EntityIsExist(5));
  EXPECT_FALSE(data.center().EntityIsExist(1));
  data.center().AddEntity(List{{10001, 1}, {30001, 1}, {5, 1}, {1, 10}}, PropSource::None);
  EXPECT_TRUE(data.center().EntityIsExist(10001));
  EXPECT_TRUE(data.center().EntityIsExist(30001));
  EXPECT_TRUE(data.center().EntityIsExist(5));
  EXPECT_TRUE(data.center().EntityIsExist(1)) << "gold counts";

  EXPECT_EQ(DataCenter::GetRewardIcon(10001), "icon_captain_1");
  EXPECT_EQ(DataCenter::GetRewardIcon(5), "icon5");
  EXPECT_EQ(DataCenter::GetRewardIcon(999), "");

  // Items 101 to 106 cover the qualities 0 to 5. The ids without a row, 10099 and 999, fall back
  // to 3.
  const struct {
    int32_t id;
    int32_t quality;
  } qualities[] = {{101, 0}, {102, 1},   {103, 2},   {104, 3},   {105, 4},
                   {106, 5}, {10001, 4}, {10002, 2}, {10099, 3}, {999, 3}};
  for (const auto& q : qualities) EXPECT_EQ(DataCenter::GetRewardQuality(q.id), q.quality) << q.id;
}

}  // namespace
