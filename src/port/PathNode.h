#pragma once
// One point of the port's walk graph, placed in the port map's template: where crew appear, building
// doors, free-roaming targets and meeting points, each listing the points it connects to (a link needs
// listing on one side only). ChartPath_Dijkstra reads the points; their ids are their positions in its
// list.
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

enum class PathNodeType : int32_t { START = 0, BUILDING = 1, NORMAL = 2, JOIN = 3, STAND = 4 };

class PathNode : public engine::Behaviour {
 public:
  TV_CLASS(PathNode, engine::Behaviour);
  static engine::FieldList Fields();

  // Rebuilds `neighbor` from neighborNodes in order (a reference that reads empty is left out) and frees
  // the point for meetings.
  void Init();

  std::vector<engine::Ref<PathNode>> neighborNodes;
  std::vector<int32_t> neighbor;
  int32_t id = 0;
  PathNodeType nodeType = PathNodeType::START;
  // The building of a door point; the behaviour engine does not read it.
  int32_t buildingID = 0;
  bool isJoinFree = true;
  // At a meeting point: non-zero, the actor standing there faces right; 0, it faces left.
  int32_t joinStandDirection = 0;
};

}  // namespace tv
