/*
 * Names the fields a template can fill, with the node type given by its spelled name, and turns
 * the linked references into the plain id list of neighbours.
 */
#include "port/PathNode.h"

namespace tv {

engine::FieldList PathNode::Fields() {
  return engine::FieldsOf<PathNode>()
      .Field("neighborNodes", &PathNode::neighborNodes)
      .Field("id", &PathNode::id)
      .Field("nodeType", &PathNode::nodeType,
             engine::EnumNames<PathNodeType>({{"START", PathNodeType::START},
                                              {"BUILDING", PathNodeType::BUILDING},
                                              {"NORMAL", PathNodeType::NORMAL},
                                              {"JOIN", PathNodeType::JOIN},
                                              {"STAND", PathNodeType::STAND}}))
      .Field("buildingID", &PathNode::buildingID)
      .Field("joinStandDirection", &PathNode::joinStandDirection);
}

void PathNode::Init() {
  // Clearing first lets a repeated call rebuild the list; the neighbours' ids must already be set,
  // since they are copied here.
  neighbor.clear();
  for (const engine::Ref<PathNode>& node : neighborNodes)
    if (const PathNode* other = node.Get()) neighbor.push_back(other->id);
  isJoinFree = true;
}

}  // namespace tv
