// The port's walk graph: edge lengths, shortest paths and the unreachable case, neighbours, meeting points,
// random targets, and the graph read from a template.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::PathNodeType;

// A null entry becomes -99, an id no graph here uses, so a path with a hole in it fails the
// comparison instead of crashing the test.
std::vector<int32_t> Ids(const std::vector<tv::PathNode*>& path) {
  std::vector<int32_t> ids;
  for (const tv::PathNode* node : path) ids.push_back(node ? node->id : -99);
  return ids;
}

constexpr PathNodeType N = PathNodeType::NORMAL;
constexpr PathNodeType J = PathNodeType::JOIN;

class ChartPathTest : public BehaviourTest {};

TEST_F(ChartPathTest, EdgesAreTheCeilingOfTheDistanceBothWaysAndPathsFollowThem) {
  // Each point gives its id, kind, position and the ids it links to. The gaps are 1.2 and 1.3, and
  // both round up to 2. Each link is listed on one side only, so the reversed lookups below show
  // that it counts both ways.
  tv::ChartPath_Dijkstra& chart =
      Graph({{0, N, {0, 0, 0}, {1}}, {1, N, {1.2f, 0, 0}, {2}}, {2, N, {2.5f, 0, 0}, {}}});
  EXPECT_EQ(chart.pathNodeCount, 3);
  EXPECT_EQ(chart.EdgeLength(0, 1), 2);
  EXPECT_EQ(chart.EdgeLength(1, 0), 2);
  EXPECT_EQ(chart.EdgeLength(1, 2), 2);
  EXPECT_EQ(chart.EdgeLength(2, 1), 2);
  // 20000 is the length reported where no direct link exists. Points 0 and 2 are joined only
  // through 1, and a point has no edge to itself.
  EXPECT_EQ(chart.EdgeLength(0, 2), 20000);
  EXPECT_EQ(chart.EdgeLength(1, 1), 20000);
  EXPECT_THAT(Ids(chart.FindPath(0, 2)), ElementsAre(0, 1, 2));
  EXPECT_THAT(Ids(chart.FindPath(2, 0)), ElementsAre(2, 1, 0));
  // A path holds both its ends, so a start that is also the target gives one entry and not an
  // empty path.
  EXPECT_THAT(Ids(chart.FindPath(1, 1)), ElementsAre(1));
}

TEST_F(ChartPathTest, TiesGoToTheLowerIndexAndALinkListedOnOneSideServesBothWays) {
  // The square 0-1-3 and 0-2-3, every side 1 long.
  tv::ChartPath_Dijkstra& square = Graph(
      {{0, N, {0, 0, 0}, {1, 2}}, {1, N, {1, 0, 0}, {3}}, {2, N, {0, 1, 0}, {3}}, {3, N, {1, 1, 0}, {}}});
  // Both routes cost 1 + 1 = 2, so only the tie rule decides between 1 and 2. The way back ties
  // too, and there point 3 lists no links of its own.
  EXPECT_THAT(Ids(square.FindPath(0, 3)), ElementsAre(0, 1, 3));
  EXPECT_THAT(Ids(square.FindPath(3, 0)), ElementsAre(3, 1, 0));

  std::vector<GraphPoint> line;
  for (int32_t id = 0; id < 10; ++id) line.push_back({id, N, {static_cast<float>(id), 0, 0}, {}});
  // This is the only link among the ten points. Point 9 lists nothing, so the path from 9 to 4 has
  // to use the entry held by 4.
  line[4].links = {9};
  tv::ChartPath_Dijkstra& oneSided = Graph(line);
  EXPECT_THAT(Ids(oneSided.FindPath(9, 4)), ElementsAre(9, 4));
  // Point 5 has no links at all, yet it still reaches itself.
  EXPECT_THAT(Ids(oneSided.FindPath(5, 5)), ElementsAre(5));
}

// The search used to follow predecessors that were never set: a target it could not reach came back as a
// jump from the start, or the walk back never ended, and an id past the graph read outside its arrays.
TEST_F(ChartPathTest, AnUnreachableTargetOrAnIdOutsideTheGraphGivesNoPath) {
  // Two pairs with no link between them.
  tv::ChartPath_Dijkstra& chart =
      Graph({{0, N, {0, 0, 0}, {1}}, {1, N, {1, 0, 0}, {}}, {2, N, {5, 0, 0}, {3}}, {3, N, {6, 0, 0}, {}}});
  EXPECT_THAT(Ids(chart.FindPath(0, 1)), ElementsAre(0, 1));
  EXPECT_THAT(chart.FindPath(0, 3), IsEmpty());
  EXPECT_THAT(chart.FindPath(3, 0), IsEmpty());
  EXPECT_THAT(chart.FindPath(2, 1), IsEmpty());
  // Valid ids run from 0 to 3, so 4 is the first one past the end and -1 the first one before it.
  // Both are tried as start and as target.
  for (const auto& [start, end] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {4, 0}, {-1, 2}, {2, -1}, {0, 99}})
    EXPECT_THAT(chart.FindPath(start, end), IsEmpty()) << start << " to " << end;
}

TEST_F(ChartPathTest, BadPointIdsAreLoggedAndTheirLinksLeftOut) {
  // Position 2 repeats id 1, position 3 has id 7 of four points, and point 0 lists point 3.
  tv::ChartPath_Dijkstra& chart = Graph(
      {{0, N, {0, 0, 0}, {1, 3}}, {1, N, {1, 0, 0}, {}}, {1, N, {2, 0, 0}, {0}}, {7, N, {3, 0, 0}, {0}}});
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "point id 1 at position 2"));
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "point id 7 at position 3"));
  // No point lists 7. Point 0 lists 3, and the point at position 3 carries id 7, so the warning
  // names the id found there.
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "links to 7"));
  // One bad link does not cost a point its others: 0 lists 1 and 3, and the link to 1 stays.
  EXPECT_EQ(chart.EdgeLength(0, 1), 1);
  EXPECT_EQ(chart.EdgeLength(0, 2), 20000) << "the repeated id's own link to 0 is left out";
  EXPECT_EQ(chart.EdgeLength(0, 3), 20000);
  EXPECT_THAT(Ids(chart.FindPath(1, 0)), ElementsAre(1, 0));
  EXPECT_THAT(chart.FindPath(0, 3), IsEmpty());
}

TEST_F(ChartPathTest, ANeighbourIsThePointsFirstLinkElseTheFirstPointListingItElseOneWithAnError) {
  // Eight points: 0 lists 5 then 1; 6 is listed by 2 and by 4 but lists nothing; 7 is isolated.
  tv::ChartPath_Dijkstra& chart = Graph({{0, N, {0, 0, 0}, {5, 1}},
                                         {1, N, {1, 0, 0}, {}},
                                         {2, N, {2, 0, 0}, {6}},
                                         {3, N, {3, 0, 0}, {}},
                                         {4, N, {4, 0, 0}, {6}},
                                         {5, N, {5, 0, 0}, {}},
                                         {6, N, {6, 0, 0}, {}},
                                         {7, N, {7, 0, 0}, {}}});
  // The order of the list decides, not the distance: 1 is nearer to 0, but 5 is listed first.
  EXPECT_EQ(chart.GetNeighbor(0), 5);
  EXPECT_EQ(chart.GetNeighbor(6), 2);
  // Point 1 is the second entry in 0's list, so the search for a point that lists it has to look
  // through whole lists.
  EXPECT_EQ(chart.GetNeighbor(1), 0);
  // This has to come before the lookup for 7, which logs this very error.
  EXPECT_FALSE(Logged(engine::LogLevel::Error, "孤立点"));
  // The isolated point still gets an id, though nothing links it to 1. The return value alone does
  // not tell a caller that the neighbour is not a real one; only the log does.
  EXPECT_EQ(chart.GetNeighbor(7), 1);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "孤立点，不存在邻居，请检查地图"));
}

TEST_F(ChartPathTest, MeetingPointsAreHandedOutOnceAndTheLastNeighbourCandidateIsTakenEvenWhenTaken) {
  // 0 is a meeting point listing 1 (a meeting point); 2 (meeting) and 3 (normal) list 0; 4 is a meeting
  // point far away.
  tv::ChartPath_Dijkstra& chart = Graph({{0, J, {0, 0, 0}, {1}},
                                         {1, J, {1, 0, 0}, {}},
                                         {2, J, {0, 1, 0}, {0}},
                                         {3, N, {0, -1, 0}, {0}},
                                         {4, J, {9, 9, 0}, {}}});
  // Each call takes the lowest free meeting point and marks it taken, so the same call gives 0,
  // then 1, then 2.
  EXPECT_EQ(chart.GetFreeJoinNode()->id, 0);
  EXPECT_EQ(chart.GetFreeJoinNode()->id, 1);
  tv::PathNode* taken = chart.GetFreeJoinNode();
  EXPECT_EQ(taken->id, 2);
  // Next to 0: 1 (its own link) and 2 (which lists it); 2 comes later in the scan.
  EXPECT_EQ(chart.FindJoinNode(*chart.GetPathNode(0)), taken);
  EXPECT_FALSE(taken->isJoinFree);
  // Point 3 is passed over because it is a normal point. With 4 handed out too, the next call has
  // nothing left and returns null.
  EXPECT_EQ(chart.GetFreeJoinNode()->id, 4);
  EXPECT_EQ(chart.GetFreeJoinNode(), nullptr);
  // Null here means that no link touches 4 in either direction, whereas null from the call above
  // means that every meeting point is taken.
  EXPECT_EQ(chart.FindJoinNode(*chart.GetPathNode(4)), nullptr);
  // Points 0, 1 and 4 are still taken, so the released point is the only one the next call can
  // return.
  chart.ReleaseJoinNode(*taken);
  EXPECT_EQ(chart.GetFreeJoinNode(), taken);
  // Point 1 was taken above and never released, so only the rebuild can have freed it.
  chart.BuildChart();
  EXPECT_TRUE(chart.GetPathNode(1)->isJoinFree) << "building frees every meeting point";
}

TEST_F(ChartPathTest, RandomTargetsOfAKindLeaveOutTheStartAndNoCandidateDrawsNothing) {
  tv::ChartPath_Dijkstra& chart = Graph({{0, PathNodeType::START, {0, 0, 0}, {1, 2, 3}},
                                         {1, N, {1, 0, 0}, {}},
                                         {2, N, {2, 0, 0}, {}},
                                         {3, PathNodeType::BUILDING, {3, 0, 0}, {}}});
  // The forced values act as positions in the candidate list. From 0 the candidates are 1 and 2,
  // and value 1 picks 2. From 2 only 1 is left, and value 0 picks it, with the path running
  // through 0.
  runtime().GetRandom().Force({1, 0});
  EXPECT_THAT(Ids(chart.RandomNoramlPath(0)), ElementsAre(0, 2));
  EXPECT_THAT(Ids(chart.RandomNoramlPath(2)), ElementsAre(2, 0, 1)) << "the start is no candidate";
  // Point 3 is the only building and also the start, so no candidate remains.
  EXPECT_THAT(chart.RandomBuildPath(3), IsEmpty());
  EXPECT_EQ(chart.GetRandomStart()->id, 0);
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
  // No forced value is left for this call, but 3 is the only building, so the result does not
  // depend on the draw.
  EXPECT_THAT(Ids(chart.RandomBuildPath(1)), ElementsAre(1, 0, 3));
}

TEST_F(ChartPathTest, TheGraphIsReadFromATemplateWithLinksAndKindsByName) {
  // The root is set before the load because the template is named relative to it.
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "port");
  auto graph = runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("Graph.prefab").Result();
  ASSERT_NE(graph, nullptr);
  engine::Object* map = engine::Instantiate(*graph);
  ASSERT_NE(map, nullptr);
  // Checked before the chart is built, so it covers only the loading and instantiating of the
  // template.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
  auto* portMap = map->GetComponent<tv::PortMap>();
  ASSERT_NE(portMap, nullptr);
  tv::ChartPath_Dijkstra* chart = portMap->chartPath.Get();
  ASSERT_NE(chart, nullptr);
  chart->BuildChart();
  // A wrong count stops the test here, before the lookups of points 0 to 2 below.
  ASSERT_EQ(chart->pathNodeCount, 3);
  EXPECT_EQ(chart->GetPathNode(1)->nodeType, PathNodeType::JOIN);
  EXPECT_EQ(chart->GetPathNode(1)->joinStandDirection, 1);
  EXPECT_EQ(chart->GetPathNode(2)->nodeType, PathNodeType::BUILDING);
  EXPECT_THAT(chart->GetPathNode(0)->neighbor, ElementsAre(1));
  EXPECT_THAT(Ids(chart->FindPath(0, 2)), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace port_test
