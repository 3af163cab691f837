/*
 * Brings one actor to a meeting point, either reserved here through the controller or set
 * beforehand in joinNode. Entry starts the walk, Arrive marks the actor ready, and GiveUp undoes
 * an unfinished approach; joinNode is set only while a point is still held.
 */
#include "port/RoleState_WaitForJoinInPort.h"

#include <vector>

#include "port/AIManager.h"
#include "port/AIStateJoinController.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PortRole.h"

namespace tv {

void RoleState_WaitForJoinInPort::EnterState() {
  PortRole* actor = PortActor();
  AIManager* manager = actor ? actor->GetAIManager() : nullptr;
  if (!manager) {
    MoveOn();
    return;
  }
  AIStateJoinController& controller = manager->GetJoinController();
  if (!controller.isFree && !joinNode) {
    MoveOn();
    return;
  }
  actor->isReadyForJoin = false;
  if (!joinNode) {
    // The search can re-enter or leave this state before it returns, so the entry count is
    // compared afterwards to stop an outdated call from going on.
    const uint32_t entry = Entries();
    PathNode* point = controller.CallParnter(*actor);
    // The first look of the search may already have called the meeting off and moved the actor on.
    if (Entries() != entry || !IsCurrent()) return;
    if (!point) {
      MoveOn();
      return;
    }
    joinNode = point;
  }
  const ChartPath_Dijkstra* chart = Chart();
  const std::vector<PathNode*> path =
      chart ? chart->FindPath(actor->nodeId, joinNode->id) : std::vector<PathNode*>{};
  if (!StartWalk(path, false, sequence, [this] { Arrive(); })) {
    controller.CallOff(actor);
    return;
  }
  // The controller is marked busy only once a walk has really begun.
  controller.isFree = false;
}

void RoleState_WaitForJoinInPort::Arrive() {
  PortRole* actor = PortActor();
  actor->isReadyForJoin = true;
  PathNode* point = joinNode.Get();
  if (point && point->joinStandDirection != 0)
    actor->TurnRight();
  else
    actor->TurnLeft();
  PlayAct(EModelActAnim::idle1, true);
  if (ChartPath_Dijkstra* chart = Chart(); chart && point) chart->ReleaseJoinNode(*point);
  // Forgetting the point after its release keeps a later GiveUp from releasing it again.
  joinNode.Reset();
}

void RoleState_WaitForJoinInPort::GiveUp() {
  // The walk is stopped first, without completing it, so that Arrive does not follow.
  sequence.Kill(false);
  if (PathNode* point = joinNode.Get())
    if (ChartPath_Dijkstra* chart = Chart()) chart->ReleaseJoinNode(*point);
  joinNode.Reset();
  if (IsCurrent() && !HasMovedOn()) MoveOn();
}

}  // namespace tv
