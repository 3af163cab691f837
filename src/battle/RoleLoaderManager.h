#pragma once
// The scene's loader of crew and monster figures (`RoleLoaderManager::instance`). Only what the crew
// roster uses exists yet; the battle figures' own work fills it in.
#include <cstdint>
#include <functional>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class RoleModel;

class RoleLoaderManager : public SingletonGameObject<RoleLoaderManager> {
 public:
  TV_CLASS_NAME(RoleLoaderManager);

  // A new figure of the crew or monster id under the loader (forwarded to loadRoleModelHook); null
  // without a hook.
  RoleModel* LoadRoleModel(int32_t roleId) { return loadRoleModelHook ? loadRoleModelHook(roleId) : nullptr; }

  std::function<RoleModel*(int32_t roleId)> loadRoleModelHook;
};

}  // namespace tv
