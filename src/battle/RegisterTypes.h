#pragma once
// The classes of src/battle that data names (the battle scene objects), by class name. Call once at start-up
// after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::battle {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::battle
