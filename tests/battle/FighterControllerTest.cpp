// The battle scene's set-up: background, formation places and reach, figure scale and layer, the skill
// owner's glow, and sides whose formation, columns or figures are missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

// Holds a battle scene and a default record of three crew members against one monster, which a
// test may change before it calls EnterBattle. Each test gets its own fixture, so changes to
// record_ do not carry over.
class FighterControllerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  // The parts above are member initialisers, so they are in the world before the scene opens here.
  // One frame runs before a test first asks for the manager.
  FighterControllerTest() {
    runtime().Service<engine::SceneLoader>().OpenScene("Battle");
    Frames(1);
    record_.leftType = 1;
    record_.rightType = 2;
    record_.leftId = {10001, 10001, 10001};
    record_.rightId = {50001};
    record_.leftFighter_HP = 100;
    record_.rightFighter_HP = 50;
  }
  // Matches the level exactly and the text by substring, over the entries since the last Clear. A
  // test must clear the log first if it wants to tie a message to one call.
  bool LoggedAt(engine::LogLevel level, const std::string& part) {
    for (const auto& entry : log().Entries())
      if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
    return false;
  }
  static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
  }

  tv::DataBattle record_;
};

TEST_F(FighterControllerTest, TheBackgroundIsTheRecordsSceneFirstAtDepth100ScaledToTheScreenShape) {
  struct Case {
    engine::Vector2Int screen;
    float s;
  };
  // Both expected factors fit max(1, 2 × width / height): 2160 / 1920 = 1.125, while 2160 / 2400 =
  // 0.9 is raised to 1.
  for (const Case& c : {Case{{1080, 1920}, 1.125f}, Case{{1080, 2400}, 1.0f}}) {
    const engine::Vector3 scale = tv::BattleActManager::BackgroundScale(c.screen);
    EXPECT_FLOAT_EQ(scale.x, 10 * c.s);
    EXPECT_FLOAT_EQ(scale.y, 20 * c.s);
    EXPECT_EQ(scale.z, 0);
  }
  record_.sceneName = "";
  flow.Manager()->EnterBattle(record_);
  engine::Transform* first = flow.Manager()->GetTransform().GetChild(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObject().Name(), "battlescene0");
  ExpectNear(first->LocalPosition(), {0, 0, 100}, "position");
  // These are 10 × 1.125 and 20 × 1.125, as in the first case above, so the check depends on the
  // test world's screen having a shape that gives 1.125.
  ExpectNear(first->LocalScale(), {11.25f, 22.5f, 0}, "scale");
  EXPECT_TRUE(flow.Manager()->isReady);
  EXPECT_TRUE(flow.Hud()->IsVisible());
}

TEST_F(FighterControllerTest, MembersStandByColumnAndLineWithTheSidesReachAndScale) {
  flow.Manager()->EnterBattle(record_);
  const tv::FighterController* left = flow.Manager()->Group(true);
  ASSERT_EQ(left->listRoleMode.size(), 3u);
  // Three members in columns (1, 2) at model scale 0.95: offsets (0.5, −0.5).
  ExpectNear(left->listRoleMode[0]->GetTransform().LocalPosition(), {-1.025f, -1.5f, 1}, "front, odd column");
  // A column's x is −1.5 + offset × 0.95, so −1.025 in front and −1.975 behind. In the column of
  // two, y is −1 + slot × 0.95 and z is 1.01 + slot × 0.1, which puts the lower figure nearer the
  // viewer, as the background lies at depth 100.
  ExpectNear(left->listRoleMode[1]->GetTransform().LocalPosition(), {-1.975f, -1, 1.01f}, "back, slot 0");
  ExpectNear(left->listRoleMode[2]->GetTransform().LocalPosition(), {-1.975f, -1.95f, 0.91f},
             "back, slot -1");
  ExpectNear(left->listRoleMode[2]->initPos, {-1.975f, -1.95f, 0.91f}, "battle start");
  // The negative x mirrors the left side's figure; its size is the same on all three axes.
  ExpectNear(left->listRoleMode[0]->GetTransform().LocalScale(), {-0.646f, 0.646f, 0.646f}, "shared scale");
  EXPECT_EQ(left->listRoleMode[0]->GetObject().Layer(), runtime().NameToLayer("Battle"));
  // The front offset gives 0.5 × 0.95 = 0.475, more than the minimum reach of 0.2, so the distance
  // is 1.5 − 0.475 = 1.025. The monster below gets 1.5 − 0.2 = 1.3.
  EXPECT_NEAR(left->posXDistance, 1.025f, 1e-5);
  // One normal monster: a single column, offset 0 → reach max(0, 0.2).
  EXPECT_NEAR(flow.Manager()->Group(false)->posXDistance, 1.3f, 1e-5);
  EXPECT_NEAR(tv::BattleUtil::fighter_distance_total, 1.025f + 1.3f + 2, 1e-5);
  ExpectNear(tv::BattleUtil::fighter_center_pos, {-1.5f, -1.5f, 0}, "centre");

  record_.rightType = 3;
  // The second battle starts from a newly opened scene. The manager is asked for again afterwards,
  // and left is not read any more, as it belongs to the earlier battle.
  runtime().Service<engine::SceneLoader>().OpenScene("Battle");
  Frames(1);
  flow.Manager()->EnterBattle(record_);
  EXPECT_NEAR(flow.Manager()->Group(false)->posXDistance, 0.5f, 1e-5)
      << "a boss reaches posXDis × modelScale";
}

TEST_F(FighterControllerTest, ABrokenFormationOrFigureLeavesOutOnlyWhatCannotBePlaced) {
  // A formation is found by member count and side type, so each row serves one Init call below.
  // Filling replaces the table, which leaves no row for three members.
  std::string positions = "roleNum\tlistColumn\tuseType\tmodelScale\n";
  positions += "5\t1,1,1,1,1\t1\t1.0\n";  // more columns than offsets
  positions += "9\t9\t2\t1.0\n";          // more members in a column than slots
  positions += "2\t1\t3\t1.0\n";          // more members than the columns hold
  world.Fill(data.tables->battlePositionList, positions);
  // clang-format off
  world.Fill(data.tables->monsterList, {
      {{"monsterId", 50001}, {"roleName", "m"}, {"basicAttackValue", 1}, {"basicHPValue", 1}, {"quality", 1},
       {"modelName", "seaimp"}, {"monsterType", 1}, {"prefabName", "monster_seaimp"}},
      {{"monsterId", 50003}, {"roleName", "m"}, {"basicAttackValue", 1}, {"basicHPValue", 1}, {"quality", 1},
       {"modelName", "ghost"}, {"monsterType", 1}, {"prefabName", "monster_ghost"}}});
  // clang-format on
  tv::FighterController* group = flow.Manager()->Group(true);

  // The same group is built several times here. The sizes 5, 9, 2 and 0 show that Init replaces
  // the former members instead of adding to them.
  group->Init({10001, 10001, 10001, 10001, 10001}, true, tv::EFighterType::Player);
  ASSERT_EQ(group->listRoleMode.size(), 5u);
  for (size_t i = 1; i < 5; ++i)
    EXPECT_NEAR(group->listRoleMode[i]->GetTransform().LocalPosition().x, -1.5f, 1e-5) << "column " << i;

  group->Init(std::vector<int32_t>(9, 50001), true, tv::EFighterType::NormalMonster);
  ASSERT_EQ(group->listRoleMode.size(), 9u);
  // Nine is odd, so the column is not shifted by half a place as the pair in the earlier test is:
  // slot 0 gives y −1.5 and z 1.
  ExpectNear(group->listRoleMode[8]->GetTransform().LocalPosition(), {-1.5f, -1.5f, 1},
             "line 8 takes slot 0");

  group->Init({50001, 50001}, true, tv::EFighterType::Boss);
  ASSERT_EQ(group->listRoleMode.size(), 2u);
  // The row's single column holds one member; the second is kept and falls back to the side's base
  // place.
  ExpectNear(group->listRoleMode[1]->GetTransform().LocalPosition(), {-1.5f, -1.5f, 1}, "past all columns");

  log().Clear();
  group->Init({50003, 50001, 50003}, true, tv::EFighterType::Player);
  // No row fits three members of type 1, so no figure is built, yet the side still reports itself
  // ready.
  EXPECT_TRUE(group->listRoleMode.empty());
  EXPECT_TRUE(group->isReady);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Error, "3 members of type 1"));

  world.Fill(data.tables->battlePositionList, "roleNum\tlistColumn\tuseType\tmodelScale\n3\t1,2\t1\t1.0\n");
  log().Clear();
  group->Init({50003, 50001, 50003}, true, tv::EFighterType::Player);
  // With a row for three, only the two 50003 entries drop out. The list closes up, so an index
  // into listRoleMode need not match the index in the id list.
  ASSERT_EQ(group->listRoleMode.size(), 1u);
  EXPECT_EQ(group->listRoleMode[0]->roleId, 50001);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "no figure for 50003"));
}

TEST_F(FighterControllerTest, TheSkillOwnerGlowsAndGrowsUntilItsAttackEndsExceptOnABossSide) {
  record_.leftId = {10001};
  flow.Manager()->EnterBattle(record_);
  tv::RoleModel* owner = flow.Manager()->Group(true)->listRoleMode[0].Get();
  // Taken before the tip starts, because the tip enlarges the owner by 1.2 and this is the size it
  // has to return to.
  const engine::Vector3 scale = owner->GetTransform().LocalScale();
  flow.Manager()->PlayUseSkillTip(true, 10001);
  EXPECT_TRUE(flow.Manager()->skillTipAnim1->GetObject().IsActiveSelf());
  EXPECT_EQ(flow.Manager()->skillTipAnim1->GetObject().Parent(), &owner->GetObject());
  // Larger z lies further back, so the first animation plays behind the figure and the second just
  // in front of it.
  EXPECT_FLOAT_EQ(flow.Manager()->skillTipAnim1->GetTransform().LocalPosition().z, 0.5f);
  EXPECT_FLOAT_EQ(flow.Manager()->skillTipAnim2->GetTransform().LocalPosition().z, -0.01f);
  EXPECT_EQ(flow.Manager()->skillTipAnim1->State()->Current(0)->Name(), "chufa");
  EXPECT_NEAR(owner->GetTransform().LocalScale().y, scale.y * 1.2f, 1e-5);
  flow.Manager()->Group(true)->PlayFightAnim(tv::EFighterAnim::Attack, false);
  // 100 frames of 0.01 make one second, within which the attack ends, the scale returns, the glow
  // hides and the owner's id is cleared.
  Frames(100, 0.01);
  EXPECT_NEAR(owner->GetTransform().LocalScale().y, scale.y, 1e-5);
  EXPECT_FALSE(flow.Manager()->skillTipAnim1->GetObject().IsActiveSelf());
  EXPECT_EQ(flow.Manager()->Group(true)->curUseSkillRoleId, 0);

  // Type 3 is a boss side. The ids stay the same, so the side's type is what keeps the glow away.
  record_.leftType = 3;
  runtime().Service<engine::SceneLoader>().OpenScene("Battle");
  Frames(1);
  flow.Manager()->EnterBattle(record_);
  flow.Manager()->PlayUseSkillTip(true, 10001);
  EXPECT_FALSE(flow.Manager()->skillTipAnim1->GetObject().IsActiveSelf());
  EXPECT_EQ(flow.Manager()->Group(true)->curUseSkillRoleId, 0);
}

}  // namespace
}  // namespace battle_test
