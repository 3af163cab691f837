/*
 * Turns the row's text into a graph path and hands it to the shared walk, whose end callback
 * leaves the state.
 */
#include "port/RoleState_MoveInPort.h"

#include <optional>

#include "framework/LenientNumber.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PortRole.h"

namespace tv {

void RoleState_MoveInPort::EnterState() {
  const ChartPath_Dijkstra* chart = Chart();
  PortRole* actor = PortActor();
  std::vector<PathNode*> path;
  if (chart && actor) {
    const std::optional<int32_t> target = LenientNumber::ParseInt32(Parma());
    path = target && *target > 0 ? chart->FindPath(actor->nodeId, *target)
                                 : chart->RandomNoramlPath(actor->nodeId);
  }
  // A null chart or actor leaves the path empty; without a walk this call ends the state.
  if (!StartWalk(path, true, sequence, [this] { MoveOn(); })) MoveOn();
}

}  // namespace tv
