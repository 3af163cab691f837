#pragma once
// The new-crew reveal window by class name. Call after tv::ui::RegisterTypes; registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::crew
