/*
 * Checks how a monster is built from its id. Init finds the monster row, links its skills and
 * tags, and the getters then read attack, HP and effects, so each test calls Init first. The
 * fixture supplies the tables and a crew that nobody has joined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/DataSkillEffect.h"
#include "crew/BaseMonster.h"
#include "tests/crew/CrewParts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BaseMonsterTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
};

TEST_F(BaseMonsterTest, SkillsAtLevelOneWithoutConditionsAndNoGrowth) {
  tv::BaseMonster monster;
  monster.Init(50001);

  EXPECT_EQ(monster.GetRoleId(), 50001);
  EXPECT_EQ(monster.GetAttackValue(), 30);
  EXPECT_EQ(monster.GetHPValue(), 300);
  ASSERT_EQ(monster.GetListSkillConfig().size(), 2u);  // 1999 has no row
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：技能配置查找失败1999"));
  ASSERT_EQ(monster.listTags.size(), 1u);
  EXPECT_EQ(monster.listTags[0]->tagId, 6);
  // The bond skill is taken although nobody is seated.
  const auto& effects = monster.GetEnableSkillData();
  ASSERT_EQ(effects.size(), 2u);
  // These are the level 1 values of skill 1001; a crew member with the skill at level 2 gets rate
  // 40 and 110.
  EXPECT_EQ(effects[0]->skillId, 1001);
  EXPECT_EQ(effects[0]->roleId, 50001);
  EXPECT_EQ(effects[0]->useRate, 30);
  EXPECT_EQ(effects[0]->listAttr1, (std::vector<int32_t>{100, 30, 1}));
  EXPECT_EQ(effects[1]->skillId, 1003);
}

TEST_F(BaseMonsterTest, WithoutARowItHasNothing) {
  tv::BaseMonster monster;
  monster.Init(59999);

  // The id stays even when no row is found, so it does not show that the monster is linked;
  // configMonster does.
  EXPECT_EQ(monster.GetRoleId(), 59999);
  EXPECT_EQ(monster.configMonster, nullptr);
  EXPECT_EQ(monster.GetAttackValue(), 0);
  EXPECT_EQ(monster.GetHPValue(), 0);
  EXPECT_THAT(monster.GetListSkillConfig(), IsEmpty());
  EXPECT_THAT(monster.GetEnableSkillData(), IsEmpty());
}

}  // namespace
