#pragma once
// The port's walk graph (a component of the port map): turns its points into a matrix of edge lengths
// when the port map spawns its actors, answers shortest paths with Dijkstra's algorithm in its quadratic
// array form, draws random targets of a kind and hands out meeting points.
//
// An edge is as long as the smallest whole number not below the distance between the two points' world
// positions; 20000 stands for no edge (also on the diagonal), and only distances below MaxSize (10000)
// count as reachable. A point's id is its position in `nodes`: a point whose id is outside 0 to n − 1 or
// taken by an earlier point is logged when the matrix is built and its links are left out.
//
// Paths are lists of the graph's points, valid while the points live; read them at once. Main loop only.
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/PathNode.h"

namespace tv {

class ChartPath_Dijkstra : public engine::Behaviour {
 public:
  TV_CLASS(ChartPath_Dijkstra, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t MaxSize = 10000;
  static constexpr int32_t kNoEdge = 20000;

  // Initialises every point (neighbour ids rebuilt, meeting points freed) and fills the matrix: for every
  // point i and every neighbour id j of i, the length at [i, j] and [j, i].
  void BuildChart();
  void ReBuild(std::vector<engine::Ref<PathNode>> newNodes);

  // The points from start to end; [end] when they are equal. Empty when either id is outside 0 to n − 1 or
  // end cannot be reached within MaxSize.
  std::vector<PathNode*> FindPath(int32_t start, int32_t end) const;
  // A path from start to a uniformly drawn NORMAL / BUILDING point other than start; empty when there is
  // none (nothing is drawn then).
  std::vector<PathNode*> RandomNoramlPath(int32_t start) const;
  std::vector<PathNode*> RandomBuildPath(int32_t start) const;
  // A uniformly drawn START point; null when there is none.
  PathNode* GetRandomStart() const;
  // The first point with that id; null when none has it.
  PathNode* GetPathNode(int32_t id) const;
  // The point's first neighbour id; when its list is empty, the id of the first point listing it; when no
  // point does, logs "孤立点，不存在邻居，请检查地图" and answers 1.
  int32_t GetNeighbor(int32_t id) const;
  // The first free JOIN point, now taken; null when every one is taken.
  PathNode* GetFreeJoinNode();
  // The JOIN point next to `node` (listing it, or listed by it), now taken whether it was free or not: of
  // the candidates met scanning `nodes` in order and each point's links in order, the last. Null when
  // there is none.
  PathNode* FindJoinNode(const PathNode& node);
  void ReleaseJoinNode(PathNode& node) { node.isJoinFree = true; }

  // The matrix entry; kNoEdge outside the matrix.
  int32_t EdgeLength(int32_t i, int32_t j) const;

  std::vector<engine::Ref<PathNode>> nodes;
  int32_t pathNodeCount = 0;
  // pathNodeCount × pathNodeCount, row by row.
  std::vector<int32_t> chartPath;

 private:
  std::vector<PathNode*> RandomPathTo(int32_t start, PathNodeType kind) const;
  bool InGraph(int32_t id) const { return id >= 0 && id < pathNodeCount; }

  // The point standing for each id of the matrix (empty for an id no valid point has).
  std::vector<engine::Ref<PathNode>> byId_;
  // FindPath's working arrays, kept between queries.
  mutable std::vector<int32_t> dist_;
  mutable std::vector<int32_t> prev_;
  mutable std::vector<char> visited_;
};

}  // namespace tv
