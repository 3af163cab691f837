/*
 * Exercises the crew record from creation to saving: linking to table rows, stats, skill
 * conditions, state bits, growth steps, the red dot and the JSON form. Init(roleId) fills a new
 * record, while Init() links one whose fields were set or loaded before; stats and skill queries
 * depend on that link. Tests of calculations mostly use a free-standing record, and tests of steps
 * that save or send events use one owned by the roster. Seats, roster and, in a test battle, the
 * fighters of a side decide which conditional skills are enabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "crew/BaseMonster.h"
#include "crew/BaseRole.h"
#include "data/PlayerPrefsUtil.h"
#include "tests/crew/CrewParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::ERoleState;
using tv::ESkillCondition;

// Members are built in declaration order: the saves first, then the player data, then the crew.
// Keep that order when adding one.
class BaseRoleTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  // A record that is not in the roster, as previews and test battles make them.
  static tv::BaseRole Fresh(int32_t roleId) {
    tv::BaseRole role;
    role.Init(roleId);
    return role;
  }
  // Reduces linked rows to ids in list order, so that ElementsAre checks the order as well as the
  // content. TagIds and EffectIds do the same for their rows.
  static std::vector<int32_t> SkillIds(const tv::BaseFighter::SkillRows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->skillId);
    return ids;
  }
  static std::vector<int32_t> TagIds(const tv::BaseFighter::TagRows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->tagId);
    return ids;
  }
  static std::vector<int32_t> EffectIds(const tv::BaseFighter::SkillEffects& effects) {
    std::vector<int32_t> ids;
    for (const auto& effect : effects) ids.push_back(effect->skillId);
    return ids;
  }
  // Gives the raw saved text of the roster. Owning a member through the crew helper does not write
  // it, as the UpToMax test shows, so text found here means the step under test has saved.
  std::string StoredRoster() { return saves.Stored(tv::EGameSaveType::DataCenter_Role); }
};

// ---------------------------------------------------------------- making and linking
TEST_F(BaseRoleTest, InitMakesAFreeMemberAtLevelAndStarOneAndLinksItsRows) {
  const tv::BaseRole role = Fresh(10001);

  EXPECT_EQ(role.GetRoleId(), 10001);
  EXPECT_EQ(role.roleLevel, 1);
  EXPECT_EQ(role.roleStarLevel, 1);
  EXPECT_EQ(role.roleSkillPoint, 1);
  EXPECT_EQ(role.roleState.roleState, 1);
  EXPECT_FALSE(role.isLeft);
  ASSERT_NE(role.GetConfig(), nullptr);
  // The order is that of the row's skill list, with 1003 in the middle. It returns in
  // dicSkillLevel and in the saved JSON.
  EXPECT_THAT(SkillIds(role.GetListSkillConfig()), ElementsAre(1001, 1003, 1002));
  EXPECT_THAT(TagIds(role.GetTags()), ElementsAre(5, 6));
  // The arrangement stored level 1 for every skill; the bond skill has no seated partners.
  EXPECT_THAT(crew_test::Entries(role.dicSkillLevel),
              ElementsAre(std::pair{1001, 1}, std::pair{1003, 1}, std::pair{1002, 1}));
  // 1003 has a stored level and still gives no effect: a level does not mean the skill is enabled.
  EXPECT_THAT(EffectIds(role.listEnableSkillEffect), ElementsAre(1001, 1002));
}

TEST_F(BaseRoleTest, LinkingSkipsSkillAndTagIdsWithoutRows) {
  // Tag 9 and skill 1999 have no rows, and each stands before an id that has one. The test thus
  // shows that a missing id is passed over and the rest of the list is still linked.
  world.Fill(data.tables->roleList,
             data_test::Table({"roleId\tlistLabel\tbasicAttackValue\tlistSkill\tgrowAttack",
                               "10001\t9|6\t100\t1999|1002\t0.1"}));
  const tv::BaseRole role = Fresh(10001);

  EXPECT_THAT(SkillIds(role.GetListSkillConfig()), ElementsAre(1002));
  EXPECT_THAT(TagIds(role.GetTags()), ElementsAre(6));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "警告：技能配置查找失败1999"));
  // Linking again rebuilds the lists instead of doubling them.
  tv::BaseRole again = role;
  again.Init();
  EXPECT_THAT(TagIds(again.GetTags()), ElementsAre(6));
}

TEST_F(BaseRoleTest, AStoredIdWithoutACrewRowStaysUnlinkedWithZeroStatsAndOneError) {
  tv::BaseRole role;
  role.Id = 10999;
  // Level and star are set to real values so that the zero stats below come from the missing row
  // and not from an empty record.
  role.roleLevel = 5;
  role.roleStarLevel = 2;
  role.Init();

  EXPECT_EQ(role.GetConfig(), nullptr);
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"未找到角色的配置:10999"});
  EXPECT_EQ(role.GetAttackValue(), 0);
  EXPECT_EQ(role.GetHPValue(), 0);
  EXPECT_EQ(role.GetPower(), 0);
  EXPECT_THAT(role.GetEnableSkillData(), IsEmpty());
  EXPECT_FALSE(role.HaveTag(5));
}

// ---------------------------------------------------------------- stats
TEST_F(BaseRoleTest, StatFormulaIsSinglePrecisionAndTruncates) {
  struct Case {
    int32_t roleId, type, level, star, expected;
  };
  const tv::BaseRole captain = Fresh(10001);  // attack 100, growAttack 0.1; HP 333, growHP 0.15
  const tv::BaseRole gunner = Fresh(10004);   // attack 10, growAttack 0.7
  // Attack at level 10 and star 2 is 120 from the star plus 0.1 × 100 × 9 = 90, so 210. HP at
  // level 3 and star 3 adds 0.15 × 333 × 2 = 99.9 to a star part that alone truncates to 442.
  // Truncating both parts first would give 541, so 542 shows that the fractions are kept until the
  // sum.
  for (const Case c : {Case{10001, 1, 10, 2, 210}, Case{10001, 2, 3, 3, 542}, Case{10001, 2, 1, 3, 442},
                       Case{10001, 1, 1, 1, 100}, Case{10001, 2, 1, 1, 333},
                       // 0.7f × 10 is 7 exactly in single precision; double arithmetic would give 16.
                       Case{10004, 1, 2, 1, 17}}) {
    const tv::BaseRole& role = c.roleId == 10001 ? captain : gunner;
    // CalculateByStarAndLevel takes the base value from its caller, while the getters look it up
    // themselves; both ways must agree.
    const int32_t value = c.type == 1 ? role.GetConfig()->basicAttackValue : role.GetConfig()->basicHPValue;
    EXPECT_EQ(role.CalculateByStarAndLevel(value, c.type, c.level, c.star), c.expected)
        << c.roleId << " type " << c.type << " level " << c.level << " star " << c.star;
    EXPECT_EQ(c.type == 1 ? role.GetAttackValue(c.level, c.star) : role.GetHPValue(c.level, c.star),
              c.expected);
  }

  tv::BaseRole own = captain;
  own.roleLevel = 10;
  own.roleStarLevel = 2;
  EXPECT_EQ(own.GetAttackValue(), 210);
  // Without level and star arguments the record's own are used, here 10 and 2.
  EXPECT_EQ(own.CalculateByStarAndLevel(100, 1), 210);
  EXPECT_FLOAT_EQ(own.GetGrowAttribute(1), 0.1f);
  // Type 1 is attack; a type such as 7 falls through to the HP growth.
  EXPECT_FLOAT_EQ(own.GetGrowAttribute(7), 0.15f);
}

TEST_F(BaseRoleTest, AStarWithoutARowCountsZeroPercentWithAnError) {
  const tv::BaseRole role = Fresh(10001);
  // Clears what Init may have logged, so that the one error counted below comes from the star
  // lookup.
  log().Clear();

  // Level 3 still adds its growth: 0.1 × 100 × 2.
  EXPECT_EQ(role.GetAttackValue(3, 9), 20);
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(BaseRoleTest, PowerAddsEverySkillsCapacityAtItsLevelEnabledOrNot) {
  tv::BaseRole role = Fresh(10001);
  // 333 + 100 + three skills at level 1 (10 each), the disabled bond skill included.
  EXPECT_EQ(role.GetSkillFightCapacity(), 30);
  EXPECT_EQ(role.GetPower(), 463);

  role.dicSkillLevel[1001] = 2;
  role.dicSkillLevel[1002] = 3;  // a level the row does not list adds 0
  EXPECT_EQ(role.GetSkillFightCapacity(), 20 + 10 + 0);
  // 20 + 10 + 0 is 30 again, so power stays at 333 + 100 + 30 although two levels changed.
  EXPECT_EQ(role.GetPower(), 463);
}

// ---------------------------------------------------------------- skills and conditions
TEST_F(BaseRoleTest, ConditionsAgainstTheShipAndTheRoster) {
  const tv::BaseRole role = Fresh(10001);
  using P = std::vector<int32_t>;

  // These kinds hold whatever their parameters say: 10002 is neither seated nor owned at this
  // point. The number 9 is accepted in the same way.
  for (const ESkillCondition always : {ESkillCondition::None, ESkillCondition::Collection,
                                       ESkillCondition::CollectionLevel, static_cast<ESkillCondition>(9)})
    EXPECT_TRUE(role.CheckCondition(always, P{10002})) << static_cast<int>(always);
  // The condition asks for every listed id, so an empty list has nothing missing and holds.
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::InFormation, P{}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::Own, P{}));

  crew.Seat({10002});
  crew.Own(10002);
  // One missing id is enough to fail: 10002 is there, 10003 is not.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::InFormation, P{10002, 10003}));
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::Own, P{10002, 10003}));
  // One owned and seated member of tag 5: "more than 1" does not hold, "more than 0" does.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::OwnTag, P{5, 1}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::OwnTag, P{5, 0}));
  // Tag 6 belongs to 10001, the member asking, which has no seat. It does not count itself, so the
  // count is 0 and 0 > 0 fails.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::InFormationTag, P{6, 0}));

  // Seat and Own add to what is there, so 10002 and 10003 are now both present and the count for
  // tag 5 is 2.
  crew.Seat({10003});
  crew.Own(10003);
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::InFormation, P{10002, 10003}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::Own, P{10002, 10003}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::OwnTag, P{5, 1}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::InFormationTag, P{5, 1}));
  // A tag condition without its count is bad data and never holds.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::InFormationTag, P{5}));
}

TEST_F(BaseRoleTest, TagConditionIsStrictlyGreater) {
  tv::BaseRole gunner = Fresh(10004);  // skill 1004: more than two seated tag-5 crew
  // Two seated members with tag 5 are not enough, as 2 > 2 is false. The third, seated below,
  // makes it 3 > 2.
  crew.Seat({10001, 10002});
  EXPECT_THAT(gunner.GetEnableSkill(), IsEmpty());
  EXPECT_THAT(gunner.GetEnableSkillData(), IsEmpty());

  crew.Seat({10003});
  EXPECT_THAT(gunner.GetEnableSkill(), ElementsAre(1004));
  EXPECT_THAT(EffectIds(gunner.GetEnableSkillData()), ElementsAre(1004));
}

TEST_F(BaseRoleTest, BondSkillFollowsTheSeatsAtEveryArrangement) {
  tv::BaseRole captain = Fresh(10001);
  crew.Seat({10002, 10003});
  EXPECT_THAT(EffectIds(captain.GetEnableSkillData()), ElementsAre(1001, 1003, 1002));

  // One of the two partners leaves and the captain's record is not touched. The shorter list
  // therefore shows that GetEnableSkillData judges the conditions again at each call.
  data.boat().RemoveRole(10003);
  EXPECT_THAT(EffectIds(captain.GetEnableSkillData()), ElementsAre(1001, 1002));
  EXPECT_THAT(captain.GetEnableSkill(), ElementsAre(1001, 1002));
}

TEST_F(BaseRoleTest, TestBattleMembersJudgeConditionsAgainstTheirOwnSide) {
  auto left = std::make_shared<tv::Fighter>();
  for (const int32_t id : {10002, 10003}) {
    auto member = std::make_shared<tv::BaseRole>();
    member->Init(id);
    left->listFighter.push_back(member);
  }
  auto monster = std::make_shared<tv::BaseMonster>();
  monster->Init(50001);  // its row lists tag 6, but a monster has no crew row
  left->listFighter.push_back(monster);
  // Both are static members, so they apply to all records at once. With the switch on, conditions
  // are counted over the fighters of the member's side instead of the seats and the roster.
  tv::BattleUtil::is_Test = true;
  tv::BattleUtil::test_fighter_left = left;

  tv::BaseRole role = Fresh(10001);
  // isLeft picks the side to count over, and only the left one has been set.
  role.isLeft = true;
  using P = std::vector<int32_t>;
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::InFormation, P{10002, 10003}));
  // Own compares ids with the side's fighters, so a monster's id counts too. 10001 fails below
  // because the member asking is not on the list.
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::Own, P{10003, 50001}));
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::Own, P{10001}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::InFormationTag, P{5, 1}));
  // 10002 and 10003 make two with tag 5, so "more than 1" holds and "more than 2" does not.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::OwnTag, P{5, 2}));
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::OwnTag, P{6, 0}));
  EXPECT_TRUE(role.CheckCondition(ESkillCondition::Collection, P{}));
  EXPECT_THAT(EffectIds(role.GetEnableSkillData()), ElementsAre(1001, 1003, 1002));

  // The ship does not count in a test battle, and a member without a side has no skill conditions that hold.
  role.isLeft = false;
  crew.Seat({10002, 10003});
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::InFormation, P{10002, 10003}));
  // Even None is refused here, although it holds outside a test battle: without a side there is
  // nothing to judge against.
  EXPECT_FALSE(role.CheckCondition(ESkillCondition::None, P{}));
  // Skills without conditions stay enabled.
  EXPECT_THAT(EffectIds(role.GetEnableSkillData()), ElementsAre(1001, 1002));
}

TEST_F(BaseRoleTest, SkillsNotListedOrNotLinkedAreDisabledWithEngineWarnings) {
  // 1999 is listed but has no skill row, while 1004 is not listed at all. The two warnings tell
  // these cases apart; the one marked 2 is for a listed id that could not be linked.
  world.Fill(data.tables->roleList, data_test::Table({"roleId\tlistSkill", "10001\t1001|1999"}));
  const tv::BaseRole role = Fresh(10001);
  // Init already warns about 1999, so the log is emptied before the queries.
  log().Clear();

  EXPECT_FALSE(role.IsSkillEnable(1004));
  EXPECT_FALSE(role.IsSkillEnable(1999));
  EXPECT_TRUE(role.IsSkillEnable(1001));
  EXPECT_EQ(log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"警告：该角色id10001没有此技能id1004",
                                      "警告2：该角色id10001没有此技能id1999"}));
}

TEST_F(BaseRoleTest, ArrangementUsesStoredLevelsAndStoresOneForTheRest) {
  tv::BaseRole role;
  role.Id = 10001;
  role.roleLevel = 1;
  role.roleStarLevel = 1;
  // Only 1001 has a level beforehand. Init() must keep that 2 and add level 1 for the two others.
  role.dicSkillLevel = {{1001, 2}};
  role.Init();

  EXPECT_THAT(crew_test::Entries(role.dicSkillLevel),
              ElementsAre(std::pair{1001, 2}, std::pair{1003, 1}, std::pair{1002, 1}));
  const auto& effects = role.GetEnableSkillData();
  ASSERT_EQ(effects.size(), 2u);
  const tv::DataSkillEffect& strike = *effects[0];
  EXPECT_EQ(strike.skillId, 1001);
  EXPECT_EQ(strike.skillType, tv::ESkillType::Active);
  EXPECT_EQ(strike.roleId, 10001);
  // Level 2 gives rate 40 and 110 where level 1 has 30 and 100, so the stored level has reached
  // the effect.
  EXPECT_EQ(strike.useRate, 40);
  EXPECT_EQ(strike.effect1, 10);
  EXPECT_EQ(strike.listAttr1, (std::vector<int32_t>{110, 40, 1}));
  EXPECT_EQ(strike.effect2, 0);
  // Without a second effect the attribute list is absent, which is not the same as empty.
  EXPECT_EQ(strike.listAttr2, std::nullopt);
  EXPECT_EQ(effects[1]->skillType, tv::ESkillType::Passive);
  EXPECT_EQ(effects[1]->listAttr1, (std::vector<int32_t>{5}));
}

TEST_F(BaseRoleTest, SkillQueries) {
  tv::BaseRole role = Fresh(10001);
  role.dicSkillLevel[1001] = 3;

  EXPECT_EQ(role.GetSkillLevel(1001), 3);
  // An id without a stored level reads as 1, so GetSkillLevel cannot tell whether the member has
  // the skill. CanSkillUp does, and refuses it.
  EXPECT_EQ(role.GetSkillLevel(1004), 1);
  EXPECT_TRUE(role.IsSkillMax(1001));
  EXPECT_FALSE(role.IsSkillMax(1002));
  EXPECT_TRUE(role.CanSkillUp(1002));
  EXPECT_FALSE(role.CanSkillUp(1001));  // at its maximum
  EXPECT_FALSE(role.CanSkillUp(1004));  // no stored level
  // Without an id the question is whether some skill can rise: 1001 is at its top, but 1002 is
  // not.
  EXPECT_TRUE(role.CanSkillUp());

  // Negative points are refused like zero, so the check has to be "more than 0" and not "other
  // than 0".
  for (const int32_t points : {0, -1}) {
    role.roleSkillPoint = points;
    EXPECT_FALSE(role.CanSkillUp(1002)) << points;
    EXPECT_FALSE(role.CanSkillUp()) << points;
  }
}

TEST_F(BaseRoleTest, TopsTagsAndCaptainSkill) {
  tv::BaseRole role = Fresh(10001);
  EXPECT_FALSE(role.IsMaxLevel());
  EXPECT_FALSE(role.IsMaxStarLevel());
  // 30 and 5 are the last level and star; SetLevel and SetStarLevel refuse 31 and 6.
  role.roleLevel = 30;
  role.roleStarLevel = 5;
  EXPECT_TRUE(role.IsMaxLevel());
  EXPECT_TRUE(role.IsMaxStarLevel());
  EXPECT_TRUE(role.HaveTag(6));
  EXPECT_FALSE(role.HaveTag(7));
  EXPECT_FALSE(role.HaveCaptainSkill());
}

// ---------------------------------------------------------------- state
TEST_F(BaseRoleTest, StateWordChangeRule) {
  struct Case {
    int32_t before;
    ERoleState state;
    int32_t after;
  };
  // Each state is one bit. Setting free replaces the whole word, so 18 becomes 1. Setting
  // formation takes free out, so 1 becomes 2. dungeonFormation joins formation, 2 | 16 = 18, and
  // setting a bit that is already there changes nothing.
  for (const Case c : {Case{0, ERoleState::free, 1}, Case{1, ERoleState::formation, 2},
                       Case{2, ERoleState::dungeonFormation, 18}, Case{18, ERoleState::free, 1},
                       Case{18, ERoleState::formation, 18}, Case{6, ERoleState::port, 6},
                       Case{16, ERoleState::dungeonFormation, 16}}) {
    tv::RoleState word;
    word.roleState = c.before;
    word.ChangeRoleState(c.state);
    EXPECT_EQ(word.roleState, c.after) << c.before << " + " << static_cast<int>(c.state);
  }

  tv::RoleState word;
  word.AddRoleState(ERoleState::port);
  word.AddRoleState(ERoleState::port);
  word.AddRoleState(ERoleState::levy);
  // Port is 4 and levy 8. Adding port twice still gives 12, where a plain sum would give 16;
  // removing it twice leaves 8, where subtraction would leave 4.
  EXPECT_EQ(word.roleState, 12);
  EXPECT_TRUE(word.IsInState(ERoleState::levy));
  word.RemoveRoleState(ERoleState::port);
  word.RemoveRoleState(ERoleState::port);
  EXPECT_EQ(word.roleState, 8);
  EXPECT_FALSE(word.IsInState(ERoleState::free));
  // SetRoleState replaces the word, so levy is gone and 2 remains, not 10.
  word.SetRoleState(ERoleState::formation);
  EXPECT_EQ(word.roleState, 2);
}

TEST_F(BaseRoleTest, StateSpritesFollowTheFirstSetBit) {
  struct Case {
    int32_t word;
    const char* formation;
    const char* main;
  };
  tv::BaseRole role = Fresh(10001);
  // The lowest set bit decides. 3 contains free and so shows nothing, and 12 shows the port
  // sprites although levy is set too. 16 shares its sprites with formation.
  for (const Case c : {Case{0, "", ""}, Case{1, "", ""}, Case{3, "", ""},
                       Case{2, "universal_img_label02", "universal_img_label06"},
                       Case{4, "universal_img_label03", "universal_img_label07"},
                       Case{12, "universal_img_label03", "universal_img_label07"},
                       Case{8, "universal_img_label04", "universal_img_label08"},
                       Case{16, "universal_img_label02", "universal_img_label06"}}) {
    role.roleState.roleState = c.word;
    EXPECT_EQ(role.GetStateSprite(), c.formation) << c.word;
    EXPECT_EQ(role.GetMainStateSprite(), c.main) << c.word;
  }
}

TEST_F(BaseRoleTest, ChangeRoleStateRaisesTheChangeEvenWhenTheWordStays) {
  tv::BaseRole& role = crew.Own(10001);
  // The word is 1 already and stays 1, yet the call saves and sends the event. Listeners must not
  // take the event as proof of a new state.
  role.ChangeRoleState(ERoleState::free);

  EXPECT_EQ(role.roleState.roleState, 1);
  EXPECT_FALSE(StoredRoster().empty());
  // No power refresh for a state change.
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,5,[])"));

  role.ChangeRoleState(ERoleState::formation);
  EXPECT_EQ(role.roleState.roleState, 2);
  // CrewEvents returns what came since it was last asked, so this list has one entry and not two.
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,5,[])"));
}

// ---------------------------------------------------------------- growth steps
TEST_F(BaseRoleTest, LevelUpSetsTheLevelCountsTheGainAndRefreshes) {
  tv::BaseRole& role = crew.Own(10001);
  crew.Seat({10001});
  // The argument is the level to reach, not the number of levels to add. From 1 to 5 the count
  // grows by 4, and the event carries gain and result as [4,5].
  role.LevelUp(5);

  EXPECT_EQ(role.roleLevel, 5);
  EXPECT_EQ(data.roster().m_levelUpCount, 4);
  EXPECT_FALSE(StoredRoster().empty());
  // 10001 is the only one seated, so the ship's total equals its own power. Where nobody is
  // seated, the same refresh reads Power(0,0).
  EXPECT_THAT(crew.CrewEvents(),
              ElementsAre("Role(10001,0,[4,5])", "Power(0," + std::to_string(role.GetPower()) + ")"));
}

TEST_F(BaseRoleTest, StarUpGrantsThePointsOfTheStarReached) {
  tv::BaseRole& role = crew.Own(10001);
  role.roleStarLevel = 3;
  role.roleSkillPoint = 0;
  // The star has to rise before the points are looked up, as star 3 would grant 1 and star 4
  // grants 2. The event carries the gain of 1 and the star reached.
  role.StarUp();

  EXPECT_EQ(role.roleStarLevel, 4);
  EXPECT_EQ(role.roleSkillPoint, 2);  // star 4's points, not star 3's
  EXPECT_EQ(data.roster().m_starUpCount, 1);
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,1,[1,4])", "Power(0,0)"));
}

TEST_F(BaseRoleTest, StarUpPastTheTableGrantsNothingAndLogs) {
  tv::BaseRole& role = crew.Own(10001);
  // 5 is the last star with a row, so the next one has no points to look up.
  role.roleStarLevel = 5;
  role.roleSkillPoint = 0;
  log().Clear();
  role.StarUp();

  EXPECT_EQ(role.roleSkillPoint, 0);
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(BaseRoleTest, SkillUpSpendsOnePointOnlyWhenAllowed) {
  tv::BaseRole& role = crew.Own(10001);
  // A refused call leaves no trace: the point is still there and no event is sent.
  role.SkillUp(1004);  // not stored
  role.dicSkillLevel[1001] = 3;
  role.SkillUp(1001);  // at its maximum
  EXPECT_EQ(role.roleSkillPoint, 1);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());

  role.SkillUp(1002);
  EXPECT_EQ(role.roleSkillPoint, 0);
  EXPECT_EQ(role.GetSkillLevel(1002), 2);
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,2,[])", "Power(0,0)"));

  role.SkillUp(1003);  // no points left
  EXPECT_EQ(role.GetSkillLevel(1003), 1);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());
}

TEST_F(BaseRoleTest, ReAssignRestoresThePointsOnceAndThenDoesNothing) {
  tv::BaseRole& role = crew.Own(10001);
  role.roleStarLevel = 4;  // total 1 + 1 + 1 + 2
  role.roleSkillPoint = 2;
  // 1001 holds two spent points and 1002 one, which with the two left makes 5, the total for star
  // 4. Adding that total to the unspent two would wrongly give 7.
  role.dicSkillLevel[1001] = 3;
  role.dicSkillLevel[1002] = 2;

  role.ReAssignSkillPoint();
  EXPECT_EQ(role.roleSkillPoint, 5);
  EXPECT_THAT(crew_test::Entries(role.dicSkillLevel),
              ElementsAre(std::pair{1001, 1}, std::pair{1003, 1}, std::pair{1002, 1}));
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,3,[])", "Power(0,0)"));

  // The levels are back at 1 and the points at their total, so nothing is left to return and no
  // event goes out.
  role.ReAssignSkillPoint();
  EXPECT_EQ(role.roleSkillPoint, 5);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());
}

TEST_F(BaseRoleTest, DebugSettersStayInsideTheTablesAndSendTheirSteps) {
  tv::BaseRole& role = crew.Own(10001);
  // The values lie just outside levels 1 to 30 and stars 1 to 5. They are ignored and not moved to
  // the nearest bound.
  for (const int32_t bad : {0, 31}) role.SetLevel(bad);
  for (const int32_t bad : {0, 6}) role.SetStarLevel(bad);
  EXPECT_EQ(role.roleLevel, 1);
  EXPECT_EQ(role.roleStarLevel, 1);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());

  role.SetLevel(7);
  EXPECT_EQ(role.roleLevel, 7);
  // The setter sends the same event as LevelUp but leaves the count of level-ups alone.
  EXPECT_EQ(data.roster().m_levelUpCount, 0);
  EXPECT_THAT(crew.CrewEvents(), ElementsAre("Role(10001,0,[6,7])", "Power(0,0)"));

  role.roleStarLevel = 2;
  role.roleSkillPoint = 2;
  // The points become 1 + 1 + 1 + 2 = 5, the total for star 4. The points event comes first and
  // the star event second, each with its own power refresh.
  role.SetStarLevel(4);
  EXPECT_EQ(role.roleStarLevel, 4);
  EXPECT_EQ(role.roleSkillPoint, 5);
  EXPECT_EQ(data.roster().m_starUpCount, 0);
  EXPECT_THAT(crew.CrewEvents(),
              ElementsAre("Role(10001,3,[])", "Power(0,0)", "Role(10001,1,[2,4])", "Power(0,0)"));
}

TEST_F(BaseRoleTest, UpToMaxRaisesEverythingWithoutEventOrSave) {
  tv::BaseRole& role = crew.Own(10001);
  role.UpToMax();

  EXPECT_EQ(role.roleLevel, 30);
  EXPECT_EQ(role.roleStarLevel, 5);
  EXPECT_THAT(crew_test::Entries(role.dicSkillLevel),
              ElementsAre(std::pair{1001, 3}, std::pair{1003, 3}, std::pair{1002, 3}));
  // The skills reach level 3 without spending the point.
  EXPECT_EQ(role.roleSkillPoint, 1);
  EXPECT_THAT(crew.CrewEvents(), IsEmpty());
  EXPECT_TRUE(StoredRoster().empty());
}

// ---------------------------------------------------------------- red dot
TEST_F(BaseRoleTest, RedPointFromTheNewFlagSkillPointsOrAnAffordableStep) {
  tv::BaseRole& role = crew.Own(10001);
  EXPECT_TRUE(role.HaveRedPoint());  // a fresh member has a point to spend
  // With the point gone, no cause is left and the dot goes out, so each cause below can be tried
  // alone.
  role.roleSkillPoint = 0;
  EXPECT_FALSE(role.HaveRedPoint());

  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10001, true);
  EXPECT_TRUE(role.HaveRedPoint());
  // The flag is stored under the role id in the preferences, not in the record. If it stayed on,
  // it would light the dot in all the checks that follow.
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10001, false);

  crew.Give(1, 100);  // the price of level 1 -> 2
  EXPECT_TRUE(role.CanLevelUp());
  EXPECT_FALSE(role.CanStarUp());
  EXPECT_TRUE(role.HaveRedPoint());

  // At the cap a level step is no longer possible, so from here on only the star step can light
  // the dot.
  role.roleLevel = 20;  // the captain's cap
  EXPECT_FALSE(role.HaveRedPoint());
  crew.Give(20001, 30);
  crew.Give(1, 4900);
  EXPECT_TRUE(role.CanStarUp());
  EXPECT_TRUE(role.HaveRedPoint());
}

// ---------------------------------------------------------------- saved form
TEST_F(BaseRoleTest, SavedFormHasTheSevenFieldsAndReadsBack) {
  tv::BaseRole role = Fresh(10001);
  // 18 is formation and dungeonFormation together, 2 + 16.
  role.roleState.roleState = 18;
  const std::string json =
      R"({"Id":10001,"roleLevel":1,"roleStarLevel":1,"roleSkillPoint":1,"dicSkillLevel":{"1001":1,"1003":1,"1002":1},)"
      R"("roleState":{"roleState":18},"isLeft":false})";
  // The text is compared whole, so the names and the order of fields and skills are part of the
  // saved form. Linked rows and enabled effects are not in it; Init() rebuilds them after reading.
  EXPECT_EQ(tv::RecordJson::ToJson(role), json);

  tv::BaseRole read;
  ASSERT_TRUE(tv::RecordJson::FromJson(
      R"({"Id":10004,"roleLevel":6,"roleStarLevel":3,"roleSkillPoint":2,"dicSkillLevel":{"1004":2},)"
      R"("roleState":{"roleState":4},"isLeft":true,"unknown":1})",
      read));
  // Init() only links here: the loaded level 6, star 3 and skill level 2 must survive it. The
  // unknown key was skipped.
  read.Init();
  EXPECT_EQ(read.GetRoleId(), 10004);
  EXPECT_EQ(read.roleLevel, 6);
  EXPECT_EQ(read.roleStarLevel, 3);
  EXPECT_EQ(read.roleSkillPoint, 2);
  EXPECT_EQ(read.GetSkillLevel(1004), 2);
  EXPECT_TRUE(read.roleState.IsInState(ERoleState::port));
  EXPECT_TRUE(read.isLeft);
  ASSERT_NE(read.GetConfig(), nullptr);

  tv::BaseRole bad;
  // A wrong type is refused where an unknown key is not: roleState has to be an object.
  EXPECT_FALSE(tv::RecordJson::FromJson(R"({"Id":10001,"roleState":3})", bad));
}

}  // namespace
