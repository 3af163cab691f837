// The port states: appearing, roaming and walking to doors over the walk graph, going into and out of
// buildings, idles and celebrations, the characters' own states and the play with the cat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using tv::PathNodeType;

// Drives port actors through their behaviour states and checks where they stand, what they play
// and say, and which state follows. A test lays the walk graph and fills the behaviour rows first,
// because an actor starts in its first row as it is made; Enter then puts it into a chosen row,
// and time passes with Run (seconds) or Step (one frame of 0.25 s). How parma is read depends on
// the state: a point for a walk or an appearance, seconds for a stay inside a building, an
// animation name for the idles of cat and bird.
constexpr std::string_view kHeader = "id\tstateId\tscene\troleId\tnext\tloopTime\tparma\tchat";

class PortStatesTest : public BehaviourTest {
 protected:
  static engine::Vector3 At(const tv::Role& actor) { return actor.GetTransform().Position(); }
};

// A state moves on only when its time is above the limit, so at exactly 1 s the actor is still in
// state 11 and the frame at 1.25 s takes it to 29. The appearing state does not set its time back
// on entry: after the second Enter the old time still counts and the first frame leaves again.
TEST_F(PortStatesTest, ACrewActorAppearsOnAStartPointAndItsUnresetTimeDecidesWhenItMovesOn) {
  PortGraph();
  Behaviour({kHeader, "1\t11\t2\t0\t2\t0\t\t0", "2\t29\t2\t0\t2\t0\t\t0"});
  runtime().GetRandom().Force({0, 0});
  tv::PortRole& actor = PortActor(10001);
  EXPECT_EQ(actor.nodeId, 0);
  EXPECT_EQ(At(actor), engine::Vector3::Zero());
  EXPECT_EQ(actor.GetRoleModel()->GetTransform().LocalScale(), engine::Vector3::One());
  Run(1);
  EXPECT_EQ(StateOf(actor), 11);
  Step();
  EXPECT_EQ(StateOf(actor), 29);
  Enter(actor, 1);
  Step();
  EXPECT_EQ(StateOf(actor), 29) << "entered again with its time already past 1 s";
}

TEST_F(PortStatesTest, ARoamingRowWalksToItsPointFacingTheWayAtItsSpeedAndNamesTheDestinationAtOnce) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t12\t2\t0\t1\t0\t7\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  // Moved off the graph so that the jump to the path's start shows: the walk begins at the point
  // in nodeId, not at the actor's position.
  actor.GetTransform().SetPosition({9, 9, 0});
  Enter(actor, 2);
  EXPECT_EQ(actor.nodeId, 7);
  EXPECT_EQ(At(actor), engine::Vector3::Zero()) << "placed on the path's first point";
  EXPECT_EQ(Playing(actor.GetRoleModel()), "move");
  Run(2);
  EXPECT_EQ(At(actor), (engine::Vector3{2.4f, 0, 0})) << "2.4 at 1.2 a second";
  EXPECT_EQ(actor.GetTransform().LocalScale(), tv::PortRole::right);
  Run(1);
  EXPECT_EQ(At(actor), (engine::Vector3{2.4f, 1.2f, 0}));
  EXPECT_EQ(actor.GetTransform().LocalScale(), tv::PortRole::right)
      << "a segment at equal x keeps the facing";
  // The whole path is 2.4 in x, 1.2 in y and 2.4 in x, 6.0 in all, or 5 s at 1.2 a second. At 2 +
  // 1 + 1.75 = 4.75 s the actor is still walking; the next frame brings it to the end and into row
  // 1.
  Run(1.75);
  EXPECT_EQ(StateOf(actor), 12);
  Step();
  EXPECT_EQ(At(actor), (engine::Vector3{4.8f, 1.2f, 0}));
  EXPECT_EQ(StateOf(actor), 29);
}

TEST_F(PortStatesTest, ARoamingRowWithoutAPointWalksToARandomNormalPointOtherThanItsOwn) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t12\t2\t0\t1\t0\t-1\t0", "3\t12\t2\t0\t1\t0\t\t0"});
  tv::PortRole& actor = CrewAt(10001, 1);
  // Candidates other than 1: 2, 6 and 7.
  runtime().GetRandom().Force({2});
  // Both -1 and an empty parma ask for a random target. The forced number is an index into the
  // candidates, so 2 takes the third one, point 7.
  Enter(actor, 2);
  EXPECT_EQ(actor.nodeId, 7);
  Run(3);
  EXPECT_EQ(StateOf(actor), 29);
  // The actor's own point is now 7, which leaves 1, 2 and 6, and index 0 gives 1.
  runtime().GetRandom().Force({0});
  Enter(actor, 3);
  EXPECT_EQ(actor.nodeId, 1);
}

TEST_F(PortStatesTest, ADoorWalkFacesLeftAndAOnePointWalkEndsInTheNextFrameNotInsideItsEntry) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t15\t2\t0\t1\t0\t\t0", "3\t12\t2\t0\t1\t0\t3\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  // Turned right beforehand, so that facing left can only come from the door walk.
  actor.TurnRight();
  Enter(actor, 2);
  EXPECT_EQ(actor.nodeId, 3);
  Step();
  EXPECT_EQ(actor.GetTransform().LocalScale(), tv::PortRole::left);
  Run(1.75);
  EXPECT_EQ(StateOf(actor), 29);
  Enter(actor, 3);  // to point 3, where it stands
  // Unlike a walk without any path, which has already moved on when Enter returns, a path of one
  // point leaves the entered state current until the next frame.
  EXPECT_EQ(StateOf(actor), 12);
  Step();
  EXPECT_EQ(StateOf(actor), 29);
}

// A walking state without a path (an unreachable point, or no target besides its own) went on to walk a
// list with nothing in it.
TEST_F(PortStatesTest, AWalkingStateWithoutAPathLogsAndMovesOnAtOnceWhereItStands) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t12\t2\t0\t1\t0\t6\t0", "3\t15\t2\t0\t1\t0\t\t0",
             "4\t16\t2\t0\t1\t0\t2\t0", "5\t12\t2\t0\t1\t0\t42\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  // Neither point 6 nor point 42 can be reached from 0. A failed walk must leave nodeId alone,
  // since the next path is searched from it.
  for (const int32_t row : {2, 5}) {
    log().Clear();
    Enter(actor, row);
    EXPECT_EQ(StateOf(actor), 29) << row;
    EXPECT_EQ(actor.nodeId, 0);
    EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "RoleAI 10001: state 12 has no path from point 0; it goes on without walking"});
  }
  // Standing on the only door takes the target away from both door states. Row 4 would hide the
  // model on arrival, so the visibility check at the end shows that this step is skipped too.
  actor.nodeId = 3;
  for (const int32_t row : {3, 4}) {
    log().Clear();
    Enter(actor, row);
    EXPECT_EQ(StateOf(actor), 29) << "the only door is its own: " << row;
    EXPECT_EQ(actor.nodeId, 3);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
  }
  Run(3);
  EXPECT_EQ(At(actor), engine::Vector3::Zero()) << "it never walked";
  EXPECT_TRUE(actor.GetRoleModel()->GetObject().IsActiveSelf());
}

TEST_F(PortStatesTest, GoingIntoABuildingHidesAtTheDoorForTheRowsSecondsAndComingOutStandsThree) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t16\t2\t0\t3\t0\t5\t0", "3\t17\t2\t0\t1\t0\t\t0",
             "4\t16\t2\t0\t3\t0\tsoon\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  actor.ShowChat("hello");
  Enter(actor, 2);
  // The stay is counted from the arrival: 2.4 at 1.2 a second makes 2 s of walking, then come the
  // 5 s inside. State 17 afterwards stands for 3 s although its row's loopTime is 0.
  Run(2);  // the door is 2.4 away
  EXPECT_FALSE(actor.GetRoleModel()->GetObject().IsActiveSelf());
  EXPECT_EQ(Line(actor), "");
  Run(5);
  EXPECT_EQ(StateOf(actor), 16) << "5 s after arriving, not above";
  Step();
  EXPECT_EQ(StateOf(actor), 17);
  EXPECT_TRUE(actor.GetRoleModel()->GetObject().IsActiveSelf());
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle1");
  Run(3);
  EXPECT_EQ(StateOf(actor), 17);
  Step();
  EXPECT_EQ(StateOf(actor), 29);

  // The walk left the actor on the only door, so it needs another point before that door can be a
  // target again. Row 4 uses the same state object as row 2, which is why an unreadable time keeps
  // the 5 s read before.
  actor.nodeId = 0;
  log().Clear();
  Enter(actor, 4);
  EXPECT_EQ(
      log().Texts(engine::LogLevel::Warning),
      std::vector<std::string>{"RoleAI 10001: row 4 stays inside for 'soon', which is no whole number of "
                               "seconds; it stays 5"});
}

TEST_F(PortStatesTest, AFreshDoorStateWithAnUnreadableTimeStaysInsideTwoSeconds) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t16\t2\t0\t1\t0\t1.5\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  Enter(actor, 2);
  // No earlier row has set a time here, so the state's starting value of 2 s holds: 2 s of walking
  // and 2 s inside, and the frame after that moves on.
  Run(2 + 2);
  EXPECT_EQ(StateOf(actor), 16);
  Step();
  EXPECT_EQ(StateOf(actor), 29);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(PortStatesTest, IdlingCelebratingAndStandingAtABuildingAreTimedByTheirRows) {
  PortGraph();
  Owned(10001, 5);
  Chat(Table(kChatHeader, {"1\t0\t4\t0\t1\t30\tbusy here\t1"}));
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t13\t2\t0\t1\t2\t\t0", "3\t14\t2\t0\t1\t0\t\t0",
             "4\t21\t2\t0\t1\t2\t\t4"});
  tv::PortRole& actor = CrewAt(10001, 0);
  runtime().GetRandom().Force({45});
  Enter(actor, 2);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle2");
  // 2.25 s is the first frame above the row's 2 s.
  Run(2.25);
  EXPECT_EQ(StateOf(actor), 29);
  Enter(actor, 3);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "win");
  Run(1.25);
  EXPECT_EQ(StateOf(actor), 29);
  Enter(actor, 4);
  EXPECT_EQ(Line(actor), "busy here");
  Run(2);
  EXPECT_EQ(Line(actor), "busy here");
  Step();
  EXPECT_EQ(StateOf(actor), 29);
  EXPECT_EQ(Line(actor), "") << "hidden before moving on";
}

TEST_F(PortStatesTest, TheCatAppearsOnItsPointAndGreetsATenthOfASecondLater) {
  PortGraph();
  Behaviour({kHeader, "31\t23\t2\t100\t32\t0\t5\t0", "32\t24\t2\t100\t32\t3\tidle2\t0"});
  tv::PortRole_Npc& cat = Character(100, 100, {"idle1", "idle2"});
  EXPECT_EQ(cat.nodeId, 5);
  EXPECT_EQ(At(cat), (engine::Vector3{1.2f, 1.2f, 0}));
  EXPECT_EQ(Playing(cat.GetRoleModel()), "idle1");
  EXPECT_EQ(Line(cat), "");
  // Row 31 has loopTime 0, yet the appearance lasts 2 s, a time of the state's own. The greeting
  // waits 0.1 s, so it is missing right after creation and there after the first frame of 0.25 s.
  Step();
  EXPECT_EQ(Line(cat), "喵喵喵！！！");
  Run(1.75);
  EXPECT_EQ(StateOf(cat), 23);
  Step();
  EXPECT_EQ(StateOf(cat), 24);
  EXPECT_EQ(Line(cat), "");
  EXPECT_EQ(Playing(cat.GetRoleModel()), "idle2");
  Run(3.25);
  EXPECT_EQ(RowOf(cat), 32) << "its row again";
}

TEST_F(PortStatesTest, BirdsAndTownsfolkAppearAndIdleAndATownspersonMayStandForGood) {
  PortGraph();
  Behaviour({kHeader, "41\t26\t2\t101\t42\t0\t7\t0", "42\t27\t2\t101\t42\t1\tpeck\t0",
             "51\t28\t2\t102\t52\t0\t2\t0", "52\t29\t2\t102\t52\t0\t\t0", "53\t30\t2\t102\t52\t0\t\t0"});
  world.Fill(data.tables->roleAIChatList, Table(kChatHeader, {"3\t0\t0\t0\t1\t1\thi there\t1"}));
  tv::PortRole_Npc& bird = Character(101, 101, {"bird_idle", "peck"});
  EXPECT_EQ(bird.nodeId, 7);
  EXPECT_EQ(Playing(bird.GetRoleModel()), "bird_idle");
  tv::PortRole_Npc& townsperson = Character(102, 102, {"wave"});
  EXPECT_EQ(townsperson.nodeId, 2);
  Run(2.25);
  EXPECT_EQ(StateOf(bird), 27);
  EXPECT_EQ(Playing(bird.GetRoleModel()), "peck");
  EXPECT_EQ(StateOf(townsperson), 29);
  EXPECT_EQ(townsperson.GetTransform().LocalScale(), tv::PortRole::right) << "faces right without idle1";
  EXPECT_FALSE(Logged(engine::LogLevel::Warning, "'idle1'"));
  // Row 52 names itself as the next row, so time alone never leads to another state. Only the
  // click does, to row 53, which returns to 52.
  Run(30);
  EXPECT_EQ(StateOf(townsperson), 29);

  townsperson.RoleClickHandler();
  EXPECT_EQ(StateOf(townsperson), 30);
  EXPECT_EQ(Playing(townsperson.GetRoleModel()), "wave");
  EXPECT_TRUE(townsperson.GetRoleModel()->Skeleton()->State()->Current(0)->Loop()) << "a townsperson loops";
  EXPECT_EQ(Line(townsperson), "hi there");
  Run(1.75);
  EXPECT_EQ(StateOf(townsperson), 30);
  Step();
  EXPECT_EQ(StateOf(townsperson), 29);
}

TEST_F(PortStatesTest, ACrewMemberPlaysWithTheFreeCatWhichThenFreesItselfAndBothMoveOn) {
  PortGraph();
  Owned(10001, 5);
  Chat(Table(kChatHeader, {"1\t0\t7\t0\t1\t30\tgood cat\t1"}));
  Behaviour({kHeader, "1\t29\t2\t0\t1\t0\t\t0", "2\t22\t2\t0\t3\t0\t\t7", "3\t29\t2\t0\t3\t0\t\t0",
             "31\t24\t2\t100\t31\t99\tidle1\t0", "33\t25\t2\t100\t31\t0\t\t0"});
  tv::PortRole_Npc& cat = Character(100, 100, {"idle1", "idle2"});
  // The cat's first row is an idle and not an appearance, so nothing has placed it and the test
  // sets point and position together. The 99 s keep it idling until the crew member arrives.
  cat.nodeId = 5;
  cat.GetTransform().SetPosition({1.2f, 1.2f, 0});
  tv::PortRole& crew = CrewAt(10001, 0);
  tv::PortRole& second = CrewAt(10002, 0);

  Enter(crew, 2);
  // The cat is taken when the walk begins, not on arrival, so a second crew member cannot set out
  // for it. The cast is unchecked and relies on Character having made a PortRole_Cat for type 100.
  EXPECT_FALSE(static_cast<tv::PortRole_Cat&>(cat).isFree);
  EXPECT_EQ(crew.nodeId, 4) << "the point listing the cat's";
  EXPECT_EQ(Line(crew), "") << "no entry line of its own";
  Enter(second, 2);
  EXPECT_EQ(StateOf(second), 29) << "no free cat: moves on at once";

  Run(1);  // 0 to 4 is 1.2 long
  EXPECT_EQ(StateOf(cat), 25);
  EXPECT_EQ(crew.GetTransform().LocalScale(), tv::PortRole::right) << "the cat stands to its right";
  EXPECT_EQ(Playing(crew.GetRoleModel()), "idle1");
  EXPECT_EQ(Playing(cat.GetRoleModel()), "idle2");
  EXPECT_EQ(Line(cat), "o(^x^)o");
  EXPECT_THAT(Sounds(), ElementsAre("ui_hero_click_cat"));
  int frames = 0;
  // The bound ends the loop if the line is never hidden.
  while (!Line(cat).empty() && frames < 20) {
    Step();
    ++frames;
  }
  // idle2 (1 s) began in the arrival's tween phase, so that frame's animation step already moved it.
  EXPECT_EQ(frames, 3) << "hidden when idle2 has looped once";
  // From then on the cat counts its 2 s.
  Run(2);
  EXPECT_EQ(StateOf(cat), 25);
  EXPECT_EQ(Line(crew), "");
  Step();
  EXPECT_EQ(StateOf(cat), 24);
  EXPECT_TRUE(static_cast<tv::PortRole_Cat&>(cat).isFree);
  EXPECT_EQ(Line(crew), "good cat") << "the cat's end of play says the crew member's entry line";
  // Counted from the start of the walk, the crew member arrives at 1 s, the cat's line goes at
  // 1.75 s, the cat is free at 4 s and the crew member leaves at 6 s.
  Run(1.75);
  EXPECT_EQ(StateOf(crew), 22);
  Step();
  EXPECT_EQ(StateOf(crew), 29);
  EXPECT_EQ(Line(crew), "");
}

TEST_F(PortStatesTest, TheCatsPlaySoundNeedsThePortMapOnScreen) {
  PortGraph();
  Behaviour({kHeader, "31\t24\t2\t100\t31\t99\tidle1\t0", "33\t25\t2\t100\t31\t0\t\t0"});
  tv::PortRole_Npc& cat = Character(100, 100, {"idle1", "idle2"});
  map_->GetObject().SetActive(false);
  // Play switches the state in either case; only the sound depends on the map being active. One
  // sound in the list after both calls shows that the first was dropped and not kept for later.
  static_cast<tv::PortRole_Cat&>(cat).Play();
  EXPECT_EQ(StateOf(cat), 25);
  EXPECT_TRUE(Sounds().empty());
  map_->GetObject().SetActive(true);
  static_cast<tv::PortRole_Cat&>(cat).Play();
  EXPECT_THAT(Sounds(), ElementsAre("ui_hero_click_cat"));
}

}  // namespace
}  // namespace port_test
