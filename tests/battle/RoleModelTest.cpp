// Figures of crew and monsters: the loader's id ranges and scales, the shipped figure templates, the
// figure's animations, facing, colour flash and battle movements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/RoleLoaderManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

// The fixture builds a complete battle world and loads figures through a real loader component, so
// each check reads engine state (transforms, skeleton pose, renderer overrides) instead of a mock.
// Time moves only when a test calls Frames, and random draws are forced where a result depends on
// them.
class RoleModelTest : public testing_support::WorldTest {
 protected:
  // Members are initialised in this order, after the WorldTest base has built the world and before
  // the constructor body creates objects in it.
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  // The parent stands at x 5 so that a figure keeping its world position on attachment would show
  // a local x other than 0.
  RoleModelTest() {
    loader_ = runtime().CreateObject("RoleLoader")->AddComponent<tv::RoleLoaderManager>();
    parent_ = runtime().CreateObject("Parent");
    parent_->GetTransform().SetLocalPosition({5, 0, 0});
  }

  // Reads track 0 of the skeleton's animation state. An empty string means that nothing is playing
  // there, so it can't be confused with an animation name.
  std::string Current(tv::RoleModel* model) {
    auto entry = model->Skeleton()->State()->Current(0);
    return entry ? entry->Name() : "";
  }
  // Matches the level exactly but the text only in part, so a test can name the missing skin
  // without fixing the whole message.
  bool LoggedAt(engine::LogLevel level, const std::string& part) {
    for (const auto& entry : log().Entries())
      if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
    return false;
  }

  tv::RoleLoaderManager* loader_ = nullptr;
  engine::Object* parent_ = nullptr;
};

// The bounds 10000, 20000, 50000 and 100000 belong to no range: each gives empty names and scale
// 1. The ids just above a lower bound, 10001 and 50001, are the first to give a template. 50002 is
// the one case with scale 2.
TEST_F(RoleModelTest, IdsChooseTemplateSkinAndScaleWithTheLowerBoundsOutside) {
  struct Case {
    int32_t id;
    const char* model;
    const char* skin;
    float scale;
  };
  for (const Case& c : {Case{10000, "", "", 1}, Case{10001, "Role/role_captain.prefab", "captain", 1},
                        Case{19999, "", "", 1}, Case{20000, "", "", 1}, Case{50000, "", "", 1},
                        Case{50001, "Role/monster_seaimp.prefab", "seaimp", 1},
                        Case{50002, "Role/monster_shark.prefab", "shark", 2}, Case{100000, "", "", 1}}) {
    // The id is appended to each failure, since all cases share these three lines.
    EXPECT_EQ(tv::RoleLoaderManager::GetModelName(c.id), c.model) << c.id;
    EXPECT_EQ(tv::RoleLoaderManager::GetSkinName(c.id), c.skin) << c.id;
    EXPECT_EQ(tv::RoleLoaderManager::GetScale(c.id), c.scale) << c.id;
  }
}

// Without a second argument the figure goes under the loader's own object. The scale is applied to
// the skeleton's transform, which is why the size checks read the skeleton and the position check
// reads the figure.
TEST_F(RoleModelTest, AFigureIsMadeUnderItsParentWithItsSkinAndAMonsterOfType2AtTwiceItsSize) {
  tv::RoleModel* crew = loader_->LoadRoleModel(10001, &parent_->GetTransform());
  tv::RoleModel* shark = loader_->LoadRoleModel(50002, &parent_->GetTransform());
  tv::RoleModel* underLoader = loader_->LoadRoleModel(50001);
  // The fatal checks stop the test here, before a null figure could be dereferenced below.
  ASSERT_NE(crew, nullptr);
  ASSERT_NE(shark, nullptr);
  ASSERT_NE(underLoader, nullptr);
  EXPECT_EQ(crew->GetObject().Parent(), parent_);
  EXPECT_EQ(underLoader->GetObject().Parent(), &loader_->GetObject());
  EXPECT_EQ(crew->GetTransform().LocalPosition().x, 0) << "local transform reset";
  EXPECT_EQ(crew->roleId, 10001);
  EXPECT_EQ(shark->roleId, 50002);
  EXPECT_EQ(crew->Skeleton()->Pose()->Skin(), "captain");
  EXPECT_EQ(shark->Skeleton()->Pose()->Skin(), "shark");
  EXPECT_EQ(crew->Skeleton()->GetTransform().LocalScale().x, 1);
  EXPECT_EQ(shark->Skeleton()->GetTransform().LocalScale().x, 2);
  EXPECT_EQ(shark->Skeleton()->GetTransform().LocalScale().y, 2);
}

TEST_F(RoleModelTest, AMissingSkinIsLoggedAndAMissingTemplateOrRangeGivesNoFigure) {
  // clang-format off
  world.Fill(data.tables->monsterList, {
      {{"monsterId", 50004}, {"roleName", "x"}, {"basicAttackValue", 1}, {"basicHPValue", 1}, {"quality", 1},
       {"modelName", "bogus"}, {"monsterType", 1}, {"prefabName", "monster_seaimp"}},
      {{"monsterId", 50003}, {"roleName", "x"}, {"basicAttackValue", 1}, {"basicHPValue", 1}, {"quality", 1},
       {"modelName", "ghost"}, {"monsterType", 1}, {"prefabName", "monster_ghost"}}});
  // clang-format on
  tv::RoleModel* model = loader_->LoadRoleModel(50004, &parent_->GetTransform());
  // Row 50004 names an existing prefab but an unknown skin. The figure is still made and gets its
  // roleId; it has an empty skin, and the error names the one that was not found.
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Error, "bogus"));
  EXPECT_EQ(model->Skeleton()->Pose()->Skin(), "");
  EXPECT_EQ(model->roleId, 50004);

  log().Clear();
  // Three ways to get no figure: a row whose prefab doesn't exist, then the excluded lower bounds
  // of the crew and monster ranges.
  EXPECT_EQ(loader_->LoadRoleModel(50003, &parent_->GetTransform()), nullptr);
  EXPECT_EQ(loader_->LoadRoleModel(10000, &parent_->GetTransform()), nullptr);
  EXPECT_EQ(loader_->LoadRoleModel(50000, &parent_->GetTransform()), nullptr);
  // The one child is the figure of 50004. A load that fails must not leave a half-made object
  // under the parent.
  EXPECT_EQ(parent_->Children().size(), 1u) << "nothing left behind";
}

// An unknown name returns null and leaves the current entry on the track, so a caller that ignores
// the result keeps the old animation running.
TEST_F(RoleModelTest, AnimationsPlayByNameAndAMissingNameChangesNothing) {
  tv::RoleModel* model = loader_->LoadRoleModel(10001, &parent_->GetTransform());
  ASSERT_NE(model, nullptr);
  model->PlayRoleActAnim(tv::EModelActAnim::attack4, false);
  EXPECT_EQ(Current(model), "attack4");
  EXPECT_EQ(model->PlayAnim("no_such_animation", true), nullptr);
  EXPECT_EQ(Current(model), "attack4");
  // The queued idle waits for attack4 to finish: ten frames of 0.1 s make 1.0 s, past the 0.7 s of
  // the attack.
  model->AddPlayRoleActAnim(tv::EModelActAnim::idle1, true, 0);
  Frames(10, 0.1);
  EXPECT_EQ(Current(model), "idle1") << "queued after attack4 (0.7 s)";
}

// The shark is used because its scale of 2 shows that the size survives a turn. Right is the
// negative sign, and turning right twice stays at −2, so the sign is set and not flipped.
TEST_F(RoleModelTest, TurningSetsOnlyTheSignOfTheSkeletonsXScale) {
  tv::RoleModel* shark = loader_->LoadRoleModel(50002, &parent_->GetTransform());
  ASSERT_NE(shark, nullptr);
  shark->TurnRight();
  EXPECT_EQ(shark->Skeleton()->GetTransform().LocalScale().x, -2);
  shark->TurnRight();
  EXPECT_EQ(shark->Skeleton()->GetTransform().LocalScale().x, -2);
  shark->TurnLeft();
  EXPECT_EQ(shark->Skeleton()->GetTransform().LocalScale().x, 2);
}

// The reset of a flash is timed from its own start and a later flash doesn't cancel it. Hurt
// starts at 0 s and Heal at 0.3 s; at 0.5 s Hurt's reset sets the phase to 0, so Heal shows for
// only 0.2 s.
TEST_F(RoleModelTest, AFlashTintsByKindForHalfASecondAndASecondFlashKeepsTheFirstReset) {
  tv::RoleModel* model = loader_->LoadRoleModel(10001, &parent_->GetTransform());
  ASSERT_NE(model, nullptr);
  engine::Renderer* renderer = model->meshRender.Get();
  ASSERT_NE(renderer, nullptr);
  model->PlayRoleColorAnim(tv::EModelColorAnim::Color_Hurt);
  EXPECT_EQ(renderer->ColorOverride("_FillColor"), tv::Util::HexToColor("ff202099"));
  EXPECT_EQ(renderer->FloatOverride("_FillPhase"), 0.5f);
  Frames(3, 0.1);
  model->PlayRoleColorAnim(tv::EModelColorAnim::Color_Heal);
  EXPECT_EQ(renderer->ColorOverride("_FillColor"), tv::Util::HexToColor("16b82999"));
  Frames(2, 0.1);
  EXPECT_EQ(renderer->FloatOverride("_FillPhase"), 0.0f) << "the first flash's reset ends the second early";
  // Color_Normal raises the phase again but writes no colour, so the renderer still holds the
  // green of the heal.
  model->PlayRoleColorAnim(tv::EModelColorAnim::Color_Normal);
  EXPECT_EQ(renderer->ColorOverride("_FillColor"), tv::Util::HexToColor("16b82999")) << "the colour stays";
  EXPECT_EQ(renderer->FloatOverride("_FillPhase"), 0.5f);
  model->PlayRoleColorAnim(tv::EModelColorAnim::Color_Dodge);
  EXPECT_EQ(renderer->ColorOverride("_FillColor"), (engine::Color{1, 1, 1, 1}));
}

// The end point is the start plus a length m + r along the direction from the centre, where r is
// the random draw. A dx of 0 is replaced by 0.1, which gives a figure straight above the centre a
// slight lean to the right: 0.6 along atan(15) moves it about 0.04 in x and 0.60 in y.
TEST_F(RoleModelTest, TheScatterPointLiesAlongTheLineFromTheCentreAndAFigureAtTheCentresXFliesRight) {
  tv::BattleUtil::fighter_center_pos = {-1.5f, -1.5f, 0};
  tv::RoleModel* model = loader_->LoadRoleModel(10001, &parent_->GetTransform());
  ASSERT_NE(model, nullptr);
  struct Case {
    engine::Vector3 position;
    double offset;
    float expectX;
    float expectY;
  };
  // At the centre's x (dx 0 → 0.1): distance 1.5 → d 1.5 → m 0.45; r 0.15 → 0.6 along atan(15).
  const float a = std::atan(1.5f / 0.1f);
  // 4 to the right at the centre's y: distance 4 → d 1 → m 0.45; r −0.15 → 0.3 straight right.
  // Close to 3 away: distance 3.1 → d 0.1 → m 0.2; r 0 → 0.2.
  for (const Case& c : {Case{{-1.5f, 0, 0}, 0.15, -1.5f + 0.6f * std::cos(a), 0.6f * std::sin(a)},
                        Case{{2.5f, -1.5f, 0}, -0.15, 2.8f, -1.5f}, Case{{1.6f, -1.5f, 0}, 0, 1.8f, -1.5f}}) {
    // InitBattle takes one draw for the offset. The count of 0 afterwards shows that the forced
    // value was really used and can't leak into the next case.
    runtime().GetRandom().Force({c.offset});
    model->InitBattle(c.position);
    EXPECT_NEAR(model->scatter_end_pos.x, c.expectX, 1e-5) << c.position.x;
    EXPECT_NEAR(model->scatter_end_pos.y, c.expectY, 1e-5) << c.position.x;
    // The scatter is worked out in x and y only; z is carried over from the start position.
    EXPECT_EQ(model->scatter_end_pos.z, c.position.z);
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
  }
  // Checks the last case, which starts at x 1.6 and ends at 1.8: a figure right of the centre
  // flies outwards.
  EXPECT_GT(model->scatter_end_pos.x, model->initPos.x);
}

TEST_F(RoleModelTest, DisorderAndScatterMovesTakeTheirTimesAndReturnToTheStart) {
  tv::BattleUtil::fighter_center_pos = {-1.5f, -1.5f, 0};
  tv::RoleModel* model = loader_->LoadRoleModel(10001, &parent_->GetTransform());
  ASSERT_NE(model, nullptr);
  // With a draw of 0 the scatter length is the plain 0.45, so the end point lies at x 2.95.
  runtime().GetRandom().Force({0});
  model->InitBattle({2.5f, -1.5f, 1});
  // The figure is put on its start position by hand, so that the moves below begin at x 2.5.
  model->GetTransform().SetLocalPosition(model->initPos);
  // The draw is the sideways shift of the disorder move: 2.5 − 0.4 = 2.1, reached within 0.133 s.
  // The way back takes the same time.
  runtime().GetRandom().Force({-0.4});
  model->PlayDisorderMove();
  Frames(1, 0.133);
  EXPECT_NEAR(model->GetTransform().LocalPosition().x, 2.1f, 1e-4);
  model->PlayDisorderMoveBack();
  Frames(1, 0.133);
  EXPECT_NEAR(model->GetTransform().LocalPosition().x, 2.5f, 1e-4);

  // The scatter move is still under way after 0.1 s and has arrived after 0.15 s. The return is
  // slower: it is unfinished at 0.2 s and done by 0.3 s.
  model->PlayScatterMove();
  Frames(1, 0.1);
  EXPECT_GT(model->GetTransform().LocalPosition().x, 2.5f);
  Frames(1, 0.05);
  EXPECT_NEAR(model->GetTransform().LocalPosition().x, model->scatter_end_pos.x, 1e-4);
  model->PlayScatterMoveBack();
  Frames(1, 0.2);
  EXPECT_GT(model->GetTransform().LocalPosition().x, 2.5f) << "still on its way back after 0.2 s";
  Frames(1, 0.1);
  EXPECT_NEAR(model->GetTransform().LocalPosition().x, 2.5f, 1e-4);
}

}  // namespace
}  // namespace battle_test
