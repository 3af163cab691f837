#pragma once
// The classes of src/ship that data names (the formation module and the ship scene's manager), by class
// name. Call once at start-up after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ship {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ship
