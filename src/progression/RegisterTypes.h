#pragma once
// The classes of src/progression that data names (the progression modules), by class name. Call once at
// start-up after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::progression {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::progression
