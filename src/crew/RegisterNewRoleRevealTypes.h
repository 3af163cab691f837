#pragma once
// The two new-crew reveal windows by class name. Call after tv::ui::RegisterTypes; registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::crew
