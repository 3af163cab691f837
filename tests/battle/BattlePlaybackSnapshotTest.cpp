// Computed battles played back: after every fully shown half-round the HUD's HP and buff counts equal the
// record's snapshot of that half-round.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/UtilString.h"
#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

using Counts = std::map<int32_t, int32_t>;

// Turns a snapshot such as "10,2;19,1" into {10: 2, 19: 1}, so that it can be compared with the
// HUD's map whatever the order of its entries. An empty text gives an empty map, and an effect
// listed twice has its counts added.
Counts SnapshotBuffs(const std::string& text) {
  Counts out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    // The last entry has no separator after it, so it runs to the end of the text; start then
    // lands one past the size and the loop stops.
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    const size_t comma = entry.find(',');
    if (comma != std::string::npos)
      out[std::stoi(entry.substr(0, comma))] += std::stoi(entry.substr(comma + 1));
    start = end + 1;
  }
  return out;
}

// Only the key type changes, so that both maps compare directly. A count of zero is copied too and
// would differ from a snapshot that leaves the effect out.
Counts HudBuffs(const tv::DataUIFighter& fighter) {
  Counts out;
  for (const auto& [effect, count] : fighter.dicBuffData) out[static_cast<int32_t>(effect)] = count;
  return out;
}

class BattlePlaybackSnapshotTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  // Runs after the parts above are built, so these rows take the place of the monsters that
  // BattleFlow filled in. Left brings effects 10, 11, 14 and 19, right brings 15, 16, 19 and 20:
  // together the seven that the test looks for at its end. Both prefab names used here have
  // shipped templates.
  BattlePlaybackSnapshotTest() {
    // Every active effect, a strike back and a rebound on two sides of two monsters each.
    // clang-format off
    world.Fill(data.tables->monsterList, {
        {{"monsterId", 50001}, {"roleName", "a"}, {"basicAttackValue", 30}, {"basicHPValue", 900},
         {"listSkill", "2010|2014|2012"}, {"quality", 1}, {"modelName", "seaimp"}, {"monsterType", 1},
         {"prefabName", "monster_seaimp"}},
        {{"monsterId", 50002}, {"roleName", "b"}, {"basicAttackValue", 30}, {"basicHPValue", 900},
         {"listSkill", "2011|2019|2013"}, {"quality", 1}, {"modelName", "shark"}, {"monsterType", 1},
         {"prefabName", "monster_shark"}},
        {{"monsterId", 50003}, {"roleName", "c"}, {"basicAttackValue", 30}, {"basicHPValue", 900},
         {"listSkill", "2015|2020|2012"}, {"quality", 1}, {"modelName", "seaimp"}, {"monsterType", 1},
         {"prefabName", "monster_seaimp"}},
        {{"monsterId", 50004}, {"roleName", "d"}, {"basicAttackValue", 30}, {"basicHPValue", 900},
         {"listSkill", "2016|2019|2013"}, {"quality", 1}, {"modelName", "shark"}, {"monsterType", 1},
         {"prefabName", "monster_shark"}}});
    // clang-format on
  }

  // Draws from the runtime's generator, not from the scripted battle.random, so the seed set just
  // before the call decides the record. The fighters are built anew because a battle uses up their
  // HP.
  tv::DataBattle Compute() {
    tv::DataFigherParam left;
    left.fighterName = "left";
    left.listId = {50001, 50002};
    left.fighterType = tv::EFighterType::NormalMonster;
    tv::DataFigherParam right;
    right.fighterName = "right";
    right.listId = {50003, 50004};
    right.fighterType = tv::EFighterType::NormalMonster;
    tv::Fighter leftSide(left);
    tv::Fighter rightSide(right);
    return tv::Battle(runtime().GetRandom(), runtime()).StartBattle(leftSide, rightSide, {});
  }
};

// Each seed computes a record first and then plays it in the scene. While a half-round is being
// shown the HUD is between two states, so it is compared only at the moment the manager's round
// index moves on, and then with the half-round just left.
TEST_F(BattlePlaybackSnapshotTest, EveryFullyShownHalfRoundLeavesTheHudAtTheRecordsSnapshot) {
  std::set<int32_t> effects;
  std::set<int32_t> answers;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    runtime().GetRandom().Seed(seed);
    const tv::DataBattle record = Compute();
    EXPECT_GT(record.listRound.size(), 10u);
    for (const tv::DataRound& round : record.listRound) {
      // Effects and answers are pooled over the four seeds; a single battle need not show them
      // all.
      for (const auto* list :
           {&round.listAttackBuff_before, &round.attack_fire.listSkillEffectTake, &round.listDefendBuff_add,
            &round.listAttackBuff_end, &round.listAttackBuff_add, &round.listDefendBuff_end,
            &round.defend_fire.listSkillEffectTake})
        for (const tv::DataBuffTake& take : *list) effects.insert(static_cast<int32_t>(take.buffType));
      answers.insert(round.isBack);
    }

    runtime().Service<engine::SceneLoader>().OpenScene("Battle");
    Frames(1);
    flow.Manager()->EnterBattle(record);
    flow.Manager()->StartActBattle();
    size_t checked = 0;
    int32_t shown = flow.Manager()->dataRound;
    // The limit of 40000 steps of 0.05 s, 2000 s in all, ends a playback that hangs; the
    // expectation after the loop then reports it.
    for (int frame = 0; frame < 40000 && !flow.Manager()->IsResultShown(); ++frame) {
      runtime().Step(0.05);
      if (!flow.Manager() || flow.Manager()->dataRound == shown) continue;
      // A negative index means that no half-round had been shown yet, so there is no snapshot to
      // compare.
      if (shown >= 0) {
        const tv::DataRound& done = record.listRound[static_cast<size_t>(shown)];
        const tv::UIBattleWindow& hud = *flow.Hud();
        EXPECT_EQ(hud.leftFighter.curHP, done.leftFighter_HP)
            << "seed " << seed << " round " << done.roundNum;
        EXPECT_EQ(hud.rightFighter.curHP, done.rightFighter_HP)
            << "seed " << seed << " round " << done.roundNum;
        EXPECT_EQ(HudBuffs(hud.leftFighter), SnapshotBuffs(done.left_buff))
            << "seed " << seed << " round " << done.roundNum << " " << done.left_buff;
        EXPECT_EQ(HudBuffs(hud.rightFighter), SnapshotBuffs(done.right_buff))
            << "seed " << seed << " round " << done.roundNum << " " << done.right_buff;
        ++checked;
      }
      shown = flow.Manager()->dataRound;
    }
    EXPECT_TRUE(flow.Manager()->IsResultShown());
    // No later half-round follows the last one, so it is never compared: a record of 12 gives 11
    // checks.
    EXPECT_EQ(checked + 1, record.listRound.size()) << "seed " << seed;
    // The UI root outlives the scene, so the result window has to be put away before the next
    // seed's battle.
    flow.ResultWindow()->Hide();
    Frames(1);
  }
  for (const int32_t effect : {10, 11, 14, 15, 16, 19, 20}) EXPECT_TRUE(effects.count(effect)) << effect;
  EXPECT_TRUE(answers.count(1) && answers.count(2));
}

}  // namespace
}  // namespace battle_test
