#pragma once
// Port state 23: the cat appears on the point parma names in "idle1" (looping) and says "喵喵喵！！！"
// 0.1 s later (a timer of the boot object); once stateTime is above 2 s its line hides and it moves on.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_CatBornInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_CatBornInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::CAT_BORN_IN_PORT;

  RoleState_CatBornInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;

 private:
  static engine::Routine SayHello(engine::Ref<Role> cat);
};

}  // namespace tv
