/*
 * Exercises the crew roster: gaining members, paying for levels and stars, saving and loading, and
 * the queries other records build on it. The fixture fills small tables and an empty store, the
 * tests set levels, gold and items directly, and then they compare the answer with what was paid,
 * stored and announced. Announcements come from the crew helper as text, Role(id,kind,arguments)
 * and Power(old,new), and reading them empties the recorder. Tests therefore read once before the
 * call they examine, so that earlier events do not mix in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/RegisterTypes.h"
#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerPrefsUtil.h"
#include "data/RoleBindingSkill.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "progression/GiftManager.h"
#include "progression/RegisterGiftTypes.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::PropSource;

// "[[a,b],[c,d]]", "none" for no list.
std::string Text(const tv::IntRows& rows) {
  // A missing list and an empty one differ: the first gives "none", the second "[]". Expected
  // prices rely on this, since no price is a missing list.
  if (!rows) return "none";
  std::string text = "[";
  for (const tv::IntArray& row : *rows) {
    // The text already holds the opening bracket, so a length above 1 means an earlier row was
    // written and a comma is due. One row {1,300} grows from "[" to "[[1,300]" and ends as
    // "[[1,300]]".
    text += text.size() > 1 ? ",[" : "[";
    std::string numbers;
    // A row that holds no array prints as "[]", so it stays visible in the text instead of
    // vanishing.
    for (const int32_t n : row.value_or(std::vector<int32_t>{}))
      numbers += (numbers.empty() ? "" : ",") + std::to_string(n);
    text += numbers + "]";
  }
  return text + "]";
}

// Keeps the order of the list, so the expectations below check sorting and add order as well as
// membership.
std::vector<int32_t> Ids(const tv::DataCenterRole::RoleList& roles) {
  std::vector<int32_t> ids;
  for (const tv::BaseRole* role : roles) ids.push_back(role->Id);
  return ids;
}

class DataCenterRoleTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  DataCenterRoleTest() {
    tv::progression::RegisterGiftTypes();
    // The gift row has to be there before a test adds crew, because gaining a member is what can
    // trigger the gift.
    world.Fill(data.tables->giftList, {{{"payId", 701}, {"parameters", "60,10"}}});
  }

  // The crew member of the triggered gift on offer, 0 when none.
  int32_t OfferedRole() {
    const auto gifts = tv::FrameworkEntry::GetModule<tv::GiftManager>();
    return gifts->IsTriggerGiftRunning() ? gifts->m_triggerRoleId : 0;
  }

  // Prices name gold as item 1, but its amount is kept in the user record, so tests set and read
  // it there and not among the props.
  int32_t Gold() { return data.user().m_iGold; }
  std::string StoredRoster() { return saves.Stored(tv::EGameSaveType::DataCenter_Role); }
};

// ---------------------------------------------------------------- adding crew
TEST_F(DataCenterRoleTest, AFirstGainAddsAFreeMemberFlagsItCountsItsTagsAndReportsIt) {
  data.roster().AddRole(10002, PropSource::Sailing);

  const tv::BaseRole* role = data.roster().GetRoleById(10002);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->roleLevel, 1);
  EXPECT_EQ(role->roleStarLevel, 1);
  EXPECT_EQ(role->roleSkillPoint, 1);
  EXPECT_TRUE(role->roleState.IsInState(tv::ERoleState::free));
  EXPECT_TRUE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10002));
  EXPECT_EQ(data.roster().dicRoleLabelCount.at(5), 1);
  // The third value is the member's quality, which is 2 for 10002.
  EXPECT_THAT(data.analytics->crews,
              ElementsAre(data_test::AnalyticsCall{10002, "人物", 2, PropSource::Sailing}));
  EXPECT_EQ(OfferedRole(), 0) << "quality 2 offers no gift";
  EXPECT_NE(StoredRoster().find("\"10002\""), std::string::npos) << "saved at once";
  // Kind 4 is the addition of a member; it carries no arguments.
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10002,4,[])")) << "no power refresh for an addition";
}

TEST_F(DataCenterRoleTest, AnOwnedIdBecomesOneFragmentWithTheSourceAndNoCrewEvent) {
  // The first of the three copies makes the member and the other two become fragments. A
  // fragment's id is the crew id plus 10000, so 10003 gives two of 20003.
  data.roster().AddRole(10003, PropSource::Init, 3);
  EXPECT_THAT(Ids(data.roster().listRoles()), ElementsAre(10003));
  EXPECT_EQ(data.props().GetPropCount(20003), 2);
  // This read also empties the recorder, which is why the check after the next copy can expect
  // nothing at all.
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10003,4,[])"));
  EXPECT_EQ(data.analytics->crews.size(), 1u);
  ASSERT_FALSE(data.analytics->props.empty());
  EXPECT_EQ(data.analytics->props.back().source, PropSource::Init);

  data.roster().AddOneRole(10003, PropSource::Dungeon);
  EXPECT_EQ(data.props().GetPropCount(20003), 3);
  EXPECT_EQ(data.analytics->props.back().source, PropSource::Dungeon);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());
}

TEST_F(DataCenterRoleTest, AnSsrFirstGainTriggersTheGiftAndTagCountsCountEveryMember) {
  data.roster().AddRole(10001, PropSource::None);
  data.roster().AddRole(10002, PropSource::None);
  // The second copy of 10001 becomes a fragment and must not count its tags again: tag 5 stays at
  // 2, one each from 10001 and 10002.
  data.roster().AddRole(10001, PropSource::None);
  EXPECT_EQ(OfferedRole(), 10001);
  EXPECT_EQ(data.roster().dicRoleLabelCount.at(5), 2);
  EXPECT_EQ(data.roster().dicRoleLabelCount.at(6), 1);
  EXPECT_THAT(Ids(data.roster().listRoles()), ElementsAre(10001, 10002)) << "add order";
}

TEST_F(DataCenterRoleTest, AnIdWithoutACrewRowIsRefusedWithOneError) {
  data.roster().AddRole(15000, PropSource::None);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "未找到角色的配置:15000"));
  EXPECT_TRUE(data.roster().dicRoles.empty());
  // The refused id must not slip through as a fragment either; 25000 is the fragment id that 15000
  // would have.
  EXPECT_EQ(data.props().GetPropCount(25000), 0);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());
}

// ---------------------------------------------------------------- level-up
TEST_F(DataCenterRoleTest, LevelUpToMaxStopsAtTheCaptainCapAndTheItemsHeld) {
  // Each step costs 100 gold, the captain's level caps crew at 20 and the call asks for up to five
  // steps. From 18 with 1000 gold the cap stops it after two steps, leaving 800. With 100 gold the
  // money stops it after one. From 3 with plenty it takes all five, reaching 8 for 500.
  struct Case {
    int32_t level;
    int32_t gold;
    bool raised;
    int32_t expected;
    int32_t goldLeft;
  };
  for (const Case& c :
       {Case{18, 1000, true, 20, 800}, Case{18, 100, true, 19, 0}, Case{18, 99, false, 18, 99},
        Case{20, 1000, false, 20, 1000}, Case{3, 10000, true, 8, 9500}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.gold));
    // Clearing the roster gives every case a new member at its starting values, and the counter
    // must go back to 0 because it adds up over calls.
    data.roster().dicRoles.clear();
    data.roster().m_levelUpCount = 0;
    data.user().m_iGold = c.gold;
    tv::BaseRole& role = crew.Own(10002);
    role.roleLevel = c.level;
    // Drops whatever the setup announced, so the events read below belong to LevelUpToMax.
    crew.CrewEvents();

    EXPECT_EQ(data.roster().LevelUpToMax(role, 5), c.raised);
    EXPECT_EQ(role.roleLevel, c.expected);
    EXPECT_EQ(data.roster().m_levelUpCount, c.expected - c.level);
    EXPECT_EQ(Gold(), c.goldLeft);
    const std::vector<std::string> events = crew.CrewEvents();
    // The arguments are the number of steps and the level reached, so 18 to 20 reads [2,20]. Only
    // the first event is compared, because a power refresh may follow it.
    if (c.raised)
      EXPECT_EQ(events.front(), "Role(10002,0,[" + std::to_string(c.expected - c.level) + "," +
                                    std::to_string(c.expected) + "])");
    else
      EXPECT_THAT(events, IsEmpty());
  }
}

TEST_F(DataCenterRoleTest, SingleStepsAndTheHighestAffordableLevel) {
  tv::BaseRole& role = crew.Own(10002);
  role.roleLevel = 18;
  data.user().m_iGold = 99;
  EXPECT_FALSE(data.roster().CanLevelUpOne(role));
  // Callers cannot use the result as a level without checking for 0 first, since it stands for no
  // affordable step.
  EXPECT_EQ(data.roster().GetMaxLevel(role), 0) << "0, not the current level";
  EXPECT_FALSE(data.roster().LevelUpOne(role));

  data.user().m_iGold = 1000;
  EXPECT_EQ(data.roster().GetMaxLevel(role), 20);
  EXPECT_TRUE(data.roster().LevelUpOne(role));
  EXPECT_EQ(role.roleLevel, 19);
  EXPECT_EQ(Gold(), 900);

  role.roleLevel = 20;
  EXPECT_FALSE(data.roster().CanLevelUpOne(role)) << "at the cap, items or not";
  EXPECT_EQ(data.roster().GetMaxLevel(role), 0);
  data.user().m_iLevel = 3;
  EXPECT_TRUE(data.roster().CanLevelUpOne(role)) << "the captain's level 3 raises the cap to 30";
  // Three steps of 100 are merged into one entry for item 1, not listed as three rows.
  EXPECT_EQ(Text(data.roster().GetLevelUpConsumption(20, 23)), "[[1,300]]");
}

TEST_F(DataCenterRoleTest, AFailedPaymentGrantsNoLevel) {
  tv::BaseRole& role = crew.Own(10002);
  role.roleLevel = 5;
  data.user().m_iGold = 150;
  crew.CrewEvents();
  // The price is taken for the whole jump or not at all: 150 gold would cover level 6, but asking
  // for 7 does not settle for it.
  EXPECT_FALSE(data.roster().LevelUp(role, 7)) << "two levels cost 200";
  EXPECT_EQ(role.roleLevel, 5);
  EXPECT_EQ(Gold(), 150);
  // A target at or below the current level is refused before any payment, so gold and level both
  // stay put.
  EXPECT_FALSE(data.roster().LevelUp(role, 5)) << "no step";
  EXPECT_FALSE(data.roster().LevelUp(role, 3)) << "never down";
  EXPECT_EQ(role.roleLevel, 5);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());

  EXPECT_TRUE(data.roster().LevelUp(role, 6));
  EXPECT_EQ(role.roleLevel, 6);
  EXPECT_EQ(Gold(), 50);
}

TEST_F(DataCenterRoleTest, LevelsPastTheLevelTableAreNeverFree) {
  // Captain cap 30, but the level table ends at 25.
  std::string levels = "roleLevel\tneedProp\n";
  // Row 25 has a price as well, but there is no row 26 to reach, so that price must never buy a
  // step.
  for (int32_t level = 1; level <= 25; ++level) levels += std::to_string(level) + "\t1,100\n";
  world.Fill(data.tables->roleLevelList, levels);
  data.user().m_iLevel = 3;
  data.user().m_iGold = 100000;
  tv::BaseRole& role = crew.Own(10002);
  role.roleLevel = 24;

  // The smaller limit wins: the captain would allow 30, the table ends at 25.
  EXPECT_EQ(data.roster().GetMaxLevel(role), 25);
  EXPECT_TRUE(data.roster().LevelUpToMax(role, 5));
  EXPECT_EQ(role.roleLevel, 25);
  EXPECT_FALSE(data.roster().CanLevelUpOne(role));
  EXPECT_FALSE(data.roster().LevelUp(role, 26));
  EXPECT_EQ(role.roleLevel, 25);
  EXPECT_FALSE(role.CanLevelUp()) << "the top level cannot keep the badge lit";
}

TEST_F(DataCenterRoleTest, AMissingLevelRowOrCaptainRowIsNoPriceWithAnError) {
  std::string levels = "roleLevel\tneedProp\n";
  for (int32_t level = 1; level <= 30; ++level)
    if (level != 19) levels += std::to_string(level) + "\t1,100\n";
  world.Fill(data.tables->roleLevelList, levels);
  data.user().m_iGold = 100000;
  tv::BaseRole& role = crew.Own(10002);
  role.roleLevel = 17;
  // Clears setup messages, so a match below comes from the calls that follow.
  log().Clear();

  EXPECT_EQ(data.roster().GetMaxLevel(role), 19);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "role_level has no row for level 19"));
  role.roleLevel = 19;
  EXPECT_FALSE(data.roster().CanLevelUpOne(role));
  // A missing price has to block the step; read as an empty price, it would hand out the level for
  // nothing.
  EXPECT_FALSE(data.roster().LevelUp(role, 20));
  EXPECT_EQ(Gold(), 100000);

  // The captain table has no level 9, so no cap is known. That counts as no step allowed, not as
  // no limit, even for a member at level 5 with gold to spare.
  data.user().m_iLevel = 9;
  log().Clear();
  role.roleLevel = 5;
  EXPECT_FALSE(data.roster().CanLevelUpOne(role));
  EXPECT_EQ(data.roster().GetMaxLevel(role), 0);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "用户等级超出配置上限:9"));
}

// ---------------------------------------------------------------- star-up
TEST_F(DataCenterRoleTest, StarPriceUsesOwnFragmentsFirstAndUniversalItemsForTheRest) {
  struct Case {
    const char* needProp;
    int32_t own;
    int32_t universal;
    int32_t gold;
    const char* price;
  };
  // A price entry for item 10 may be met with the member's own fragments, 20002 here, and item 10
  // fills the gap. Of 30 needed, 12 owned leave 18, giving [20002,12],[10,18]. An item that pays
  // nothing gets no row of its own. Any other entry, such as 5000 gold, must be covered in full,
  // or the whole price is missing.
  const Case cases[] = {
      {"10,30", 10, 25, 0, "[[20002,10],[10,20]]"},
      {"10,30", 40, 0, 0, "[[20002,30]]"},
      {"10,30", 0, 30, 0, "[[10,30]]"},
      {"10,30", 10, 15, 0, "none"},
      {"10,30;1,5000", 12, 25, 5000, "[[20002,12],[10,18],[1,5000]]"},
      {"10,30;1,5000", 40, 0, 5000, "[[20002,30],[1,5000]]"},
      {"10,30;1,5000", 12, 10, 5000, "none"},
      {"10,30;1,5000", 40, 0, 4999, "none"},
      {"", 40, 40, 5000, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.needProp) + " " + std::to_string(c.own) + "+" + std::to_string(c.universal));
    // The member stands at star 1 and pays by row 1; row 2 is there so that a next star exists.
    world.Fill(data.tables->roleStarList, std::string("starLevel\tneedProp\tgrowupAttribute\tskillPoint\n") +
                                              "1\t" + c.needProp + "\t100\t1\n2\t" + c.needProp +
                                              "\t120\t1\n");
    // Items from the case before would add to the counts, so the store is emptied before the new
    // amounts are given.
    data.props().m_dicProps.clear();
    if (c.own) crew.Give(20002, c.own);
    if (c.universal) crew.Give(10, c.universal);
    data.user().m_iGold = c.gold;
    // A loose member outside the roster is enough here, because a price needs only its id, its
    // star and the items held.
    const tv::BaseRole role = [] {
      tv::BaseRole fresh;
      fresh.Init(10002);
      return fresh;
    }();
    EXPECT_EQ(Text(data.roster().GetStarUpPropConsumption(role)), c.price);
    // The yes-or-no answer has to agree with the price in every case, otherwise a button could
    // light up for a star that cannot be paid.
    EXPECT_EQ(data.roster().CanRoleStarUp(role), std::string(c.price) != "none");
  }
}

TEST_F(DataCenterRoleTest, TheTopStarHasNoPriceAndFragmentNeedIgnoresUniversalItems) {
  tv::BaseRole& role = crew.Own(10002);
  crew.Give(20002, 29);
  crew.Give(10, 100);
  data.user().m_iGold = 5000;
  EXPECT_TRUE(data.roster().NeedUseNormalStarUpProp(role)) << "own 29 < 30, even though item 10 covers it";
  // The total adds both kinds, 29 own fragments and 100 of item 10, while the question above looks
  // at own fragments alone.
  EXPECT_EQ(data.roster().GetTotalStarUpPropCount(10002), 129);
  crew.Give(20002, 1);
  EXPECT_FALSE(data.roster().NeedUseNormalStarUpProp(role));

  // Star 5 is the last, so nothing can be bought; the 30 fragments must still be there after the
  // refused payment.
  role.roleStarLevel = 5;
  EXPECT_EQ(Text(data.roster().GetStarUpPropConsumption(role)), "none");
  EXPECT_FALSE(data.roster().ConsumeStarUpProp(role));
  EXPECT_EQ(data.props().GetPropCount(20002), 30);
}

TEST_F(DataCenterRoleTest, ConsumeAndStarUpRaisesOnlyAfterThePriceWasPaid) {
  tv::BaseRole& role = crew.Own(10002);
  crew.Give(20002, 12);
  crew.Give(10, 25);
  // One gold short of 5000. The fragments alone would suffice, so this shows that nothing is taken
  // until each part of the price is covered.
  data.user().m_iGold = 4999;
  crew.CrewEvents();
  EXPECT_FALSE(data.roster().ConsumeAndStarUp(role));
  EXPECT_EQ(role.roleStarLevel, 1);
  EXPECT_EQ(data.props().GetPropCount(20002), 12);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());

  data.user().m_iGold = 6000;
  EXPECT_TRUE(data.roster().ConsumeAndStarUp(role));
  EXPECT_EQ(role.roleStarLevel, 2);
  EXPECT_EQ(role.roleSkillPoint, 2) << "the points of the star reached";
  EXPECT_EQ(data.roster().m_starUpCount, 1);
  // Of the 30 needed, all 12 own fragments go first and item 10 pays the other 18, leaving 7 of
  // 25. Gold drops from 6000 to 1000.
  EXPECT_EQ(data.props().GetPropCount(20002), 0);
  EXPECT_EQ(data.props().GetPropCount(10), 7);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(crew.CrewEvents().front(), "Role(10002,1,[1,2])");
}

TEST_F(DataCenterRoleTest, BadStarRowsAreNoPriceOrSkippedEntriesWithAnError) {
  world.Fill(data.tables->roleStarList,
             "starLevel\tneedProp\tgrowupAttribute\tskillPoint\n1\t10,30;;1,5000\t100\t1\n2\t10,30\t120\t1\n"
             "4\t10,30\t150\t2\n5\t10,30\t200\t2\n");
  tv::BaseRole& role = crew.Own(10002);
  crew.Give(20002, 40);
  data.user().m_iGold = 5000;
  log().Clear();
  // The empty entry between the two semicolons is skipped and the entries around it still count.
  // The message numbers entries from 0, so it names entry 1.
  EXPECT_EQ(Text(data.roster().GetStarUpPropConsumption(role)), "[[20002,30],[1,5000]]");
  EXPECT_TRUE(world.Logged(LogLevel::Error, "第1个道具长度不符合规范"));

  // Row 3 is missing although 4 and 5 exist, so the gap must not be taken for the top star or
  // priced by a neighbour.
  role.roleStarLevel = 3;
  log().Clear();
  EXPECT_EQ(Text(data.roster().GetStarUpPropConsumption(role)), "none");
  EXPECT_TRUE(world.Logged(LogLevel::Error, "role_star has no row for star 3"));
  EXPECT_FALSE(data.roster().NeedUseNormalStarUpProp(role));
}

// ---------------------------------------------------------------- record events and save
TEST_F(DataCenterRoleTest, RefreshRoleSavesThenAnnouncesAndRefreshesPowerForGrowthOnly) {
  crew.Own(10002);
  crew.Seat({10002});
  const int32_t power = data.roster().GetRoleById(10002)->GetPower();
  using T = tv::RoleInfoEventType;
  for (const T type : {T::LEVEL_UP, T::STAR_UP, T::SKILL_UP, T::SKILL_RESET, T::ADD_ROLE, T::CHANGE_STATE}) {
    const int32_t kind = static_cast<int32_t>(type);
    SCOPED_TRACE(kind);
    // The counter serves as a marker: it takes a new value on each pass, so finding that value in
    // the store shows that this call saved the roster.
    data.roster().m_levelUpCount = kind;
    data.roster().RefreshRole(10002, type, tv::IntArray(std::vector<int32_t>{kind}));
    EXPECT_NE(StoredRoster().find("\"m_levelUpCount\":" + std::to_string(kind)), std::string::npos);
    std::vector<std::string> expected{"Role(10002," + std::to_string(kind) + ",[" + std::to_string(kind) +
                                      "])"};
    // Kinds 0 to 3 change a member's strength, so the power of the seated crew is worked out
    // again. The first refresh goes from 0 to the full power; later ones report the same number
    // twice. An addition or a change of state leaves the total alone.
    if (kind <= 3)
      expected.push_back("Power(" + std::to_string(kind == 0 ? 0 : power) + "," + std::to_string(power) +
                         ")");
    EXPECT_EQ(crew.CrewEvents(), expected);
  }
}

TEST_F(DataCenterRoleTest, StoredFormListsTheMembersTwiceAndLoadRebuildsWhatIsDerived) {
  tv::BaseRole& role = crew.Own(10001);
  role.roleLevel = 7;
  crew.Own(10004);
  data.roster().m_levelUpCount = 6;
  data.roster().m_starUpCount = 2;
  data.roster().dicRoleLabelCount[5] = 99;  // stale: Load recounts
  data.roster().Save();
  const std::string stored = StoredRoster();
  // The search for each key starts where the one before was found, so the list checks the order of
  // the stored fields and not just that they are there.
  const std::vector<std::string> keys{
      "\"listRoles\":[{\"Id\":10001", "\"dicRoles\":{\"10001\":{", "\"10004\"",
      "\"dicRoleLabelCount\":",       "\"roleRedotManager\":{}",   "\"m_levelUpCount\":6",
      "\"m_starUpCount\":2"};
  size_t at = 0;
  for (const std::string& key : keys) {
    const size_t found = stored.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " in order in " << stored;
    at = found;
  }

  auto loaded = std::make_shared<tv::DataCenterRole>();
  // The new record takes the roster's place before it loads, so lookups through the data centre
  // reach it and not the old one.
  data.dataCenter->SetRoleRecord(loaded);
  loaded->Load();
  EXPECT_THAT(Ids(loaded->listRoles()), ElementsAre(10001, 10004));
  // The link to the crew table is not taken from the save; it is set again from the id while
  // loading.
  ASSERT_NE(loaded->GetRoleById(10001)->configRole, nullptr) << "relinked";
  EXPECT_EQ(loaded->GetRoleLevel(10001), 7);
  // The stale 99 is gone: 10001 alone has tag 5, while 10001 and 10004 share tag 6.
  EXPECT_EQ(loaded->dicRoleLabelCount.at(5), 1);
  EXPECT_EQ(loaded->dicRoleLabelCount.at(6), 2);
  EXPECT_EQ(loaded->m_levelUpCount, 6);
  EXPECT_EQ(loaded->m_starUpCount, 2);
}

TEST_F(DataCenterRoleTest, BadStoredMembersNeverCrashTheLoad) {
  // The two lists disagree on purpose. 10003 stands only in listRoles and must not appear, and
  // 15000 has no crew row, so it stays without a table link, has power 0 and adds no tags.
  saves.manager()->SaveLocalData(
      tv::EGameSaveType::DataCenter_Role,
      R"({"listRoles":[{"Id":10003,"roleLevel":9}],)"
      R"("dicRoles":{"15000":{"Id":15000,"roleLevel":3},"10002":{"Id":10002,"roleLevel":4}}})");
  auto loaded = std::make_shared<tv::DataCenterRole>();
  data.dataCenter->SetRoleRecord(loaded);
  loaded->Load();
  ASSERT_NE(loaded->GetRoleById(15000), nullptr) << "kept, unlinked";
  EXPECT_EQ(loaded->GetRoleById(15000)->GetPower(), 0);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "未找到角色的配置:15000"));
  EXPECT_EQ(loaded->dicRoleLabelCount.at(5), 1);
  EXPECT_FALSE(loaded->HaveRole(10003)) << "listRoles is written for readers only";

  // A text where a number belongs spoils the whole record, so not even the id that was readable is
  // kept.
  saves.manager()->SaveLocalData(tv::EGameSaveType::DataCenter_Role,
                                 R"({"dicRoles":{"10002":{"roleLevel":"x"}}})");
  auto malformed = std::make_shared<tv::DataCenterRole>();
  data.dataCenter->SetRoleRecord(malformed);
  log().Clear();
  malformed->Load();
  EXPECT_TRUE(malformed->dicRoles.empty()) << "the record keeps its initial state";
  EXPECT_FALSE(log().Entries().empty());
}

// ---------------------------------------------------------------- queries
TEST_F(DataCenterRoleTest, CountsTotalsAndSelections) {
  // With nobody owned the average has to be 0 and not a division by zero.
  EXPECT_EQ(data.roster().GetAveragePower(), 0);
  const tv::DataCenterRole::RoleList none = data.roster().GetRolesByQuality(0);
  EXPECT_THAT(none, IsEmpty());

  tv::BaseRole& captain = crew.Own(10001);
  tv::BaseRole& cook = crew.Own(10002);
  tv::BaseRole& gunner = crew.Own(10004);
  captain.roleLevel = 5;
  cook.roleStarLevel = 3;
  gunner.roleState.SetRoleState(tv::ERoleState::port);

  EXPECT_TRUE(data.roster().HaveRole(10001));
  EXPECT_FALSE(data.roster().HaveRole(10003));
  // Given a reward list, HaveRole asks whether the list contains a crew id, not whether the member
  // is owned: 10003 is not owned and still answers true. 20001 is a fragment and does not count.
  EXPECT_TRUE(data.roster().HaveRole(std::vector<tv::RewardEntry>{{1, 100}, {10003, 1}}));
  EXPECT_FALSE(data.roster().HaveRole(std::vector<tv::RewardEntry>{{1, 100}, {20001, 1}}));
  // Crew ids start at 10000 here, unlike head icons (above 10000).
  for (const auto& [id, isCrew] :
       std::vector<std::pair<int32_t, bool>>{{9999, false}, {10000, true}, {19999, true}, {20000, false}}) {
    EXPECT_EQ(data.roster().HaveRole(std::vector<tv::RewardEntry>{{id, 1}}), isCrew) << id;
    EXPECT_EQ(data.roster().HaveRole(
                  tv::IntRows(std::vector<tv::IntArray>{tv::IntArray(std::vector<int32_t>{id, 1})})),
              isCrew)
        << id;
  }
  EXPECT_EQ(data.roster().GetRoleLevel(10001), 5);
  EXPECT_EQ(data.roster().GetRoleStar(10003), 0);
  // Levels are 5 + 1 + 1 = 7 and stars 1 + 3 + 1 = 5.
  EXPECT_EQ(data.roster().GetTotalLevel(), 7);
  EXPECT_EQ(data.roster().GetTotalStar(), 5);
  // Despite the name, an equal value counts: the captain at exactly 5 is found, and asking for
  // star 1 finds all three.
  EXPECT_EQ(data.roster().GetRoleGreaterLevelCount(5), 1);
  EXPECT_EQ(data.roster().GetRoleGreaterStarCount(1), 3);
  EXPECT_THAT(Ids(data.roster().GetRolesByQuality(4)), ElementsAre(10001));
  // Tag 0 means no filter. 10004 is in port and so not free, which keeps it out here and under tag
  // 6, though GetRolesByTag still lists it.
  EXPECT_THAT(Ids(data.roster().GetFreeRoles(0)), ElementsAre(10001, 10002));
  EXPECT_THAT(Ids(data.roster().GetFreeRoles(6)), ElementsAre(10001));
  EXPECT_THAT(Ids(data.roster().GetRolesByTag(6)), ElementsAre(10001, 10004));

  // Qualities 1 to 5 each get an entry even when nobody has them, so looking up 3 gives an empty
  // list instead of failing.
  const auto byQuality = data.roster().GetQualityRoles();
  std::vector<int32_t> keys;
  for (const auto& [quality, roles] : byQuality) keys.push_back(quality);
  EXPECT_THAT(keys, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Ids(byQuality.at(1)), ElementsAre(10004));
  EXPECT_THAT(byQuality.at(3), IsEmpty());

  const int64_t total = int64_t{captain.GetPower()} + cook.GetPower() + gunner.GetPower();
  EXPECT_EQ(data.roster().GetTotalPower(), total);
  EXPECT_EQ(data.roster().GetAveragePower(), total / 3);
  crew.Seat({10002, 10003, 10004});
  EXPECT_EQ(data.roster().GetFormationTotalPower(), cook.GetPower() + gunner.GetPower())
      << "10003 is not owned";
  EXPECT_EQ(data.roster().GetFreeTopPowerWithCpatainSkill(), 0);
}

TEST_F(DataCenterRoleTest, FormationChoicesAreTheStrongestFreeCrewCutToTheSeats) {
  crew.Own(10002);
  // Level 10 puts 10003 ahead of 10002, though it was added later, so strength and not add order
  // decides below.
  crew.Own(10003).roleLevel = 10;
  crew.Own(10001).roleState.SetRoleState(tv::ERoleState::formation);
  // Free crew exist, but without rooms there are no seats, so the list is cut to nothing and the
  // strongest choice is null.
  EXPECT_THAT(Ids(data.roster().GetFormationableSorted(tv::ERoleSortType::Capacity)), IsEmpty())
      << "no rooms";
  EXPECT_EQ(data.roster().GetFreeMaxFightCapacity(), nullptr);

  world.Fill(data.tables->boatList, "boatLevel\troomLevel\n1\t0\n");  // the captain's seat alone
  data.boat().InitData();
  EXPECT_THAT(Ids(data.roster().GetFormationableSorted(tv::ERoleSortType::Capacity)), ElementsAre(10003));
  // One captain's seat and 3 + 3 + 1 more make eight. InitData is not called again, so the seat
  // limit follows the table once the rooms exist.
  world.Fill(data.tables->boatList, "boatLevel\troomLevel\n1\t3,3,1\n");  // eight seats
  EXPECT_THAT(Ids(data.roster().GetFormationableSorted(tv::ERoleSortType::Capacity)),
              ElementsAre(10003, 10002));
  ASSERT_NE(data.roster().GetFreeMaxFightCapacity(), nullptr);
  EXPECT_EQ(data.roster().GetFreeMaxFightCapacity()->Id, 10003);
}

TEST_F(DataCenterRoleTest, HeadIconsByIdRange) {
  struct Case {
    int32_t headId;
    tv::EHeadType type;
    const char* icon;
  };
  // 10000 lies just below the crew heads and has an item icon of its own. 15000 lies among them
  // but has no crew row, so its path is empty. Only crew heads show a separate round picture here.
  for (const Case& c :
       {Case{10000, tv::EHeadType::square, "icon10000"}, Case{15000, tv::EHeadType::square, ""},
        Case{10001, tv::EHeadType::square, "icon_captain_1"},
        Case{10001, tv::EHeadType::round, "icon_captain_2"},
        Case{50001, tv::EHeadType::square, "icon_shark_1"}, Case{50002, tv::EHeadType::square, ""},
        Case{20001, tv::EHeadType::square, "icon20001"}, Case{7, tv::EHeadType::square, ""}}) {
    SCOPED_TRACE(c.headId);
    EXPECT_EQ(tv::DataCenterRole::GetHeadIconPath(c.headId, c.type), c.icon);
  }
}

TEST_F(DataCenterRoleTest, ProfileHeadsAndPowerGoThroughTheRoster) {
  EXPECT_EQ(data.user().GetHeadPath(), data.user().GetDefaultHead());
  data.user().m_iHead = 10001;
  EXPECT_EQ(data.user().GetHeadPath(), "icon_captain_1");
  data.user().m_iHead = 10000;
  EXPECT_EQ(data.user().GetHeadPath(), "icon10000");

  crew.Own(10004);
  crew.Own(10002);
  crew.Give(20001, 1);
  crew.Give(10000, 1);
  // Item 10000 leads, then the crew in the order they were added, not by id. The fragment 20001 is
  // an item too but is no head.
  EXPECT_THAT(data.user().GetHeads(), ElementsAre(10000, 10004, 10002));

  crew.Seat({10002});
  // 10004 is owned but not seated, so the profile shows the seated crew's power and not the
  // roster's total.
  EXPECT_EQ(data.user().GetTotalPower(), data.roster().GetRoleById(10002)->GetPower());
}

TEST_F(DataCenterRoleTest, RoleModelSitsUnderTheParentOnTheUiLayers) {
  engine::RegisterAnimTypes();
  tv::battle::RegisterTypes();
  // The figure is expected on layer 9 below, so the name has to be registered before it is made.
  runtime().SetLayerName(9, "UIRole");
  runtime().CreateObject("RoleLoader")->AddComponent<tv::RoleLoaderManager>();
  engine::Object* parent = runtime().CreateObject("Parent");
  // The parent stands away from the origin, so a position set in world space by mistake would not
  // read as (1,2) locally.
  parent->GetTransform().SetLocalPosition({100, 0, 0});

  // Crew 10002 is drawn by the fixture template Role/role_cook.prefab with the skin "cook".
  tv::RoleModel* model = tv::DataCenterRole::GetRoleModel(10002, &parent->GetTransform(), {1, 2, 0});
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->roleId, 10002);
  EXPECT_EQ(model->GetObject().Parent(), parent);
  const engine::Vector3 local = model->GetTransform().LocalPosition();
  EXPECT_EQ(local.x, 1);
  EXPECT_EQ(local.y, 2);
  EXPECT_EQ(model->GetTransform().LocalScale().x, 1);
  ASSERT_NE(model->Skeleton(), nullptr);
  EXPECT_EQ(model->Skeleton()->SortingLayerName(), "Top");
  EXPECT_EQ(model->Skeleton()->Pose()->Skin(), "cook");
  EXPECT_EQ(model->GetObject().Layer(), 9);

  // Crew 10001's template (role_captain) is not there: no figure.
  EXPECT_EQ(tv::DataCenterRole::GetRoleModel(10001, &parent->GetTransform(), {}), nullptr);
}

TEST_F(DataCenterRoleTest, BondProgressCountsSeatedPartnersOnlyForAnOwnedOwner) {
  // The bond belongs to 10001, and its two partners are 10002 and 10003.
  const auto& bonds = data.tables->roleList.GetRoleById(10001)->GetBindingSkills();
  ASSERT_EQ(bonds.size(), 1u);
  const tv::RoleBindingSkill& bond = *bonds.front();
  EXPECT_EQ(bond.GetTarget(), 2);
  crew.Seat({10002, 10003});
  EXPECT_EQ(bond.GetProgress(), 0) << "the owner is not owned";

  // Owning 10001 is enough; it need not be seated for its partners to count.
  crew.Own(10001);
  EXPECT_EQ(bond.GetProgress(), 2);
  EXPECT_TRUE(bond.IsActivate());
  // A list passed in replaces the seated crew: of 10003 and 10004 only the first is a partner, and
  // an empty list counts nobody even though both partners are aboard.
  EXPECT_EQ(bond.GetProgress(std::vector<int32_t>{10003, 10004}), 1);
  EXPECT_FALSE(bond.IsActivate(std::vector<int32_t>{}));
}

}  // namespace
}  // namespace crew_test
