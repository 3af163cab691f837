#pragma once
// The meeting controller of one AIManager: brings two port crew actors to two neighbouring meeting
// points of the walk graph, where they take turns at the lines of one meeting row. One meeting runs at a
// time, from the moment the caller starts walking until LeaveJoin.
//
// The partner search runs on the boot object and looks again every second; it holds safe handles to the
// manager and the caller and ends when either is gone or the meeting was called off. A meeting is called
// off (the controller free, partners cleared, the caller's point released, the actors still waiting move
// on) when no meeting point lies next to the caller's, when an actor of it cannot walk to its point, or
// when one of its actors is gone. Main loop only.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortMap.h"

namespace tv {

class AIManager;
class Role;

class AIStateJoinController {
 public:
  AIStateJoinController(AIManager& aiManager, engine::Ref<PortMap> portMap);

  // A free meeting point for the caller (now taken) and the partner search started for it (its first
  // look at once). Null, with the error "这是一个错误的地方" and no search, when every point is taken.
  PathNode* CallParnter(Role& role);
  // b into a's partners and a into b's; then both into the meeting.
  void AddPartner(Role& a, Role& b);
  // The start check: with every partner at its point and in the wait state, the meeting row is drawn.
  void Update();
  bool IsAllRoleInIdle() const;
  // A row of the first partner's meeting rows drawn by weight; each partner's state for it takes the row
  // and the partner switches to it.
  void ChangeRandomJoinState();
  // Ends the meeting: each partner's current state's Leave, its partners emptied; the controller free.
  void LeaveJoin();
  // Calls the meeting of `caller` off (see above).
  void CallOff(Role* caller);
  ChartPath_Dijkstra* Chart() const;

  AIManager& aiManager;
  engine::Ref<PortMap> portMap;
  engine::Ref<PathNode> joinNode;
  bool isFree = true;
  std::vector<engine::Ref<Role>> partners;
  bool isAllRoleReady = false;

 private:
  void InvokeStartCallParnter(Role& role);
  // One look of the search: true when it is over (a partner was called, or the meeting called off).
  bool LookForPartner(Role& caller);
  static engine::Routine SearchPartner(engine::Ref<AIManager> manager, engine::Ref<Role> caller);

  // The caller the running search looks for; empty when none runs.
  engine::Ref<Role> searching_;
};

}  // namespace tv
