/*
 * Runs in two phases split by startHide: the walk, ended by a callback, and the stay inside, ended
 * by the clock.
 */
#include "port/RoleState_IntoBuildInPort.h"

#include <optional>
#include <string>

#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PortRole.h"

namespace tv {

void RoleState_IntoBuildInPort::EnterState() {
  startHide = false;
  stateTime = 0;
  const ChartPath_Dijkstra* chart = Chart();
  PortRole* actor = PortActor();
  const std::vector<PathNode*> path =
      chart && actor ? chart->RandomBuildPath(actor->nodeId) : std::vector<PathNode*>{};
  if (!StartWalk(path, true, sequence, [this] { AtTheDoor(); })) {
    MoveOn();
    return;
  }
  // The actor is not null here, since a null one gives an empty path and has already returned. An
  // unreadable parma keeps the hideTime of the last readable row.
  if (const std::optional<int32_t> seconds = LenientNumber::ParseInt32(Parma()))
    hideTime = *seconds;
  else
    Log::Warning("RoleAI " + std::to_string(actor->GetConfigRoleId()) + ": row " + std::to_string(configId) +
                 " stays inside for '" + Parma() + "', which is no whole number of seconds; it stays " +
                 std::to_string(hideTime));
}

void RoleState_IntoBuildInPort::AtTheDoor() {
  Role* actor = Actor();
  actor->HideRole();
  actor->HideChat();
  startHide = true;
}

void RoleState_IntoBuildInPort::UpdateState(float elapseSeconds) {
  // The walk does not count towards the stay: with parma "5" the actor leaves on the first update
  // that takes stateTime above 5.
  if (startHide) MoveOnAfter(elapseSeconds, static_cast<float>(hideTime));
}

}  // namespace tv
