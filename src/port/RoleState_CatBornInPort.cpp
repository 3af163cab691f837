/*
 * Places the cat and starts its greeting beside the state's own clock.
 */
#include "port/RoleState_CatBornInPort.h"

#include "port/BootRoutines.h"
#include "port/Role.h"

namespace tv {

void RoleState_CatBornInPort::EnterState() {
  PlaceOnParmaPoint();
  PlayNamed("idle1", true);
  stateTime = 0;
  BootRoutines(*Actor()).StartRoutine(SayHello(ActorRef()));
}

// Static and given a Ref, so after the wait it depends on the cat still existing, not on this
// state.
engine::Routine RoleState_CatBornInPort::SayHello(engine::Ref<Role> cat) {
  co_await engine::WaitSeconds{0.1};
  if (Role* actor = cat.Get()) actor->ShowChat("喵喵喵！！！");
}

void RoleState_CatBornInPort::UpdateState(float elapseSeconds) {
  MoveOnAfter(elapseSeconds, 2, LineAtEnd::Hide);
}

}  // namespace tv
