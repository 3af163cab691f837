#pragma once
// The progression modules made by name (main stages, tasks, shop, battle pass) and the
// main-stage details window. Call once at start-up; registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::progression {

void RegisterProgressionTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::progression
