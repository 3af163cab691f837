#include "battle/RegisterRoleModelTypes.h"

#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::battle {

void RegisterRoleModelTypes(engine::TypeRegistry& registry) {
  RegisterClass<RoleLoaderManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<RoleModel, engine::Behaviour, engine::Component>(registry);
}

}  // namespace tv::battle
