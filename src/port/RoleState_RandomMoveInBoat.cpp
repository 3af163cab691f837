/*
 * Draws a horizontal target on entry and then moves the actor's local x by a fixed step per
 * update, with y held at its entry value.
 */
#include "port/RoleState_RandomMoveInBoat.h"

#include <cmath>

#include "battle/RoleModel.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "port/Role.h"

namespace tv {

void RoleState_RandomMoveInBoat::EnterState() {
  Role* actor = Actor();
  engine::Random& random = actor->GetRuntime().GetRandom();
  const engine::Vector3 local = actor->GetTransform().LocalPosition();
  endPos = {0, 0};
  curPos = {local.x, local.y};
  endPos.y = curPos.y;
  // A figure left of 0 heads right and one right of 0 heads left; exactly 0 is settled by a draw.
  bool faceRight = curPos.x < 0;
  if (curPos.x == 0) faceRight = random.Range(0, 100) > 50;
  endPos.x = random.Range(curPos.x, faceRight ? rightMax : leftMax);
  PlayAct(EModelActAnim::move, true);
  if (RoleModel* model = roleModel.Get()) {
    if (faceRight)
      model->TurnRight();
    else
      model->TurnLeft();
  }
}

void RoleState_RandomMoveInBoat::UpdateState(float /*elapseSeconds*/) {
  if (HasMovedOn()) return;
  curPos.x += curPos.x > endPos.x ? -speed : speed;
  Actor()->GetTransform().SetLocalPosition({curPos.x, curPos.y, 0});
  // The step of 0.02 is smaller than the 0.1 tolerance, so the walk cannot jump over its target:
  // from 0.2 to 0.5 it ends near 0.4, after about 10 updates.
  if (std::fabs(curPos.x - endPos.x) <= 0.1f && std::fabs(curPos.y - endPos.y) <= 0.1f) MoveOn();
}

}  // namespace tv
