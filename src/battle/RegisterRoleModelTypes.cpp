/*
 * Registers the figure loader and the figure component, the two classes that RegisterTypes also
 * lists first.
 */
#include "battle/RegisterRoleModelTypes.h"

#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "framework/Register.h"

namespace tv::battle {

void RegisterRoleModelTypes(engine::TypeRegistry& registry) {
  Register<RoleLoaderManager>(registry);
  Register<RoleModel>(registry);
}

}  // namespace tv::battle
