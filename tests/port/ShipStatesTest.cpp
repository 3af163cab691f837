// The ten ship crew states: what each plays on entry, how long it lasts and what ends it, and the shipped
// rows every ship actor is built from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/RoleState_Animation.h"
#include "port/RoleState_Chat.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "port/RoleState_Move.h"
#include "port/RoleState_RandomMoveInBoat.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

// The last column names a chat type to say on entry: the 5 in the chat test matches the row
// holding "entry". Rows with 0 have no such line.
constexpr std::string_view kHeader = "id\tstateId\tscene\troleId\tnext\tloopTime\tparma\tchat";

class ShipStatesTest : public BehaviourTest {};

TEST_F(ShipStatesTest, TheIdleDrawsItsBandsAndLastsJustOverItsLoopTime) {
  Behaviour({kHeader, "1\t1\t1\t0\t2\t2\t\t0", "2\t10\t1\t0\t1\t0\t\t0"});
  struct Case {
    int32_t draw;
    const char* animation;
  };
  for (const Case& c : {Case{0, "idle1"}, Case{29, "idle1"}, Case{30, "idle2"}, Case{59, "idle2"},
                        Case{60, "idle3"}, Case{99, "idle3"}}) {
    // The draw is forced before the actor is made because entering the first row already plays the
    // idle. The bands are 0 to 29, 30 to 59 and 60 to 99.
    runtime().GetRandom().Force({static_cast<double>(c.draw)});
    tv::Role& actor = ShipActor(10001);
    EXPECT_EQ(Playing(actor.GetRoleModel()), c.animation) << c.draw;
    // Eight frames bring the elapsed time to exactly 2 s, and the state ends only once it is above
    // the loop time, so the change comes at 2.25 s.
    Run(2);
    EXPECT_EQ(StateOf(actor), 1) << "2 s is not above the loop time";
    Step();
    EXPECT_EQ(StateOf(actor), 10);
  }
}

// The rest of the way shrinks by a tenth per frame, and the state ends on the frame that leaves it
// at 1 or less. From 10 that takes 22 frames (1.09 after 21, 0.98 after 22), from 5 it takes 16. A
// distance of 0 still costs one frame, as entry itself does not check.
TEST_F(ShipStatesTest, TheMoveLastsAsManyFramesAsItsApproachNeedsAndAShortParmaReadsZero) {
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t\t0", "2\t2\t1\t0\t1\t0\t0,0\t0", "3\t2\t1\t0\t1\t0\t10,0|3,3\t0",
             "4\t2\t1\t0\t1\t0\t5\t0"});
  tv::Role& actor = ShipActor(10001);
  const auto framesIn = [&](int32_t row) {
    // Three rows share state 2, so the row has to be made current before the state is entered, or
    // the move would read another row's parma.
    actor.GetRoleAI()->GetAIByConfigId(row);
    actor.GetRoleAI()->ChangeAIState<tv::RoleState_Move>();
    EXPECT_EQ(Playing(actor.GetRoleModel()), "move");
    int frames = 0;
    // The cap of 100 turns a move that never arrives into a failed count instead of a hang.
    while (StateOf(actor) == 2 && frames < 100) {
      Step();
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(framesIn(2), 1);
  EXPECT_EQ(framesIn(3), 22) << "10 x 0.9^22 is the first rest not above 1";
  EXPECT_EQ(actor.GetTransform().LocalPosition(), engine::Vector3::Zero()) << "the figure stays put";
  // The log is cleared so that the exact match below sees row 4's warning alone. It also proves
  // that the warning comes once and not in each of the 16 frames.
  log().Clear();
  EXPECT_EQ(framesIn(4), 16);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{
                "RoleAI 10001: row 4 moves by '5', which is not two numbers; the missing ones read 0"});
}

TEST_F(ShipStatesTest, TheChatStateSaysALineOfTypeOneInsteadOfItsEntryLineAndHidesItOnLeaving) {
  tv::UIBoatChatWindow& bubble = ShipBubble();
  // The row asks for type 5 on entry, but the chat state shows a line of type 1 in its place. Were
  // both said, "entry" would take the bubble first and "tapped" would be dropped.
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t\t0", "2\t3\t1\t0\t1\t2\t\t5"});
  Chat(Table(kChatHeader, {"1\t0\t5\t0\t1\t30\tentry\t1", "2\t0\t1\t1\t1\t30\ttapped\t1"}));
  crew.Own(10001).roleLevel = 3;
  tv::Role& actor = ShipActor(10001);
  actor.GetRoleAI()->GetAIByConfigId(2);
  actor.GetRoleAI()->ChangeAIState<tv::RoleState_Chat>();
  EXPECT_EQ(Shown(bubble), "tapped");
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle1");
  Run(2);
  EXPECT_EQ(Shown(bubble), "tapped");
  Step();
  EXPECT_EQ(StateOf(actor), 10);
  EXPECT_EQ(Shown(bubble), "");
}

TEST_F(ShipStatesTest, PerformMovesOnWhenWinCompletesAndAFigureWithoutWinStays) {
  Behaviour({kHeader, "1\t4\t1\t0\t2\t0\t\t0", "2\t10\t1\t0\t1\t0\t\t0"});
  tv::Role& actor = ShipActor(10001);
  // The end of the animation, not the loop time of 0, moves this state on: at 1 s win is still
  // playing, and the frame at 1.25 s is past its 1.2 s.
  EXPECT_EQ(Playing(actor.GetRoleModel()), "win");
  Run(1);
  EXPECT_EQ(StateOf(actor), 4);
  Run(0.25);
  EXPECT_EQ(StateOf(actor), 10) << "win lasts 1.2 s";

  // Without a win there is no completion to wait for, so the actor stays in state 4 and a warning
  // is logged.
  tv::Role& plain = ShipActor(10002, {"idle1"});
  Run(5);
  EXPECT_EQ(StateOf(plain), 4);
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "no animation 'win'"));
}

// The first entry takes its name from row 1's parma and keeps it, so row 2's idle3 is not used. A
// name passed with the ship-wide switch replaces it and then lasts through later rows too.
TEST_F(ShipStatesTest, TheAnimationStateKeepsTheCelebrationsWinForEveryLaterEntry) {
  Behaviour({kHeader, "1\t6\t1\t0\t2\t1\tidle2\t0", "2\t6\t1\t0\t1\t1\tidle3\t0", "3\t10\t1\t0\t1\t0\t\t0"});
  tv::Role& actor = ShipActor(10001);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle2");
  Run(1.25);
  EXPECT_EQ(RowOf(actor), 2);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle2") << "the name stays once set";
  Manager().ChangeAIState(engine::TypeRegistry::Global().Find("RoleState_Animation"), "win");
  EXPECT_EQ(Playing(actor.GetRoleModel()), "win");
  Run(1.25);
  EXPECT_EQ(RowOf(actor), 1);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "win");

  tv::Role& plain = ShipActor(10002, {"idle1"});
  EXPECT_EQ(Playing(plain.GetRoleModel()), "idle1") << "without idle2 it plays idle1";
}

TEST_F(ShipStatesTest, TheRoomWalkHeadsAwayFromTheSideItStandsOnStepByStepPerFrame) {
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t\t0", "2\t8\t1\t0\t1\t0\t\t0"});
  tv::Role& actor = ShipActor(10001);
  struct Case {
    float startX;
    std::vector<double> draws;
    float targetX;
    bool right;
  };
  // From x above 0 the walk goes left and from below 0 right, with one draw for the target. At
  // exactly 0 an extra draw comes first to choose the side: 51 goes right, 50 left. The second
  // case targets its own start and still faces left, so the side decides the facing.
  for (const Case& c :
       {Case{0.5f, {-1.3}, -1.3f, false}, Case{0.5f, {0.5}, 0.5f, false}, Case{-0.2f, {0.7}, 0.7f, true},
        Case{0, {51, 0.2}, 0.2f, true}, Case{0, {50, -0.2}, -0.2f, false}}) {
    // The start is set before entry, where the side is read. Later cases enter state 8 while still
    // in it, so a repeated entry must draw a new target.
    actor.GetTransform().SetLocalPosition({c.startX, -1, 0});
    for (const double draw : c.draws) runtime().GetRandom().Force({draw});
    actor.GetRoleAI()->GetAIByConfigId(2);
    actor.GetRoleAI()->ChangeAIState<tv::RoleState_RandomMoveInBoat>();
    auto* walk = actor.GetRoleAI()->GetState<tv::RoleState_RandomMoveInBoat>();
    EXPECT_FLOAT_EQ(walk->endPos.x, c.targetX) << c.startX;
    EXPECT_FLOAT_EQ(walk->endPos.y, -1);
    EXPECT_EQ(actor.GetRoleModel()->Skeleton()->GetTransform().LocalScale().x < 0, c.right) << c.startX;
    EXPECT_EQ(Playing(actor.GetRoleModel()), "move");
    if (c.targetX == -1.3f) {
      Step();
      EXPECT_FLOAT_EQ(actor.GetTransform().LocalPosition().x, 0.48f);
      EXPECT_EQ(actor.GetTransform().LocalPosition().z, 0);
      // 1.8 to go at 0.02 a frame: the single-precision steps come within 0.1 after 86 frames in all.
      Step(84);
      EXPECT_EQ(StateOf(actor), 8);
      Step();
      EXPECT_EQ(StateOf(actor), 10);
    }
  }
}

TEST_F(ShipStatesTest, TheFormationPoseStandsAtHomeFacingRightUntilSwitchedAndBusyIsTimed) {
  Behaviour({kHeader, "1\t5\t1\t0\t2\t1\t\t0", "2\t9\t1\t0\t1\t0\t\t0"});
  tv::Role& actor = ShipActor(10001);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "busy");
  actor.InitRolePos({-0.33f, -1, 0});
  actor.GetTransform().SetLocalPosition({0.6f, -1, 0});
  actor.GetRoleModel()->TurnLeft();
  Manager().ChangeAIState<tv::RoleState_IdleWhenFormation>();
  EXPECT_EQ(actor.GetTransform().LocalPosition(), (engine::Vector3{-0.33f, -1, 0}));
  EXPECT_LT(actor.GetRoleModel()->Skeleton()->GetTransform().LocalScale().x, 0);
  EXPECT_EQ(Playing(actor.GetRoleModel()), "idle1");
  // The pose ignores its row's loop time of 0; a forced stop is what brings the actor to row 1,
  // the busy state, which then runs out after 1 s.
  Run(10);
  EXPECT_EQ(StateOf(actor), 9);
  Manager().ForceStopCurrentAIState(true);
  EXPECT_EQ(StateOf(actor), 5);
  Run(1.25);
  EXPECT_EQ(StateOf(actor), 9);
}

TEST_F(ShipStatesTest, ACrewMemberTakenOutAndPutBackStaysInTheNullStateUntilTheNextShipWideSwitch) {
  Behaviour({kHeader, "1\t1\t1\t0\t1\t1\t\t0", "2\t9\t1\t0\t1\t0\t\t0", "3\t10\t1\t0\t1\t0\t\t0"});
  tv::Role& actor = ShipActor(10001);
  // Removal puts the actor in state 10, and resuming does not take it out again. Row 1's loop time
  // of 1 would otherwise have shown an effect within the 5 s.
  Manager().RemoveAI(10001);
  Manager().ResumeAI(10001);
  Run(5);
  EXPECT_EQ(StateOf(actor), 10);
  Manager().ChangeAIState<tv::RoleState_IdleWhenFormation>();
  EXPECT_EQ(StateOf(actor), 9);
}

TEST_F(ShipStatesTest, TheShippedRowsGiveAShipActorTheStatesTheShipSwitchesTo) {
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  data.tables->roleAIList.Load(tv::ConfigRoleAIList::kDataPath.filePath, false, runtime());
  data.tables->roleAIList.LinkInfo();
  // Stopping here on an empty table keeps a failed load from appearing as a string of wrong states
  // below.
  ASSERT_FALSE(data.tables->roleAIList.values().empty());
  tv::Role& actor = ShipActor(10004);
  // These are the states the manager calls below depend on: 6 for the celebration, 9 for the
  // formation pose and 10 for a removed actor.
  for (const int32_t id : {6, 9, 10}) EXPECT_TRUE(actor.GetRoleAI()->ContainsAIState(id)) << id;
  EXPECT_EQ(StateOf(actor), 1);
  Manager().ChangeAIState(engine::TypeRegistry::Global().Find("RoleState_Animation"), "win");
  EXPECT_EQ(Playing(actor.GetRoleModel()), "win");
  Manager().ChangeAIState<tv::RoleState_IdleWhenFormation>();
  Manager().ForceStopCurrentAIState(true);
  EXPECT_EQ(RowOf(actor), 1);
  Manager().RemoveAI(10004);
  EXPECT_EQ(StateOf(actor), 10);
  Run(30);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace port_test
