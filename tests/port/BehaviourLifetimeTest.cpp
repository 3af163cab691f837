// The behaviour engine when its scene goes away: walks, the partner search and the characters' timers on
// the boot object end with the actors and the manager they belong to, and touch nothing that is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "port/PortRole_Cat.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

constexpr std::string_view kHeader = "id\tstateId\tscene\troleId\tnext\tloopTime\tparma\tcanBreak";

class BehaviourLifetimeTest : public BehaviourTest {
 protected:
  // Puts the manager and the actors under the port map, as the map holds them.
  void UnderTheMap(std::initializer_list<tv::Role*> actors) {
    Manager().GetObject().GetTransform().SetParent(&map_->GetTransform());
    for (tv::Role* actor : actors) actor->GetTransform().SetParent(&map_->GetTransform());
  }
};

// The walks' end steps, the partner search and the timers of the boot object used to keep raw pointers
// to their actor, state and controller, and ran on after the port map had gone.
TEST_F(BehaviourLifetimeTest, DestroyingThePortMapEndsEveryWalkSearchAndTimerOfItsActors) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t18\t2\t0\t1\t0\t\t0", "3\t12\t2\t0\t1\t0\t7\t0",
             "31\t23\t2\t100\t32\t0\t5\t0", "32\t24\t2\t100\t32\t9\tidle1\t0"});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& walker = CrewAt(10002, 0);
  tv::PortRole_Npc& cat = Character(100, 100, {"idle1", "idle2"});
  Enter(caller, 2);      // waits for a partner that never comes
  Enter(walker, 3);      // 5 s to point 7
  cat.ShowChat("purr");  // its hide timer runs on the boot object
  UnderTheMap({&caller, &walker, &cat});
  EXPECT_GT(runtime().SelfEndingRoutineCount(), 0u);

  map_->ToDestory();
  Step();
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::PortManager>()->m_portMap.Get(), nullptr);
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::FsmManager>()->Count(), 0) << "each actor took its machine";
  Run(6);
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 0u) << "the boot object's routines ended with their actors";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(BehaviourLifetimeTest, AnActorGoneBeforeItsOnePointWalkEndsLeavesTheEndStepNothingToDo) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t12\t2\t0\t1\t0\t3\t0"});
  tv::PortRole& actor = CrewAt(10001, 3);
  tv::PortRole& other = CrewAt(10002, 0);
  Enter(actor, 2);
  EXPECT_EQ(StateOf(actor), 12) << "its end step waits for the next tween phase";
  runtime().DestroyNow(&actor.GetObject());
  Step(2);
  EXPECT_EQ(StateOf(other), 29);
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::FsmManager>()->Count(), 1);
}

TEST_F(BehaviourLifetimeTest, ACrewMemberGoneOnItsWayToTheCatNeverCallsTheCatToPlay) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t22\t2\t0\t1\t0\t\t0", "31\t24\t2\t100\t31\t99\tidle1\t0",
             "33\t25\t2\t100\t31\t0\t\t0"});
  tv::PortRole_Npc& cat = Character(100, 100, {"idle1", "idle2"});
  cat.nodeId = 5;
  tv::PortRole& crew = CrewAt(10001, 0);
  Enter(crew, 2);
  Step();
  runtime().Destroy(&crew.GetObject());
  Run(3);
  EXPECT_EQ(StateOf(cat), 24);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(BehaviourLifetimeTest, AnAccountChangeStopsTheMachinesWhileTheActorsStayUntilTheirMapGoes) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t1", "2\t18\t2\t0\t1\t0\t\t0", "3\t12\t2\t0\t1\t0\t7\t0"});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& walker = CrewAt(10002, 1);
  Enter(walker, 3);
  Enter(caller, 2);  // calls nobody: the walker's row may not be called away
  UnderTheMap({&caller, &walker});
  tv::FrameworkEntry::GetModule<tv::FsmManager>()->RoleFSMShutDown();
  Run(2);
  map_->ToDestory();
  Run(6);
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 0u);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace port_test
