// Meetings of two port crew actors, chains of rows and the chat lines crew members say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "port/AIStateJoinController.h"
#include "port/RoleAIStatics.h"
#include "port/RoleChatManager.h"
#include "port/RoleState_WaitForJoinInPort.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using tv::PathNodeType;

constexpr std::string_view kHeader =
    "id\tstateId\tscene\troleId\tnext\tloopTime\tparma\tcanBreak\tjoin\trandomWeight\tchat";

// Row 1 stands still and may be called away; 2 waits for a meeting; 3 is the meeting of three lines
// (3 s each), which goes on to row 4, standing still and not to be called.
constexpr std::string_view kStand = "1\t29\t2\t0\t1\t0\t\t1\t0\t0\t0";
constexpr std::string_view kWait = "2\t18\t2\t0\t4\t0\t\t0\t0\t0\t0";
constexpr std::string_view kMeeting = "3\t19\t2\t0\t4\t3\ta|b|c\t0\t1\t1\t0";
constexpr std::string_view kAfter = "4\t29\t2\t0\t4\t0\t\t0\t0\t0\t0";

class MeetingTest : public BehaviourTest {
 protected:
  tv::AIStateJoinController& Controller() { return Manager().GetJoinController(); }
  // Steps until `done` holds (at most `limit` frames); the frames it took.
  template <class F>
  int StepUntil(F done, int limit = 200) {
    int frames = 0;
    while (!done() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(MeetingTest, TwoActorsMeetAtNeighbouringPointsAndTakeTurnsAtTheLinesUntilTheLastOnesTimeIsOut) {
  PortGraph();
  Behaviour({kHeader, kStand, kWait, kMeeting, kAfter});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& partner = CrewAt(10002, 1);
  Enter(caller, 2);
  EXPECT_FALSE(Controller().isFree);
  EXPECT_EQ(caller.nodeId, 4) << "the first free meeting point";
  EXPECT_EQ(StateOf(partner), 18) << "called at once";
  EXPECT_EQ(partner.nodeId, 5) << "the meeting point next to the caller's";
  EXPECT_EQ(caller.partners.front().Get(), &partner);
  EXPECT_EQ(Playing(partner.GetRoleModel()), "move");

  Run(1);  // 0 to 4 is 1.2 long
  EXPECT_TRUE(caller.isReadyForJoin);
  EXPECT_EQ(caller.GetTransform().LocalScale(), tv::PortRole::right) << "point 4 says right";
  EXPECT_EQ(Playing(caller.GetRoleModel()), "idle1");
  EXPECT_TRUE(map_->chartPath->GetPathNode(4)->isJoinFree) << "freed on arrival";
  EXPECT_EQ(StateOf(caller), 18);

  // 1 to 0 to 4 to 5 is 4.8 long; the meeting starts in the frame after the partner's arrival.
  std::vector<std::pair<std::string, double>> lines;
  double time = 1;
  std::string shown;
  engine::Vector3 partnerFacing;
  while (RowOf(caller) != 4 && time < 30) {
    Step();
    time += kFrame;
    const std::string now = Line(caller) + "|" + Line(partner);
    if (now != shown && now != "|") lines.emplace_back(now, time);
    if (lines.size() == 1 && now == "a|") partnerFacing = partner.GetTransform().LocalScale();
    shown = now;
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, "a|");
  EXPECT_EQ(lines[1].first, "|b");
  EXPECT_EQ(lines[2].first, "c|");
  EXPECT_EQ(partnerFacing, tv::PortRole::left) << "point 5 says left";
  const double began = lines[0].second;
  EXPECT_DOUBLE_EQ(began, 4.25);
  EXPECT_DOUBLE_EQ(lines[1].second - began, 3);
  // The partner's machine runs after the caller's, so the line handed to it is one frame shorter.
  EXPECT_DOUBLE_EQ(lines[2].second - lines[1].second, 2.75);
  EXPECT_NEAR(time - began, 9, kFrame) << "both move on 9 s after the chat began";
  EXPECT_EQ(RowOf(partner), 4);
  EXPECT_TRUE(Controller().isFree);
  EXPECT_TRUE(caller.partners.empty());
  EXPECT_FALSE(tv::RoleAIStatics::Of(runtime()).InChat);

  // A later meeting opens with line 0 again.
  Enter(partner, 1);
  caller.nodeId = 0;
  caller.GetTransform().SetPosition({0, 0, 0});
  Enter(caller, 2);
  StepUntil([&] { return !Line(caller).empty(); });
  EXPECT_EQ(Line(caller), "a");
}

// The shipped rows: a port crew member drawn into the wait (row 29) calls a partner idling in a row that
// may be called away (23), and at their meeting points the one meeting row (30) runs its lines in turns.
TEST_F(MeetingTest, TheShippedRowsBringTwoPortCrewToAMeetingThatRunsItsLinesInTurns) {
  PortGraph();
  std::ifstream shipped(testing_support::SourceDir() / "assets" / "Config" / "role_ai.txt");
  std::ostringstream rows;
  rows << shipped.rdbuf();
  world.Fill(data.tables->roleAIList, rows.str());
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& partner = CrewAt(10002, 0);
  Enter(partner, 23);
  Enter(caller, 29);
  ASSERT_EQ(StateOf(caller), 18);
  EXPECT_EQ(StateOf(partner), 18) << "called at once";

  std::vector<std::string> lines;
  std::string shown;
  for (int frame = 0; frame < 2000 && lines.size() < 4; ++frame) {
    Step();
    const std::string now = Line(caller) + "|" + Line(partner);
    if (now != shown && now != "|") lines.push_back(now);
    shown = now;
    if (!lines.empty() && Controller().isFree) break;
  }
  EXPECT_THAT(lines, ElementsAre("今天的鱼真新鲜！|", "|是啊，我们去码头看看吧。", "好主意，走吧！|"));
  EXPECT_TRUE(Controller().isFree) << "the meeting is over";
  EXPECT_NE(RowOf(caller), 30);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(MeetingTest, AOneLineMeetingEndsWhenTheFirstActorsTimeRunsOut) {
  PortGraph();
  Behaviour({kHeader, kStand, kWait, "3\t19\t2\t0\t4\t2\tonly\t0\t1\t1\t0", kAfter});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& partner = CrewAt(10002, 0);
  Enter(caller, 2);
  StepUntil([&] { return Line(caller) == "only"; });
  EXPECT_EQ(StateOf(partner), 19);
  Run(1.75);
  EXPECT_EQ(StateOf(caller), 19);
  Step();
  EXPECT_EQ(RowOf(caller), 4);
  EXPECT_EQ(RowOf(partner), 4);
  EXPECT_EQ(Line(caller), "");
  EXPECT_TRUE(Controller().isFree);
}

TEST_F(MeetingTest, AMeetingRowWithoutLinesLogsOnceAndEndsAfterItsTime) {
  PortGraph();
  Behaviour({kHeader, kStand, kWait, "3\t19\t2\t0\t4\t1\t\t0\t1\t1\t0", kAfter});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& partner = CrewAt(10002, 0);
  Enter(caller, 2);
  StepUntil([&] { return StateOf(caller) == 19; });
  EXPECT_EQ(StateOf(partner), 19);
  StepUntil([&] { return RowOf(caller) == 4; }, 10);
  EXPECT_EQ(RowOf(caller), 4);
  EXPECT_EQ(RowOf(partner), 4);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"RoleAI 10001: meeting row 3 has no line 0 ('')"});
}

TEST_F(MeetingTest, WithoutAnyoneToCallTheCallerWaitsAtItsPointAndNoOtherMeetingStarts) {
  PortGraph();
  // The caller's own wait row may be called away too; that never makes it its own partner.
  Behaviour({kHeader, kStand, "2\t18\t2\t0\t4\t0\t\t1\t0\t0\t0", kMeeting, kAfter});
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& other = CrewAt(10002, 1);
  tv::PortRole& late = CrewAt(10003, 1);
  Enter(other, 4);
  Enter(late, 4);
  Enter(caller, 2);
  Run(5);
  EXPECT_EQ(StateOf(caller), 18);
  EXPECT_TRUE(caller.isReadyForJoin);
  EXPECT_TRUE(Controller().partners.empty());
  Enter(late, 2);
  EXPECT_EQ(RowOf(late), 4) << "a meeting is running: moves on at once";
  EXPECT_EQ(late.nodeId, 1);

  Enter(other, 1);
  Run(1);
  EXPECT_EQ(StateOf(other), 18) << "found by the search's next look";
  EXPECT_EQ(other.nodeId, 5);
}

// The caller used to start the partner search without a meeting point, and the partner was then sent
// to the point next to nothing.
TEST_F(MeetingTest, WithEveryMeetingPointTakenTheCallerLogsStartsNoSearchAndMovesOn) {
  PortGraph();
  Behaviour({kHeader, kStand, kWait, kMeeting, kAfter});
  map_->chartPath->GetFreeJoinNode();
  map_->chartPath->GetFreeJoinNode();
  tv::PortRole& caller = CrewAt(10001, 0);
  tv::PortRole& partner = CrewAt(10002, 1);
  Enter(caller, 2);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "这是一个错误的地方"));
  EXPECT_EQ(RowOf(caller), 4);
  EXPECT_EQ(caller.nodeId, 0);
  EXPECT_TRUE(Controller().isFree);
  Run(3);
  EXPECT_EQ(RowOf(partner), 1) << "nobody was called";
}

// A partner used to be sent to the point next to the caller's even when there was none.
TEST_F(MeetingTest, AMeetingPointWithNoMeetingPointNextToItCallsTheMeetingOff) {
  Graph({{0, PathNodeType::START, {0, 0, 0}, {1}}, {1, PathNodeType::JOIN, {1.2f, 0, 0}, {}}});
  Behaviour({kHeader, kStand, kWait, kMeeting, kAfter});
  tv::PortRole& partner = CrewAt(10002, 0);
  tv::PortRole& caller = CrewAt(10001, 0);
  Enter(caller, 2);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "no meeting point lies next to 1; the meeting is called off"));
  EXPECT_EQ(RowOf(caller), 4);
  EXPECT_EQ(RowOf(partner), 1);
  EXPECT_TRUE(Controller().isFree);
  EXPECT_TRUE(Controller().partners.empty());
  EXPECT_TRUE(caller.partners.empty());
  EXPECT_TRUE(map_->chartPath->GetPathNode(1)->isJoinFree) << "the caller's point is free again";
  Run(3);
  EXPECT_EQ(caller.GetTransform().Position(), engine::Vector3::Zero()) << "it did not walk there";
}

TEST_F(MeetingTest, AChainRunsItsRowsFromTheWholeTableInOrderThenFollowsTheLastOnesNext) {
  PortGraph();
  // Rows 201 to 203 belong to another actor; 201 and 202 would go on to row 99, which is nobody's.
  Behaviour({kHeader, "1\t29\t2\t10001\t1\t0\t\t0\t0\t0\t0",
             "10\t20\t2\t10001\t1\t0\t201|202|203\t0\t0\t0\t0", "11\t17\t2\t10001\t1\t0\t\t0\t0\t0\t0",
             "12\t21\t2\t10001\t1\t0\t\t0\t0\t0\t0", "13\t20\t2\t10001\t1\t0\t205\t0\t0\t0\t0",
             "14\t20\t2\t10001\t1\t0\tx|77|203\t0\t0\t0\t0", "201\t17\t2\t10009\t99\t0\t\t0\t0\t0\t0",
             "202\t21\t2\t10009\t99\t1\t\t0\t0\t0\t0", "203\t21\t2\t10009\t1\t1\t\t0\t0\t0\t0",
             "205\t14\t2\t10009\t1\t0\t\t0\t0\t0\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  Enter(actor, 10);
  EXPECT_EQ(RowOf(actor), 201) << "another actor's row on its own state 17";
  Run(3.25);
  EXPECT_EQ(RowOf(actor), 202) << "the queue comes before row 201's next";
  Run(1.25);
  EXPECT_EQ(RowOf(actor), 203);
  Run(1.25);
  EXPECT_EQ(RowOf(actor), 1) << "then row 203's next";
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);

  Enter(actor, 14);
  EXPECT_EQ(RowOf(actor), 203);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{
                "RoleAI 10001: the chain names row 0, which does not exist; it is left out",
                "RoleAI 10001: the chain names row 77, which does not exist; it is left out"}));
  Enter(actor, 13);
  EXPECT_EQ(RowOf(actor), 13) << "the queued row's state is missing: no next state";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(MeetingTest, ChainsThatKeepQueueingThemselvesStopWithAnErrorInsteadOfRecursingForever) {
  PortGraph();
  Behaviour({kHeader, "1\t29\t2\t10001\t1\t0\t\t0\t0\t0\t0", "10\t20\t2\t10001\t1\t0\t10\t0\t0\t0\t0"});
  tv::PortRole& actor = CrewAt(10001, 0);
  Enter(actor, 10);
  EXPECT_EQ(StateOf(actor), 20);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "was entered too many times within one step"));
  Step();
  EXPECT_EQ(StateOf(actor), 20);
}

TEST_F(MeetingTest, ALineIsDrawnForOwnedCrewByTypeSceneCrewAndLevelWithTheStrictRule) {
  Chat(Table(kChatHeader,
             {"1\t0\t1\t0\t1\t30\tfirst\t5", "2\t0\t1\t0\t1\t30\tnever\t0", "3\t10001\t0\t2\t1\t30\tthird\t5",
              "4\t0\t1\t0\t15\t30\ttoo young\t50", "5\t10002\t1\t0\t1\t30\tnot mine\t50",
              "6\t0\t2\t0\t1\t30\tother type\t50", "7\t0\t1\t1\t1\t30\tship only\t50"}));
  Owned(10001, 12);
  const tv::RoleChatManager& chats = tv::RoleChatManager::Instance(runtime());
  for (int32_t r = 0; r < 10; ++r) {
    runtime().GetRandom().Force({static_cast<double>(r)});
    const auto line = chats.GetAIChat(2, 1, 10001);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->chat, r < 5 ? "first" : "third") << r;
  }
  EXPECT_EQ(chats.GetAIChat(2, 1, 10003), nullptr) << "not owned";
  Chat(Table(kChatHeader, {"1\t0\t1\t0\t1\t30\tsilent\t0"}));
  EXPECT_EQ(chats.GetAIChat(2, 1, 10001), nullptr) << "a total of 0 says nothing";
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

}  // namespace
}  // namespace port_test
