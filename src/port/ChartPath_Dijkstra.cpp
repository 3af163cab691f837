/*
 * Answers route and meeting-point questions over a set of linked points. BuildChart indexes the
 * points by id and fills a square matrix of edge lengths, which FindPath searches; the random
 * paths pick a target and go through FindPath too. Until BuildChart has run the point count is 0,
 * so each id is out of range and paths come back empty. Lookups by kind, id or link walk `nodes`
 * directly and do not need the matrix. FindPath's working arrays belong to the object, so two
 * queries must not overlap.
 */
#include "port/ChartPath_Dijkstra.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

namespace tv {

namespace {

// The smallest whole number not below the distance; far or unreadable distances count as no edge.
int32_t Length(const PathNode& a, const PathNode& b) {
  const float distance = engine::Vector3::Distance(a.GetTransform().Position(), b.GetTransform().Position());
  const float rounded = std::ceil(distance);
  // Written as a negated "less than" so that NaN, which fails every comparison, also ends here;
  // the cast below then gets only values that fit. A distance of 12.1 gives 13, and exactly 12
  // stays 12.
  if (!(rounded < static_cast<float>(ChartPath_Dijkstra::kNoEdge))) return ChartPath_Dijkstra::kNoEdge;
  return static_cast<int32_t>(rounded);
}

}  // namespace

// Only the points are listed as a field; the matrix and the id index are derived from them by
// BuildChart.
engine::FieldList ChartPath_Dijkstra::Fields() {
  return engine::FieldsOf<ChartPath_Dijkstra>().Field("nodes", &ChartPath_Dijkstra::nodes);
}

void ChartPath_Dijkstra::BuildChart() {
  // Must come before the linking loop, which reads the neighbour ids that Init rebuilds.
  for (const engine::Ref<PathNode>& node : nodes)
    if (PathNode* point = node.Get()) point->Init();
  pathNodeCount = static_cast<int32_t>(nodes.size());
  const size_t n = nodes.size();
  // Row i starts at i * n: with 4 points, the edge from 2 to 3 is entry 11.
  chartPath.assign(n * n, kNoEdge);
  byId_.assign(n, nullptr);
  for (size_t position = 0; position < n; ++position) {
    PathNode* point = nodes[position].Get();
    if (!point) {
      Log::Warning("Walk graph: point " + std::to_string(position) + " is missing; it has no links");
      continue;
    }
    // With three points of ids 0, 2 and 5, slots 0 and 2 are filled, 5 is rejected and slot 1
    // stays empty. For a repeated id the earlier point keeps the slot.
    if (!InGraph(point->id) || byId_[static_cast<size_t>(point->id)]) {
      Log::Warning("Walk graph: point id " + std::to_string(point->id) + " at position " +
                   std::to_string(position) + " is outside 0 to " + std::to_string(pathNodeCount - 1) +
                   " or taken; its links are left out");
      continue;
    }
    byId_[static_cast<size_t>(point->id)] = point;
  }
  for (size_t i = 0; i < n; ++i) {
    const PathNode* point = byId_[i].Get();
    if (!point) continue;
    for (const int32_t j : point->neighbor) {
      const PathNode* other = InGraph(j) ? byId_[static_cast<size_t>(j)].Get() : nullptr;
      if (!other) {
        Log::Warning("Walk graph: point " + std::to_string(point->id) + " links to " + std::to_string(j) +
                     ", which is no point of the graph; the link is left out");
        continue;
      }
      const int32_t length = Length(*point, *other);
      chartPath[i * n + static_cast<size_t>(j)] = length;
      // Mirrored, so a link listed on one side only can be walked both ways.
      chartPath[static_cast<size_t>(j) * n + i] = length;
    }
  }
}

void ChartPath_Dijkstra::ReBuild(std::vector<engine::Ref<PathNode>> newNodes) {
  nodes = std::move(newNodes);
  // The matrix and the id index still describe the old points until this runs.
  BuildChart();
}

int32_t ChartPath_Dijkstra::EdgeLength(int32_t i, int32_t j) const {
  if (!InGraph(i) || !InGraph(j)) return kNoEdge;
  return chartPath[static_cast<size_t>(i) * static_cast<size_t>(pathNodeCount) + static_cast<size_t>(j)];
}

std::vector<PathNode*> ChartPath_Dijkstra::FindPath(int32_t start, int32_t end) const {
  if (!InGraph(start) || !InGraph(end)) return {};
  const size_t n = static_cast<size_t>(pathNodeCount);
  const int32_t* row = &chartPath[static_cast<size_t>(start) * n];
  dist_.assign(row, row + n);
  prev_.resize(n);
  // The 0 is a placeholder: such a point lies beyond MaxSize until a shorter way is found, and
  // that step writes its real predecessor.
  for (size_t i = 0; i < n; ++i) prev_[i] = row[i] <= MaxSize ? start : 0;
  visited_.assign(n, 0);
  // The diagonal holds kNoEdge, so the start's distance of 0 is set by hand. The start counts as
  // settled, which leaves at most n - 1 rounds.
  dist_[static_cast<size_t>(start)] = 0;
  visited_[static_cast<size_t>(start)] = 1;
  for (size_t round = 1; round < n; ++round) {
    int32_t pick = -1;
    // Starting at MaxSize with a strict comparison means a point at exactly 10000 is never picked.
    int32_t best = MaxSize;
    for (size_t i = 0; i < n; ++i)
      if (!visited_[i] && dist_[i] < best) {
        best = dist_[i];
        pick = static_cast<int32_t>(i);
      }
    // Nothing more below MaxSize: the rest cannot be reached.
    if (pick < 0) break;
    visited_[static_cast<size_t>(pick)] = 1;
    const int32_t* edges = &chartPath[static_cast<size_t>(pick) * n];
    // With the picked point at 5 and an edge of 3, a neighbour at 20000 drops to 8. A missing edge
    // adds 20000 and so never improves a distance, and the sum stays below 30000, far from
    // overflow.
    for (size_t j = 0; j < n; ++j)
      if (!visited_[j] && best + edges[j] < dist_[j]) {
        dist_[j] = best + edges[j];
        prev_[j] = pick;
      }
  }
  if (dist_[static_cast<size_t>(end)] >= MaxSize) return {};

  std::vector<PathNode*> path;
  int32_t at = end;
  // The path is collected backwards: for end 3 with predecessors 1 and then 0, it reads 3, 1, 0
  // and is reversed at the end. When start equals end, the loop below does not run.
  path.push_back(byId_[static_cast<size_t>(at)].Get());
  // At most n points: a broken predecessor chain cannot loop.
  while (at != start) {
    if (path.size() >= n) return {};
    at = prev_[static_cast<size_t>(at)];
    path.push_back(byId_[static_cast<size_t>(at)].Get());
  }
  // A point destroyed since the matrix was built reads null; the whole path is then dropped rather
  // than returned with a gap.
  if (std::find(path.begin(), path.end(), nullptr) != path.end()) return {};
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<PathNode*> ChartPath_Dijkstra::RandomPathTo(int32_t start, PathNodeType kind) const {
  std::vector<const PathNode*> candidates;
  for (const engine::Ref<PathNode>& node : nodes)
    if (const PathNode* point = node.Get(); point && point->nodeType == kind && point->id != start)
      candidates.push_back(point);
  if (candidates.empty()) return {};
  // The target is drawn once: if it cannot be reached, the result is empty and no other candidate
  // is tried. With 3 candidates the index must be 0 to 2, so Range has to leave out its upper
  // bound.
  const int32_t index = GetRuntime().GetRandom().Range(0, static_cast<int32_t>(candidates.size()));
  return FindPath(start, candidates[static_cast<size_t>(index)]->id);
}

std::vector<PathNode*> ChartPath_Dijkstra::RandomNoramlPath(int32_t start) const {
  return RandomPathTo(start, PathNodeType::NORMAL);
}

std::vector<PathNode*> ChartPath_Dijkstra::RandomBuildPath(int32_t start) const {
  return RandomPathTo(start, PathNodeType::BUILDING);
}

PathNode* ChartPath_Dijkstra::GetRandomStart() const {
  std::vector<PathNode*> starts;
  for (const engine::Ref<PathNode>& node : nodes)
    if (PathNode* point = node.Get(); point && point->nodeType == PathNodeType::START)
      starts.push_back(point);
  if (starts.empty()) return nullptr;
  return starts[static_cast<size_t>(GetRuntime().GetRandom().Range(0, static_cast<int32_t>(starts.size())))];
}

PathNode* ChartPath_Dijkstra::GetPathNode(int32_t id) const {
  // Searches `nodes` rather than the id index, so it also finds points that BuildChart left out.
  for (const engine::Ref<PathNode>& node : nodes)
    if (PathNode* point = node.Get(); point && point->id == id) return point;
  return nullptr;
}

int32_t ChartPath_Dijkstra::GetNeighbor(int32_t id) const {
  if (const PathNode* point = GetPathNode(id); point && !point->neighbor.empty())
    return point->neighbor.front();
  // An incoming link counts as well, since the matrix makes links two-way.
  for (const engine::Ref<PathNode>& node : nodes)
    if (const PathNode* point = node.Get();
        point && std::find(point->neighbor.begin(), point->neighbor.end(), id) != point->neighbor.end())
      return point->id;
  Log::Error("孤立点，不存在邻居，请检查地图");
  return 1;
}

PathNode* ChartPath_Dijkstra::GetFreeJoinNode() {
  for (const engine::Ref<PathNode>& node : nodes)
    if (PathNode* point = node.Get(); point && point->nodeType == PathNodeType::JOIN && point->isJoinFree) {
      // Taken in the same step as found, so the next call gets a different point.
      point->isJoinFree = false;
      return point;
    }
  return nullptr;
}

PathNode* ChartPath_Dijkstra::FindJoinNode(const PathNode& node) {
  PathNode* found = nullptr;
  for (const engine::Ref<PathNode>& entry : nodes) {
    PathNode* point = entry.Get();
    if (!point) continue;
    for (const engine::Ref<PathNode>& link : point->neighborNodes) {
      PathNode* other = link.Get();
      if (!other) continue;
      // Both directions are tested, as a link may be listed on one side only. If A comes first and
      // links to `node`, and `node` then links to B, both JOIN, the answer is B.
      if (point == &node && other->nodeType == PathNodeType::JOIN) found = other;
      if (other == &node && point->nodeType == PathNodeType::JOIN) found = point;
    }
  }
  // Marked only after the scan, so candidates that were passed over keep their state.
  if (found) found->isJoinFree = false;
  return found;
}

}  // namespace tv
