/*
 * Asks the chart for a random building path; a missing chart or actor gives an empty path, handled
 * like any walk that cannot start.
 */
#include "port/RoleState_FindBuildInPort.h"

#include "port/ChartPath_Dijkstra.h"
#include "port/PortRole.h"

namespace tv {

void RoleState_FindBuildInPort::EnterState() {
  const ChartPath_Dijkstra* chart = Chart();
  PortRole* actor = PortActor();
  const std::vector<PathNode*> path =
      chart && actor ? chart->RandomBuildPath(actor->nodeId) : std::vector<PathNode*>{};
  if (!StartWalk(path, true, sequence, [this] { MoveOn(); })) MoveOn();
}

}  // namespace tv
