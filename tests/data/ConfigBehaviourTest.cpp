/*
 * Fills small tables from tab-separated text and checks the lookups built on them: AI states, chat
 * lines, touch actions, NPC unlocks and NPC models. A test passes its rows to world.Fill, which
 * loads them into one list of the shared tables object, and then asks the list or one of its rows.
 * Weighted draws are made repeatable by queuing numbers with Force before the call that uses them.
 * NPC rows consult other tables for tasks, stages and crew, so those are filled before the NPC is
 * asked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigBehaviour.h"
#include "data/ConfigNeighbours.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConfigBehaviourTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);

  template <class Rows>
  static std::vector<int32_t> Ids(const Rows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
  }
};

TEST_F(ConfigBehaviourTest, AIListIsTheCharactersOwnRowsElseTheSharedOnes) {
  world.Fill(tables.roleAIList,
             data_test::Table({"id\tscene\troleId\tisStart", "1\t1\t0\t0", "2\t1\t10001\t1", "3\t1\t0\t1",
                               "4\t2\t10002\t0", "5\t1\t10001\t0"}));
  const tv::ConfigRoleAIList& states = tables.roleAIList;

  // Role 10001 owns rows 2 and 5 in scene 1, so the shared rows 1 and 3, with roleId 0, are left
  // out and not merged in.
  EXPECT_THAT(Ids(*states.GetAIList(1, 10001)), ElementsAre(2, 5));
  EXPECT_THAT(Ids(*states.GetAIList(1, 10009)), ElementsAre(1, 3));
  // A scene whose shared rows are missing gives an empty list, a scene without rows none.
  EXPECT_THAT(*states.GetAIList(2, 10001), IsEmpty());
  EXPECT_EQ(states.GetAIList(3, 10001), std::nullopt);
  // Rows 2 and 3 are both start rows of scene 1; the earlier one wins, although it belongs to role
  // 10001 and the call names no role.
  EXPECT_EQ(states.GetStartAI(1)->id, 2);
  EXPECT_EQ(states.GetStartAI(2), nullptr);
  EXPECT_EQ(states.GetStartAI(3), nullptr);
}

TEST_F(ConfigBehaviourTest, RandomStateCountsTheWeightsOfRowsThatAreNotRandom) {
  // Scene 1 weighs 5 + 5 = 10. Draws 0 to 4 land on row 1, while 5 to 9 land in the share of row
  // 2, which is not random, and give nothing.
  world.Fill(tables.roleAIList, data_test::Table({"id\tscene\tisRandom\trandomWeight", "1\t1\t1\t5",
                                                  "2\t1\t0\t5", "3\t2\t0\t0"}));
  for (int draw = 0; draw < 10; ++draw) {
    runtime().GetRandom().Force({static_cast<double>(draw)});
    const auto state = tables.roleAIList.GetRandomState(1, runtime());
    if (draw < 5) {
      ASSERT_NE(state, nullptr) << draw;
      EXPECT_EQ(state->id, 1);
    } else {
      EXPECT_EQ(state, nullptr) << draw;
    }
  }
  // A total of 0 takes no draw and gives none; so does a scene without rows.
  runtime().GetRandom().Force({3});
  EXPECT_EQ(tables.roleAIList.GetRandomState(2, runtime()), nullptr);
  EXPECT_EQ(tables.roleAIList.GetRandomState(9, runtime()), nullptr);
  // The queued 3 is still there, which shows that neither call took a draw.
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 1u);
}

TEST_F(ConfigBehaviourTest, StateMapsStartFromEmptyOnEveryLoad) {
  world.Fill(tables.roleAIList, data_test::Table({"id\tscene\tisStart\trandomWeight", "1\t1\t1\t4"}));
  world.Fill(tables.roleAIList, data_test::Table({"id\tscene\tisStart\trandomWeight", "2\t2\t1\t6"}));
  EXPECT_EQ(tables.roleAIList.GetAIList(1, 0), std::nullopt);
  EXPECT_EQ(tables.roleAIList.GetStartAI(1), nullptr);
  EXPECT_EQ(tables.roleAIList.m_weightAll().size(), 1u);
  EXPECT_EQ(tables.roleAIList.m_weightAll().at(2), 6);

  tables.roleAIList.ClearAll();
  EXPECT_TRUE(tables.roleAIList.m_sceneDic().empty());
  EXPECT_EQ(tables.roleAIList.GetStartAI(2), nullptr);
}

TEST_F(ConfigBehaviourTest, ChatLinesAreFoundByIdFromTheLastRowAndDrawnByWeight) {
  world.Fill(tables.roleAIChatList, data_test::Table({"id\troleId\tchat\tweight", "12\t0\tearlier\t3",
                                                      "12\t0\tlater\t1", "13\t10001\tmine\t2"}));
  // Both rows with id 12 stay in the table: the lookup by id gives the later one, while the draws
  // below still reach each of them.
  EXPECT_EQ(tables.roleAIChatList.GetChat(12)->chat, "later");
  EXPECT_EQ(tables.roleAIChatList.GetChat(14), nullptr);

  // Weights 3 and 1 add up to 4: draw 2 falls in 0 to 2, the earlier line, and draw 3 is the later
  // one.
  runtime().GetRandom().Force({2, 3});
  EXPECT_EQ(tables.roleAIChatList.GetRandomState(0, runtime())->chat, "earlier");
  EXPECT_EQ(tables.roleAIChatList.GetRandomState(0, runtime())->chat, "later");
  EXPECT_EQ(tables.roleAIChatList.GetRandomState(10002, runtime()), nullptr);
  EXPECT_EQ(tables.roleAIChatList.m_weightAll().at(0), 4);
}

TEST_F(ConfigBehaviourTest, TouchActionsKeepWellFormedPiecesInTextOrderBuiltOnce) {
  // Of the five pieces, only those with exactly three comma-separated parts are kept: the empty
  // one, spin,1 and a,1,2,3 drop out. The x in jump,x,3 does not spoil its piece; that number
  // reads 0.
  world.Fill(tables.npcList,
             data_test::Table({"id\taction", "1\twave,12,5;;jump,x,3;spin,1;a,1,2,3", "2\t"}));
  const auto npc = tables.npcList.values()[0];

  const auto& actions = npc->GetTouchActions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].animationName, "wave");
  EXPECT_EQ(actions[0].chat, 12);
  EXPECT_EQ(actions[0].weight, 5);
  EXPECT_EQ(actions[1].animationName, "jump");
  EXPECT_EQ(actions[1].chat, 0);
  EXPECT_EQ(actions[1].weight, 3);
  EXPECT_EQ(&npc->GetTouchActions(), &actions);
  EXPECT_THAT(tables.npcList.values()[1]->GetTouchActions(), IsEmpty());
}

TEST_F(ConfigBehaviourTest, NpcUnlockFollowsItsKindOfProgress) {
  // Progress is compared with a row's position in its table, counted from 0, and not with its id,
  // so the order of these rows matters.
  world.Fill(tables.mainTaskList, data_test::Table({"taskId", "10010", "10020"}));
  world.Fill(tables.mainStageList, data_test::Table({"id", "1", "2", "3"}));
  world.Fill(tables.npcList,
             data_test::Table({"id\tunLockType\tunLockLv", "1\t0\t0", "2\t1\t3", "3\t2\t10020", "4\t3\t2",
                               "5\t2\t99999", "6\t3\t77", "7\t9\t1"}));
  const auto npc = [&](int32_t id) { return tables.npcList.values()[static_cast<size_t>(id - 1)]; };
  tv::ConfigNeighbours& progress = runtime().Service<tv::ConfigNeighbours>();

  // The starting values: level 1, nothing completed.
  EXPECT_TRUE(npc(1)->IsUnlock(runtime()));
  EXPECT_FALSE(npc(2)->IsUnlock(runtime()));
  EXPECT_FALSE(npc(3)->IsUnlock(runtime()));
  EXPECT_FALSE(npc(4)->IsUnlock(runtime()));
  EXPECT_TRUE(npc(7)->IsUnlock(runtime()));

  int32_t level = 3, taskIndex = 0, stageIndex = 1;
  // The lambdas hold references to the locals, so later changes to them count at once; IsUnlock
  // must not run after the locals are gone.
  progress.userLevel = [&] { return level; };
  progress.mainTaskCompleteIndex = [&] { return taskIndex; };
  progress.mainStageCompleteIndex = [&] { return stageIndex; };
  EXPECT_TRUE(npc(2)->IsUnlock(runtime()));
  EXPECT_FALSE(npc(3)->IsUnlock(runtime()));  // task 10020 stands at index 1
  EXPECT_TRUE(npc(4)->IsUnlock(runtime()));   // stage 2 stands at index 1
  taskIndex = 1;
  EXPECT_TRUE(npc(3)->IsUnlock(runtime()));

  // An unlock that names no row keeps the NPC locked, whatever the progress.
  taskIndex = stageIndex = 100;
  EXPECT_FALSE(npc(5)->IsUnlock(runtime()));
  EXPECT_FALSE(npc(6)->IsUnlock(runtime()));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "NPC 5: unlock main task 99999 has no row"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "NPC 6: unlock main stage 77 has no row"));
}

TEST_F(ConfigBehaviourTest, NpcModelComesFromItsRowOrItsCrewMember) {
  world.Fill(tables.roleList, data_test::Table({"roleId\tmodelName\tprefabName", "10003\tsnow\trole_snow"}));
  world.Fill(tables.npcList, data_test::Table({"id\tmodelName\troleId\tscene", "1\tnpc/cat\t0\t2",
                                               "2\t\t10003\t2", "3\t\t10009\t1", "4\t\t0\t2"}));
  const auto& npcs = tables.npcList.values();

  EXPECT_EQ(npcs[0]->GetModelPath(), "npc/cat");
  EXPECT_EQ(npcs[1]->GetModelPath(), "Role/role_snow.prefab");
  EXPECT_EQ(npcs[2]->GetModelPath(), std::nullopt);
  EXPECT_EQ(npcs[3]->GetModelPath(), std::nullopt);
  // The skin is the crew row's modelName, while the path is built from its prefabName.
  EXPECT_EQ(npcs[1]->GetSkinName(), "snow");
  EXPECT_EQ(npcs[2]->GetSkinName(), "");
  // An NPC with a model of its own has no skin name, though its modelName is filled.
  EXPECT_EQ(npcs[0]->GetSkinName(), "");
  EXPECT_THAT(Ids(tables.npcList.GetAllNpcByScene(2)), ElementsAre(1, 2, 4));
}

}  // namespace
