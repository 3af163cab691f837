/*
 * Runs the crew member's half of a game with the cat as a chain of callbacks: entry claims the cat
 * and starts the walk, arrival starts the cat's play, and the end of that play opens the closing
 * delay that the update counts.
 */
#include "port/RoleState_PlayCatInPort.h"

#include <vector>

#include "battle/RoleModel.h"
#include "engine/core/Transform.h"
#include "port/AIManager.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PortRole.h"
#include "port/PortRole_Cat.h"
#include "port/RoleAI.h"
#include "port/RoleState_CatPlayInPort.h"

namespace tv {

namespace {

// The model's position wins over the role's own, so facing is judged by where the figure is drawn.
float WorldX(const Role& role) {
  const RoleModel* model = role.GetRoleModel();
  return model ? model->GetTransform().Position().x : role.GetTransform().Position().x;
}

}  // namespace

void RoleState_PlayCatInPort::EnterState() {
  PortRole* actor = PortActor();
  const AIManager* manager = actor ? actor->GetAIManager() : nullptr;
  PortRole_Cat* found = manager ? manager->GetCat() : nullptr;
  const ChartPath_Dijkstra* chart = Chart();
  if (!found || !chart) {
    MoveOn();
    return;
  }
  cat = found;
  // The cat is claimed before the walk is tried, so the failure branch below has to free it again.
  found->isFree = false;
  startEnd = false;
  stateTime = 0;
  const std::vector<PathNode*> path = chart->FindPath(actor->nodeId, chart->GetNeighbor(found->nodeId));
  if (!StartWalk(path, false, sequence, [this] { AtTheCat(); })) {
    found->isFree = true;
    cat.Reset();
    MoveOn();
  }
}

void RoleState_PlayCatInPort::AtTheCat() {
  PortRole* actor = PortActor();
  PortRole_Cat* playmate = cat.Get();
  if (!playmate) {
    MoveOn();
    return;
  }
  if (WorldX(*playmate) < WorldX(*actor))
    actor->TurnLeft();
  else
    actor->TurnRight();
  RoleAI* catAI = playmate->GetRoleAI();
  // The callback is set before Play so that it is in place when the play ends; it checks the
  // actor's reference before it touches this state.
  if (auto* play = catAI ? catAI->GetState<RoleState_CatPlayInPort>() : nullptr)
    play->endCatPlayCallBack = [actorRef = ActorRef(), this] {
      if (actorRef) EndOfPlay();
    };
  PlayAct(EModelActAnim::idle1, true);
  playmate->Play();
}

void RoleState_PlayCatInPort::EndOfPlay() {
  ShowConfigChat();
  startEnd = true;
}

void RoleState_PlayCatInPort::UpdateState(float elapseSeconds) {
  // No time is added before EndOfPlay, so the 2 seconds start from there.
  if (startEnd) MoveOnAfter(elapseSeconds, 2, LineAtEnd::Hide);
}

}  // namespace tv
