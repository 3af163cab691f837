// The behaviour engine: which rows an actor runs, its states and machine, how it moves on (chain, draw,
// next), outside switches and stops, the ship-wide switches of AIManager and the machine's lifetime.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "port/RoleAIDraw.h"
#include "port/RoleAIStatics.h"
#include "port/RoleState_Animation.h"
#include "port/RoleState_Busy.h"
#include "port/RoleState_Idle.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;

// Checks how an actor picks its behaviour rows, builds one state for each behaviour id in them and
// moves through them in its machine. Rows are filled in first, because making an actor gives it
// its rows, machine and first state. A timed state leaves once its time is above the row's
// loopTime, for the row in next or, with -1, for one drawn among the random rows; calls from
// outside can switch, stop and resume an actor, singly or through the manager. Machine names carry
// a running number, so a test that names one depends on how many actors it made before.
constexpr std::string_view kHeader =
    "id\tstateId\tscene\troleId\tisRandom\trandomWeight\troomId\tnext\tloopTime\tparma";

std::vector<int32_t> RowIds(const tv::RoleAI& ai) {
  std::vector<int32_t> ids;
  for (const tv::AIRow& row : ai.aIConfigList) ids.push_back(row->id);
  return ids;
}
// Gives one id for each state object, so rows with the same behaviour id show up once.
std::vector<int32_t> StateIds(const tv::RoleAI& ai) {
  std::vector<int32_t> ids;
  for (const auto& state : ai.roleAIStateList) ids.push_back(state->stateId);
  return ids;
}

class RoleAITest : public BehaviourTest {
 protected:
  std::shared_ptr<tv::FsmManager> Machines() { return tv::FrameworkEntry::GetModule<tv::FsmManager>(); }
};

TEST_F(RoleAITest, AnActorRunsItsOwnRowsElseItsScenesSharedRowsElseHasNoMachine) {
  Behaviour({kHeader, "1\t13\t2\t0\t0\t0\t0\t-1\t5\t", "2\t21\t2\t10005\t0\t0\t0\t3\t5\t",
             "3\t13\t2\t10005\t0\t0\t0\t2\t5\t", "4\t17\t2\t0\t0\t0\t0\t1\t5\t"});
  // Rows with roleId 0 are shared by their scene. Actor 10005 has rows 2 and 3 of its own and gets
  // no shared ones mixed in; 10006 has none and gets 1 and 4.
  tv::PortRole& own = PortActor(10005);
  tv::PortRole& shared = PortActor(10006);
  EXPECT_THAT(RowIds(*own.GetRoleAI()), ElementsAre(2, 3));
  EXPECT_THAT(StateIds(*own.GetRoleAI()), ElementsAre(21, 13));
  EXPECT_EQ(RowOf(own), 2) << "started in its first row's state";
  EXPECT_THAT(RowIds(*shared.GetRoleAI()), ElementsAre(1, 4));

  // An actor without rows is a normal case: it still has its RoleAI, but the machine is null, so
  // callers must expect null from switches and state lookups. None of this may log an error.
  tv::Role& ship = ShipActor(10001);  // scene 1 has no rows
  EXPECT_EQ(ship.GetRoleAI()->roleStateFSM, nullptr);
  EXPECT_EQ(ship.GetRoleAI()->ChangeAIState<tv::RoleState_Idle>(), nullptr);
  ship.StopAI();
  EXPECT_FALSE(ship.GetRoleAI()->isStopAI) << "a stop is ignored without a machine";
  EXPECT_EQ(ship.GetRoleAI()->GetAIState(13), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(RoleAITest, RowsOfOneStateShareItAndTheRowItIsEnteredForDecidesItsTime) {
  Behaviour({kHeader, "101\t1\t1\t0\t0\t0\t0\t102\t1\t", "102\t1\t1\t0\t0\t0\t0\t101\t3\t"});
  tv::Role& actor = ShipActor(10001);
  EXPECT_THAT(StateIds(*actor.GetRoleAI()), ElementsAre(1));
  EXPECT_EQ(RowOf(actor), 101);
  // The rows share one state object, so the limit has to come from the row just entered: 1 s for
  // 101, 3 s for 102. The time must also restart at 0, or the 1.25 s spent in row 101 would
  // shorten the stay in 102.
  Run(1);
  EXPECT_EQ(RowOf(actor), 101) << "moves on only above the limit";
  Step();
  EXPECT_EQ(RowOf(actor), 102);
  EXPECT_EQ(actor.GetRoleAI()->GetCurAIState()->stateTime, 0) << "re-entered with its new row";
  Run(3);
  EXPECT_EQ(RowOf(actor), 102);
  Step();
  EXPECT_EQ(RowOf(actor), 101);
}

TEST_F(RoleAITest, TheBehaviourDrawTakesTheFirstCandidateWhoseRunningSumIsAtLeastTheDraw) {
  // The running sums are 0, 5 and 10. A draw of 0 already meets the first sum, so index 0 can win
  // despite its weight of 0; 1 to 5 give index 1 and 6 to 9 give index 2.
  const std::vector<int32_t> weights{0, 5, 5};
  for (int32_t r = 0; r < 10; ++r) {
    runtime().GetRandom().Force({static_cast<double>(r)});
    EXPECT_EQ(tv::DrawIndexAtLeast(weights, runtime().GetRandom()), r == 0 ? 0 : r <= 5 ? 1 : 2) << r;
  }
  // A total of 0 returns the first index without using up a random number, and an empty list
  // returns -1, which must not be used as an index.
  EXPECT_EQ(tv::DrawIndexAtLeast(std::vector<int32_t>{0, 0}, runtime().GetRandom()), 0) << "no draw for 0";
  EXPECT_EQ(tv::DrawIndexAtLeast({}, runtime().GetRandom()), -1);
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

TEST_F(RoleAITest, ARandomNextStateIsDrawnOverRoomZeroRowsOnlyAndTakesTheDrawnRow) {
  // Row 1 draws its follower; 2 to 4 are the random rows of weights 0, 5 and 5; 5, before them, belongs
  // to room 2.
  Behaviour({kHeader, "1\t5\t1\t0\t0\t0\t0\t-1\t0\t", "5\t1\t1\t0\t1\t100\t2\t1\t9\t",
             "2\t1\t1\t0\t1\t0\t0\t1\t9\t", "3\t1\t1\t0\t1\t5\t0\t1\t9\t", "4\t5\t1\t0\t1\t5\t0\t1\t9\t"});
  for (int32_t r = 0; r < 10; ++r) {
    // Each number gets a new actor, since the one before has moved on. The earlier ones sit in
    // rows of 9 s, longer than the 2.5 s that ten frames take, so none of them uses up the forced
    // number.
    tv::Role& actor = ShipActor(10001 + r);
    actor.GetRoleAI()->ChangeAIState<tv::RoleState_Busy>();  // row 1 again, 0 s
    runtime().GetRandom().Force({static_cast<double>(r)});
    Step();
    // Rows 2, 3 and 5 share state 1, so the row is checked and not just the state. Row 5 comes
    // first and weighs 100; if it took part, it would win the low draws.
    EXPECT_EQ(RowOf(actor), r == 0 ? 2 : r <= 5 ? 3 : 4) << r;
    EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
  }
}

TEST_F(RoleAITest, TheFifthActorInitialisedGetsTheMachineRoleAI5) {
  Behaviour({kHeader, "1\t10\t1\t0\t0\t0\t0\t1\t0\t"});
  for (int32_t i = 0; i < 5; ++i) ShipActor(10001 + i);
  EXPECT_TRUE(Machines()->HasFsm<tv::RoleAI>("RoleAI5"));
  EXPECT_FALSE(Machines()->HasFsm<tv::RoleAI>("RoleAI6"));
  // The counter holds the last number given out, not the next one.
  EXPECT_EQ(tv::RoleAIStatics::Of(runtime()).fsmId, 5);
}

TEST_F(RoleAITest, AStoppedActorIgnoresSwitchesUntilResumedAndThenStillWaitsForTheNextSwitch) {
  Behaviour({kHeader, "1\t1\t1\t0\t0\t0\t0\t1\t9\t", "2\t9\t1\t0\t0\t0\t0\t1\t0\t",
             "3\t10\t1\t0\t0\t0\t0\t1\t0\t"});
  tv::Role& actor = ShipActor(10001);
  // With false the actor is parked in state 10 and its stop flag is set. While the flag is set,
  // both a switch and a further forced stop do nothing.
  actor.ForceStopCurrentAIState(false);
  EXPECT_EQ(StateOf(actor), 10);
  EXPECT_TRUE(actor.GetRoleAI()->isStopAI);
  actor.ChangeAIState<tv::RoleState_IdleWhenFormation>();
  actor.ForceStopCurrentAIState(true);
  EXPECT_EQ(StateOf(actor), 10);
  actor.ResumeAI();
  EXPECT_EQ(StateOf(actor), 10) << "resuming only clears the flag";
  actor.ChangeAIState<tv::RoleState_IdleWhenFormation>();
  EXPECT_EQ(StateOf(actor), 9);
  // With true the actor is not parked but sent on at once along its current row: row 2 names row 1
  // as next.
  actor.ForceStopCurrentAIState(true);
  EXPECT_EQ(RowOf(actor), 1) << "moved on by the pose's row";
}

TEST_F(RoleAITest, ASwitchToAStateTheActorLacksIsRefusedWithTheMachinesErrorAndTheActorStays) {
  Behaviour({kHeader, "1\t1\t1\t0\t0\t0\t0\t1\t9\t"});
  tv::Role& actor = ShipActor(10001);
  // The machine's name is built from the counter, which fits only because this actor was the last
  // one made.
  const std::string machine = "RoleAI" + std::to_string(tv::RoleAIStatics::Of(runtime()).fsmId);
  actor.ChangeAIState<tv::RoleState_IdleWhenFormation>();
  EXPECT_EQ(StateOf(actor), 1);
  EXPECT_TRUE(
      Logged(engine::LogLevel::Error, "FSM 'RoleAI." + machine +
                                          "' can not change state to 'RoleState_IdleWhenFormation' which "
                                          "is not exist."));
  log().Clear();
  // RoleAI is a registered type but no state, so the machine refuses it with a different error
  // from the one for a state the actor lacks.
  actor.ChangeAIState(engine::TypeRegistry::Global().Find("RoleAI"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "State type 'RoleAI' is invalid."));
  EXPECT_EQ(StateOf(actor), 1);
}

// A behaviour id without a class used to reach the machine as a missing state, which refused to build
// the whole machine: the actor never acted.
TEST_F(RoleAITest, RowsWithABehaviourIdOutsideOneToThirtyAreSkippedAndLeadNowhere) {
  Behaviour({kHeader, "1\t1\t1\t0\t0\t0\t0\t2\t1\t", "2\t31\t1\t0\t0\t0\t0\t1\t1\t",
             "3\t0\t1\t0\t0\t0\t0\t1\t1\t"});
  tv::Role& actor = ShipActor(10001);
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "row 2 has behaviour id 31"));
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "row 3 has behaviour id 0"));
  ASSERT_NE(actor.GetRoleAI()->roleStateFSM, nullptr);
  EXPECT_THAT(StateIds(*actor.GetRoleAI()), ElementsAre(1));
  EXPECT_EQ(actor.GetRoleAI()->GetAIByConfigId(2), nullptr);
  // Row 1 is over after 1 s and points at the skipped row 2. With nowhere to go the actor must
  // stay, and without an error from the machine.
  Run(3);
  EXPECT_EQ(RowOf(actor), 1) << "its next row has no state: it stays";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(RoleAITest, ANextRowThatDoesNotExistIsLoggedOnceAndTheActorStays) {
  Behaviour({kHeader, "1\t1\t1\t0\t0\t0\t0\t77\t1\t"});
  tv::Role& actor = ShipActor(10001);
  // The limit of 1 s is passed in the fifth frame and in every frame after it, so the single
  // warning shows that the failed move is not logged again each time.
  Run(5);
  EXPECT_EQ(RowOf(actor), 1);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"RoleAI 10001: no row 77 to go on with; it stays in its state"});
}

TEST_F(RoleAITest, TheCelebrationsDescriptorByNameSwitchesEveryShipActorToWinAndTheStoppedOneLater) {
  Behaviour({kHeader, "1\t1\t1\t0\t0\t0\t0\t1\t9\t", "2\t6\t1\t0\t0\t0\t0\t1\t3\tidle2",
             "3\t10\t1\t0\t0\t0\t0\t1\t0\t"});
  tv::Role& first = ShipActor(10001);
  tv::Role& second = ShipActor(10002);
  tv::Role& stopped = ShipActor(10003);
  // RemoveAI stops the actor in state 10 but keeps it in the manager's list, so calls that go to
  // all actors still reach it.
  Manager().RemoveAI(10003);
  EXPECT_EQ(Manager().GetRole(10003), &stopped) << "stopped, still listed";

  // As the sailing window names it.
  const engine::TypeInfo* celebration = engine::TypeRegistry::Global().Find("RoleState_Animation");
  ASSERT_NE(celebration, nullptr);
  // The text is stored in the animation state of each listed actor, in place of the row's idle2,
  // before the switch. The stopped actor takes the text too and ignores only the switch.
  Manager().ChangeAIState(celebration, "win");
  for (tv::Role* actor : {&first, &second}) {
    EXPECT_EQ(StateOf(*actor), 6);
    EXPECT_EQ(Playing(actor->GetRoleModel()), "win");
  }
  EXPECT_EQ(StateOf(stopped), 10);
  // Resuming does not make up for the switch it missed, so a second one is needed. That one brings
  // no text, and the stored win is played.
  Manager().ResumeAI(10003);
  Manager().ChangeAIState<tv::RoleState_Animation>();
  EXPECT_EQ(Playing(stopped.GetRoleModel()), "win") << "its animation was set while it was stopped";
  EXPECT_EQ(Playing(first.GetRoleModel()), "win") << "re-entered; the text stays";
}

TEST_F(RoleAITest, AnotherStatesTypeWithATextChangesNoAnimation) {
  Behaviour({kHeader, "1\t6\t1\t0\t0\t0\t0\t1\t3\tidle2", "2\t9\t1\t0\t0\t0\t0\t1\t0\t"});
  tv::Role& actor = ShipActor(10001);
  // Row 1 is the animation state with idle2. A text sent with another state's type must not reach
  // it, and an empty text must not wipe the name, so idle2 plays both times.
  Manager().ChangeAIState(tv::RoleAI::TypeOf<tv::RoleState_IdleWhenFormation>(), "win");
  EXPECT_EQ(StateOf(actor), 9);
  Manager().ChangeAIState(tv::RoleAI::TypeOf<tv::RoleState_Animation>(), "");
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle2");
}

TEST_F(RoleAITest, AnAccountChangeOrTheActorsDestructionTakesItsMachineAway) {
  Behaviour({kHeader, "1\t10\t1\t0\t0\t0\t0\t1\t0\t"});
  tv::Role& kept = ShipActor(10001);
  tv::Role& gone = ShipActor(10002);
  EXPECT_EQ(Machines()->Count(), 2);
  // Destroying the object has to remove its machine as well, or the manager would go on holding a
  // machine whose actor is gone.
  runtime().DestroyNow(&gone.GetObject());
  EXPECT_FALSE(Machines()->HasFsm<tv::RoleAI>("RoleAI2"));
  EXPECT_TRUE(Machines()->HasFsm<tv::RoleAI>("RoleAI1"));
  Machines()->RoleFSMShutDown();
  EXPECT_EQ(Machines()->Count(), 0);
  EXPECT_EQ(StateOf(kept), 10) << "the actor keeps its state";
  // The count of machines is back at 0, but the running number is not: the third actor gets 3, so
  // a name used before the shutdown is not given out again.
  tv::Role& next = ShipActor(10003);
  EXPECT_TRUE(Machines()->HasFsm<tv::RoleAI>("RoleAI3")) << "names stay unique";
  EXPECT_EQ(StateOf(next), 10);
}

TEST_F(RoleAITest, APortCharacterIsMadeOncePerAiAndTheLastCatInTheListDecidesWhichIsFree) {
  Behaviour({kHeader, "1\t24\t2\t100\t0\t0\t0\t1\t9\tidle1", "2\t24\t2\t102\t0\t0\t0\t2\t9\tidle1"});
  world.Fill(data.tables->npcList,
             Table("id\tai\tnpcType", {"1\t100\t100", "2\t100\t100", "3\t102\t102", "4\t103\t100"}));
  const auto rows = data.tables->npcList.values();
  engine::Object* holder = runtime().CreateObject("Cat");
  // The ai column is the key. Rows 1 and 2 both have ai 100, so the second call returns the
  // existing character and needs no figure; row 4 has ai 103 and makes a new one, a cat again
  // because of its npcType 100.
  tv::PortRole_Npc* cat =
      Manager().AddPortNpcAI(rows[0], tv::EAIScene::Port, MakeFigure(*holder, {"idle1"}), *holder);
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(Manager().AddPortNpcAI(rows[1], tv::EAIScene::Port, nullptr, *holder), cat) << "the same ai";
  engine::Object* second = runtime().CreateObject("SecondCat");
  auto* lastCat = dynamic_cast<tv::PortRole_Cat*>(
      Manager().AddPortNpcAI(rows[3], tv::EAIScene::Port, MakeFigure(*second, {"idle1"}), *second));
  ASSERT_NE(lastCat, nullptr);
  EXPECT_EQ(Manager().aiPortRoleList.size(), 2u);
  EXPECT_EQ(Manager().GetCat(), lastCat);
  // GetCat does not search for a free cat: it looks at the last one in the list and returns null
  // when that one is taken. The order in which cats are added therefore matters.
  lastCat->SetState(false);
  EXPECT_EQ(Manager().GetCat(), nullptr) << "the first cat is free, but the last decides";
  EXPECT_EQ(Manager().GetPortRole(100), cat);
}

}  // namespace
}  // namespace port_test
