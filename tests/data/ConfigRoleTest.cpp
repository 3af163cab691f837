/*
 * Checks the tables behind crew members and players: level curves, upgrade prices, asset names,
 * bond skills, skill cells and random names. Tests fill the tables they need and then query a list
 * or a row, which may in turn look into another table, as a crew row does for its skills. Packed
 * cells such as 1,100;3,300 are split into entries, and malformed entries are logged and skipped
 * while the rest stay usable, so values and messages are checked together. Some cells are parsed
 * only on first request and then kept, which the tests prove by counting messages or comparing
 * addresses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigRole.h"
#include "data/MulLoader.h"
#include "data/RoleBindingSkill.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using IntRow = std::vector<int32_t>;

class ConfigRoleTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);
};

// ---------------------------------------------------------------- player levels
TEST_F(ConfigRoleTest, UserLevelsCountCumulativeExperienceInFileOrder) {
  // exp is the price of leaving a level: 100 takes a player from 1 to 2 and another 200 to 3, so
  // level 3 starts at 300. The last row costs 0 and is never left.
  world.Fill(tables.userLevelList,
             data_test::Table({"level\texp\troleLevel", "1\t100\t20", "2\t200\t20", "3\t0\t30"}));
  const tv::ConfigUserLevelList& levels = tables.userLevelList;

  struct Case {
    int32_t totalExp;
    int32_t level;
  };
  for (const Case c : {Case{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}})
    EXPECT_EQ(levels.GetLevel(c.totalExp), c.level) << c.totalExp;
  EXPECT_EQ(levels.MaxLevel(), 3);
  // Sums the levels below the one asked for; GetCurrentLevelExp adds the level's own price as
  // well, giving 100 + 200 = 300 for level 2.
  EXPECT_EQ(levels.GetTotalLevelExp(2), 100);
  EXPECT_EQ(levels.GetTotalLevelExp(1), 0);
  // Subtracting 1 from this level would overflow, so the smallest number has to give 0 too.
  EXPECT_EQ(levels.GetTotalLevelExp(INT32_MIN), 0);
  EXPECT_EQ(levels.GetCurrentLevelExp(2), 300);
  EXPECT_EQ(levels.GetCurrentLevelExp(9), 0);
}

TEST_F(ConfigRoleTest, CrewLevelCapsRiseAtTheFirstLevelOfEachCap) {
  // The caps run 20, 20, 30, 30, 40, so the levels that open a new cap are 1, 3 and 5.
  world.Fill(tables.userLevelList, data_test::Table({"level\texp\troleLevel", "1\t10\t20", "2\t10\t20",
                                                     "3\t10\t30", "4\t10\t30", "5\t0\t40"}));
  const tv::ConfigUserLevelList& levels = tables.userLevelList;

  EXPECT_THAT(levels.m_roleLevelLimits(), ElementsAre(1, 3, 5));
  // Gives the first level whose cap is above the one passed: after 20 comes 30, at level 3.
  // Nothing is above the highest cap, 40, so the top level is the answer there.
  EXPECT_EQ(levels.GetNextStageUserLevel(20), 3);
  EXPECT_EQ(levels.GetNextStageUserLevel(19), 1);
  EXPECT_EQ(levels.GetNextStageUserLevel(40), levels.MaxLevel());
  struct Case {
    int32_t origin, current;
    bool up;
  };
  // True when one of the levels 1, 3 and 5 lies above origin and not above current. 2 to 3 reaches
  // 3, 3 to 4 reaches none, and a step down from 5 to 2 is no rise.
  for (const Case c :
       {Case{2, 3, true}, {3, 4, false}, {2, 5, true}, {3, 3, false}, {0, 1, true}, {5, 2, false}})
    EXPECT_EQ(levels.IsRoleLevelLimitUp(c.origin, c.current), c.up) << c.origin << "->" << c.current;
}

TEST_F(ConfigRoleTest, UserLevelOutsideTheTableIsLoggedAndNone) {
  world.Fill(tables.userLevelList, data_test::Table({"level\texp\troleLevel", "1\t100\t20"}));
  EXPECT_NE(tables.userLevelList.GetConfig(1), nullptr);
  EXPECT_EQ(tables.userLevelList.GetConfig(2), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "用户等级超出配置上限:2"));
}

// A missing file leaves the table empty; the last-row maxima are 0 instead of a read past the end.
TEST_F(ConfigRoleTest, EmptyTablesHaveMaximaOfZeroAndNameTheirFile) {
  tables.roleLevelList.Load(tv::ConfigRoleLevelList::kDataPath.filePath, false, runtime());
  tables.roleStarList.Load(tv::ConfigRoleStarList::kDataPath.filePath, false, runtime());
  tables.userLevelList.Load(tv::ConfigUserLevelList::kDataPath.filePath, false, runtime());

  EXPECT_EQ(tables.roleLevelList.m_iMaxLevel(), 0);
  EXPECT_EQ(tables.roleStarList.m_iMaxStar(), 0);
  EXPECT_EQ(tables.userLevelList.MaxLevel(), 0);
  // With rows present, experience 0 gives level 1; without rows there is no first level to give.
  EXPECT_EQ(tables.userLevelList.GetLevel(0), 0);
  for (const char* file : {"Config/role_level.txt", "Config/role_star.txt", "Config/user_level.txt"})
    EXPECT_TRUE(world.Logged(LogLevel::Error, std::string("Config table is empty: ") + file)) << file;
}

// ---------------------------------------------------------------- crew level and star prices
TEST_F(ConfigRoleTest, LevelUpConsumptionMergesCopiesOfTheLevelsBelowTheEnd) {
  world.Fill(tables.roleLevelList,
             data_test::Table({"roleLevel\tneedProp", "4\t1,40", "5\t1,50;;6,1", "6\t1,60;6,2", "7\t1,70"}));
  const tv::ConfigRoleLevelList& levels = tables.roleLevelList;

  // Equal or reversed levels leave nothing to pay for: the result is none, and the check further
  // down shows that no error is logged.
  EXPECT_EQ(levels.GetLevelUpConsumption(5, 5), std::nullopt);
  EXPECT_EQ(levels.GetLevelUpConsumption(7, 5), std::nullopt);
  // Takes the rows of levels 5 and 6 and leaves out the price on the target row 7: item 1 costs 50
  // + 60 = 110 and item 6 costs 1 + 2 = 3.
  tv::IntRows sum = levels.GetLevelUpConsumption(5, 7);
  ASSERT_TRUE(sum);
  EXPECT_THAT(*sum, ElementsAre(IntRow{1, 110}, IntRow{6, 3}));
  EXPECT_EQ(levels.m_iMaxLevel(), 7);
  EXPECT_FALSE(world.Logged(LogLevel::Error, "等级不满足条件"));

  // The result is the caller's: changing it leaves the table as it was.
  (*(*sum)[0])[1] = 0;
  // The table keeps the empty piece between the two semicolons as a none entry; the sum has to
  // pass over it.
  EXPECT_THAT(*levels.GetConfigByLevel(5)->needProp, ElementsAre(IntRow{1, 50}, std::nullopt, IntRow{6, 1}));

  // Beyond the top level the error is logged and the levels that exist still add up.
  EXPECT_THAT(*levels.GetLevelUpConsumption(6, INT32_MAX), ElementsAre(IntRow{1, 130}, IntRow{6, 2}));
  // Rows 6 and 7 made up the sum above, 60 + 70 = 130 of item 1. With INT32_MAX as the end, the
  // work has to be bounded by the rows that exist and not by the width of the range.
  EXPECT_TRUE(world.Logged(LogLevel::Error, "等级不满足条件"));
}

TEST_F(ConfigRoleTest, StarSkillPointsAddUpAndStarUpFragmentsSkipNoneEntries) {
  world.Fill(tables.roleStarList,
             data_test::Table({"starLevel\tneedProp\tgrowupAttribute\tskillPoint", "1\t1,500;;10,7\t0\t1",
                               "2\t1,900\t10\t1", "3\t10\t20\t2"}));
  const tv::ConfigRoleStarList& stars = tables.roleStarList;

  // Adds the points of all stars up to the one asked for: 1 + 1 + 2 = 4 at star 3. A star without
  // a row gives 0 and not that total.
  EXPECT_EQ(stars.GetTotalSkillPoint(1), 1);
  EXPECT_EQ(stars.GetTotalSkillPoint(3), 4);
  EXPECT_EQ(stars.GetTotalSkillPoint(9), 0);
  EXPECT_EQ(stars.m_iMaxStar(), 3);
  // Only the entry of item 10 counts as fragments: 1,500 is another item and the empty piece is
  // skipped, which leaves the 7.
  EXPECT_EQ(stars.GetStarConfigByLevel(1)->GetNeedRoleStarUpCount(), 7);
  EXPECT_EQ(stars.GetStarConfigByLevel(2)->GetNeedRoleStarUpCount(), 0);
  // An entry of item 10 without a count is no price.
  EXPECT_EQ(stars.GetStarConfigByLevel(3)->GetNeedRoleStarUpCount(), 0);
}

// ---------------------------------------------------------------- crew rows
TEST_F(ConfigRoleTest, CrewAssetNamesFollowQualityAndModel) {
  // The rows differ only in id and quality, so the names below vary with the quality: 3 is an
  // ordinary one, 0 the undefined one, and 6 has no name and appears as its number in the frame
  // path.
  world.Fill(tables.roleList,
             data_test::Table({"roleId\tquality\tmodelName\tprefabName", "10001\t0\tcat\trole_cat",
                               "10002\t3\tcat\trole_cat", "10003\t6\tcat\trole_cat"}));
  const auto undefined = tables.roleList.GetRoleById(10001);
  const auto sr = tables.roleList.GetRoleById(10002);
  const auto beyond = tables.roleList.GetRoleById(10003);

  EXPECT_EQ(sr->GetModelPath(), "Role/role_cat.prefab");
  EXPECT_EQ(sr->GetQualityIconPath(), "universal_img_role_sr");
  EXPECT_EQ(undefined->GetQualityIconPath(), "");
  EXPECT_EQ(sr->GetQualityBottomPath(), "universal_img_role03");
  EXPECT_EQ(sr->GetRoleIconPath(tv::EHeadType::square), "icon_cat_1");
  EXPECT_EQ(sr->GetRoleIconPath(tv::EHeadType::round), "icon_cat_2");
  EXPECT_EQ(sr->GetRoleIconPath(static_cast<tv::EHeadType>(2)), "");
  EXPECT_EQ(sr->GetRolePicturePath(), "Common/Texture/Role/picture_cat.png");
  EXPECT_EQ(sr->GetRoleCardPath(), "Common/Texture/RoleCard/card_cat.jpg");
  EXPECT_EQ(sr->GetRoleCardFramePath(), "Common/Texture/RoleFrame/sr_biankuang.png");
  EXPECT_EQ(undefined->GetRoleCardBottomPath(), "Common/Texture/RoleFrame/undefine_caidai.png");
  EXPECT_EQ(beyond->GetRoleCardFramePath(), "Common/Texture/RoleFrame/6_biankuang.png");
  EXPECT_EQ(sr->GetFragmentFramePath(), "fragments_purple");
  EXPECT_EQ(undefined->GetFragmentFramePath(), "fragments_red");
  EXPECT_EQ(beyond->GetFragmentFramePath(), "fragments_red");
  EXPECT_EQ(sr->GetFragmentPropId(), 20002);
}

TEST_F(ConfigRoleTest, CrewLookupsGiveTheFirstRowAndNewLists) {
  world.Fill(tables.roleList,
             data_test::Table({"roleId\troleName\tquality", "10001\tA\t1", "10002\tB\t2", "10001\tC\t2"}));

  EXPECT_EQ(tables.roleList.GetRoleById(10001)->roleName, "A");
  EXPECT_EQ(tables.roleList.GetRoleById(19999), nullptr);
  // Quality 0 acts as no filter. The vector is the caller's, so clearing it leaves the table's
  // rows in place.
  std::vector<tv::ConfigRoleList::RowPtr> all = tables.roleList.GetRolesByQuality(0);
  EXPECT_EQ(all.size(), 3u);
  all.clear();
  EXPECT_EQ(tables.roleList.values().size(), 3u);
  // The second row of 10001 cannot be reached by id, yet it still counts when rows are picked by
  // quality.
  const auto quality2 = tables.roleList.GetRolesByQuality(2);
  ASSERT_EQ(quality2.size(), 2u);
  EXPECT_EQ(quality2[0]->roleName, "B");
  EXPECT_EQ(quality2[1]->roleName, "C");
}

TEST_F(ConfigRoleTest, BondSkillsAreTheListedSkillsWithAnInFormationConditionBuiltOnce) {
  // Skill 1 has only a condition of type 1, skill 2 has none, and skill 3 has type 1 in second
  // place. Skill 99, listed by the role below, has no row.
  world.Fill(tables.skillList,
             data_test::Table({"skillId\tcondition\tfightingCapacity", "1\t1;10001,10002\t1,10", "2\t0\t1,10",
                               "3\t4;3,2|1;10001,10003\t1,10"}));
  world.Fill(tables.roleList, data_test::Table({"roleId\tlistSkill", "10001\t1|2|99|3"}));
  const auto role = tables.roleList.GetRoleById(10001);

  const auto& bonds = role->GetBindingSkills();
  ASSERT_EQ(bonds.size(), 2u);
  EXPECT_EQ(bonds[0]->configSkill->skillId, 1);
  // The way back to the role is a weak pointer: the role holds this list, so a strong one would
  // keep both alive for ever.
  EXPECT_EQ(bonds[0]->configRole.lock(), role);
  ASSERT_TRUE(bonds[1]->dataSkillCondition);
  // Taken from the second condition of skill 3, so the match goes by type and not by position.
  EXPECT_THAT(bonds[1]->dataSkillCondition->listParam, ElementsAre(10001, 10003));
  EXPECT_EQ(world.CountLogged(LogLevel::Warning, "警告：技能配置查找失败99"), 1u);

  // The second call hands back the same list without looking anything up again.
  EXPECT_EQ(&role->GetBindingSkills(), &bonds);
  EXPECT_EQ(world.CountLogged(LogLevel::Warning, "警告：技能配置查找失败99"), 1u);
}

TEST_F(ConfigRoleTest, TagIconsHaveAtLeastTwoDigits) {
  world.Fill(tables.roleTagList, data_test::Table({"tagId\ttagName", "3\tA", "12\tB"}));
  EXPECT_EQ(tables.roleTagList.GetConfigRoleTag(3)->GetTagIcon(), "universal_img_role_category03");
  EXPECT_EQ(tables.roleTagList.GetConfigRoleTag(12)->GetTagIcon(), "universal_img_role_category12");
  EXPECT_EQ(tables.roleTagList.GetConfigRoleTag(12)->GetTagName(), "B");
  EXPECT_EQ(tables.roleTagList.GetConfigRoleTag(4), nullptr);
}

TEST_F(ConfigRoleTest, CrewSetsKeepFileOrderAndAreFoundBySkill) {
  world.Fill(tables.roleCollectList, data_test::Table({"collectId\troles\tskillId", "7\t10001,10002\t2001",
                                                       "3\t10003\t2002", "5\t10004\t2001"}));
  const auto& sets = tables.roleCollectList.dicCollection();
  std::vector<int32_t> order;
  for (const auto& [id, row] : sets) order.push_back(id);
  // File order, where sorting by id would give 3, 5, 7. Sets 7 and 5 share skill 2001, and the
  // lookup by skill gives the earlier.
  EXPECT_THAT(order, ElementsAre(7, 3, 5));
  EXPECT_THAT(tables.roleCollectList.GetRoleCollect(7)->roles, ElementsAre(10001, 10002));
  EXPECT_EQ(tables.roleCollectList.GetBySkillId(2001)->collectId, 7);
  EXPECT_EQ(tables.roleCollectList.GetBySkillId(9), nullptr);
}

// ---------------------------------------------------------------- skills
TEST_F(ConfigRoleTest, SkillConditionsParseInTextOrderAndSkipMalformedPieces) {
  world.Fill(tables.skillList,
             data_test::Table({"skillId\tcondition\tfightingCapacity", "1\t1;10001,10002|4;3,2\t1,10",
                               "2\t0\t1,10", "3\tx;1|5|2;|3;7,y\t1,10"}));
  const auto bond = tables.skillList.GetSkillById(1);
  // A bar separates conditions, a semicolon the type from its parameters, and commas the
  // parameters.
  ASSERT_EQ(bond->GetDicSkillCondition().size(), 2u);
  EXPECT_EQ(bond->GetDicSkillCondition()[0].eType, tv::ESkillCondition::InFormation);
  EXPECT_THAT(bond->GetDicSkillCondition()[0].listParam, ElementsAre(10001, 10002));
  EXPECT_EQ(bond->GetDicSkillCondition()[1].eType, tv::ESkillCondition::OwnTag);
  EXPECT_THAT(bond->GetCondition(tv::ESkillCondition::OwnTag)->listParam, ElementsAre(3, 2));
  EXPECT_EQ(bond->GetCondition(tv::ESkillCondition::Own), std::nullopt);

  EXPECT_THAT(tables.skillList.GetSkillById(2)->GetDicSkillCondition(), IsEmpty());

  // Of the four pieces, x;1 has no numeric type and 5 has no semicolon, so both go with an error.
  // The piece 2; stays, with an empty parameter list.
  const auto& odd = tables.skillList.GetSkillById(3)->GetDicSkillCondition();
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].eType, tv::ESkillCondition::Own);
  EXPECT_THAT(odd[0].listParam, IsEmpty());
  // A parameter that is not a number reads 0.
  EXPECT_THAT(odd[1].listParam, ElementsAre(7, 0));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 3: condition 'x;1'"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 3: condition '5'"));
}

TEST_F(ConfigRoleTest, FightingCapacitySkipsMalformedEntriesWithTheSkillId) {
  // An entry is a level and a value. 2 lacks the value, x,5 lacks a numeric level, and the second
  // entry for level 1 is refused, so 100 stays and 999 is dropped.
  world.Fill(tables.skillList,
             data_test::Table({"skillId\tfightingCapacity", "4\t1,100;2;x,5;;3,300;1,999", "5\t"}));
  const auto skill = tables.skillList.GetSkillById(4);
  EXPECT_EQ(skill->GetSkillFightCapacity(1), 100);
  EXPECT_EQ(skill->GetSkillFightCapacity(3), 300);
  EXPECT_EQ(skill->GetSkillFightCapacity(2), 0);
  EXPECT_EQ(skill->GetDicFightCapcity().size(), 2u);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 4: fightingCapacity entry '2'"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 4: fightingCapacity entry 'x,5'"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 4: fightingCapacity lists level 1 twice"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 5: empty fightingCapacity"));
}

TEST_F(ConfigRoleTest, EffectValuesAreParsedOnFirstRequestWithTheirWarnings) {
  world.Fill(tables.skillList,
             data_test::Table({"skillId\teffectId1\teff1Attr\teffectId2\teff2Attr\tuseRate\tfightingCapacity",
                               "7\t1\t1,10,20;2,30;1,40;3;x,5;4,y\t0\t1,99\t1,30;2,35;1,99;z\t1,1"}));
  // Filling the table parses none of these cells, so mistakes in them show up only at the first
  // request below.
  EXPECT_FALSE(world.Logged(LogLevel::Warning, "警告"));
  const auto skill = tables.skillList.GetSkillById(7);

  // A level listed twice collects both entries; entries without a value or with a bad number go whole.
  EXPECT_EQ(skill->GetEff1AttrByLevel(1), (IntRow{10, 20, 40}));
  EXPECT_EQ(skill->GetEff1AttrByLevel(2), (IntRow{30}));
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：技能配置错误,id:7 | 3"));
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：技能配置解析错误"));
  EXPECT_EQ(world.CountLogged(LogLevel::Warning, "警告：技能配置解析错误"), 2u);
  // The only entry of level 4 had a bad number and was dropped, so the level counts as missing.
  EXPECT_EQ(skill->GetEff1AttrByLevel(4), std::nullopt);
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：技能配置查找错误，等级：4"));
  // Built once: a later request parses nothing again.
  EXPECT_EQ(skill->GetEff1AttrByLevel(2), (IntRow{30}));
  EXPECT_EQ(world.CountLogged(LogLevel::Warning, "警告：技能配置解析错误"), 2u);

  // Effect 2 is id 0: none, and its cell is never parsed.
  log().Clear();
  EXPECT_EQ(skill->GetEff2AttrByLevel(1), std::nullopt);
  EXPECT_TRUE(skill->GetDicEff2Attr().empty());
  EXPECT_FALSE(world.Logged(LogLevel::Warning, "警告"));

  // A repeated rate keeps the first; a missing level reads 0 with the warning.
  EXPECT_EQ(skill->GetUseRateByLevel(1), 30);
  EXPECT_EQ(skill->GetUseRateByLevel(2), 35);
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告 技能触发几率有重复配置id：7"));
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告 技能配置错误："));
  EXPECT_EQ(skill->GetUseRateByLevel(5), 0);
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：技能配置查找错误，等级：5"));
}

TEST_F(ConfigRoleTest, SkillDescriptionTakesEffectValuesThenTheRate) {
  world.Fill(tables.skillList,
             data_test::Table(
                 {"skillId\tskillDesc\teffectId1\teff1Attr\teffectId2\teff2Attr\tuseRate\tfightingCapacity",
                  "1\t{0}/{1}/{2}\t1\t1,10\t3\t1,5\t1,30\t1,1", "2\t{0},{1}\t1\t1,10\t0\t\t1,30\t1,1",
                  "3\t{0}{1}{2}\t1\t1,10\t0\t\t1,30\t1,1"}));
  EXPECT_EQ(tables.skillList.GetSkillById(1)->GetSkillDes(1), "10/5/30");
  // With effect id 0 the second effect adds no value, so the rate moves up from {2} to {1}.
  EXPECT_EQ(tables.skillList.GetSkillById(2)->GetSkillDes(1), "10,30");
  // More placeholders than values: logged, and the text comes back as written.
  EXPECT_EQ(tables.skillList.GetSkillById(3)->GetSkillDes(1), "{0}{1}{2}");
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Skill 3: skillDesc asks for more than the 2 values of level 1"));
}

TEST_F(ConfigRoleTest, MissingSkillIsWarnedAndNone) {
  world.Fill(tables.skillList, data_test::Table({"skillId\tfightingCapacity", "1\t1,1"}));
  EXPECT_EQ(tables.skillList.GetSkillById(2), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Warning, "警告：技能配置查找失败2"));
}

// ---------------------------------------------------------------- random names
TEST_F(ConfigRoleTest, RandomNameDrawsCommonPartsThenThoseOfTheSex) {
  // nameType 1 marks first parts and 2 second parts; row 9, of type 3, is in neither list. nameSex
  // 0 fits everyone.
  world.Fill(tables.userNameList, data_test::Table({"nameId\tnameType\tnameSex", "1\t1\t0", "2\t1\t0",
                                                    "3\t1\t1", "4\t1\t2", "5\t2\t0", "7\t2\t1", "9\t3\t0"}));
  // Name parts are texts looked up under user_name plus the row id, so the loader has to be filled
  // before a name is drawn.
  auto* texts = world.Make<tv::MulLoader>("MulLoader");
  for (int id : {1, 2, 3, 4, 5, 7})
    texts->mulDic.try_emplace("user_name" + std::to_string(id), "n" + std::to_string(id));

  struct Case {
    int32_t sex;
    double first, second;
    const char* name;
  };
  // Male: first parts [1, 2, 3], second parts [5, 7]. Female: [1, 2, 4] and [5]. Sex 5 has none of its own.
  for (const Case c : {Case{1, 2, 1, "n3n7"}, {1, 0, 0, "n1n5"}, {2, 2, 0, "n4n5"}, {5, 1, 0, "n2n5"}}) {
    // Draws are positions in the lists, first part first. For sex 1, draw 2 picks 3 from [1, 2, 3]
    // and draw 1 picks 7 from [5, 7], which gives n3n7.
    runtime().GetRandom().Force({c.first, c.second});
    EXPECT_EQ(tables.userNameList.GetRandomName(c.sex, runtime()), c.name) << c.sex;
  }
}

TEST_F(ConfigRoleTest, RandomNameWithoutSecondPartsIsTheFirstPartAlone) {
  world.Fill(tables.userNameList, data_test::Table({"nameId\tnameType\tnameSex", "1\t1\t0"}));
  auto* texts = world.Make<tv::MulLoader>("MulLoader");
  texts->mulDic.try_emplace("user_name1", "Solo");
  runtime().GetRandom().Force({0});
  EXPECT_EQ(tables.userNameList.GetRandomName(1, runtime()), "Solo");
  // The queue is empty again: its single number went to the first part.
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

}  // namespace
