#pragma once
// The figure loader and the figure component by class name, so scenes and figure templates can attach
// them. Registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::battle {

void RegisterRoleModelTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::battle
