#include "battle/RegisterTypes.h"

#include "battle/RegisterBattleFlowTypes.h"
#include "battle/RegisterRoleModelTypes.h"

namespace tv::battle {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleModelTypes(registry);
  RegisterBattleFlowTypes(registry);
}

}  // namespace tv::battle
