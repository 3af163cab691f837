/*
 * Restores the figure's scale, if there is a figure, and places the actor.
 */
#include "port/RoleState_BornInPort.h"

#include "battle/RoleModel.h"
#include "engine/core/Transform.h"
#include "port/ChartPath_Dijkstra.h"

namespace tv {

void RoleState_BornInPort::EnterState() {
  if (RoleModel* model = roleModel.Get()) model->GetTransform().SetLocalScale(engine::Vector3::One());
  const ChartPath_Dijkstra* chart = Chart();
  // Without a chart, PlaceOn gets null in place of a point.
  PlaceOn(chart ? chart->GetRandomStart() : nullptr);
}

void RoleState_BornInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, 1);
}

}  // namespace tv
