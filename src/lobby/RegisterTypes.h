#pragma once
// The classes of src/lobby that data names (the lobby hub window), by class name. Call once at start-up
// after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::lobby {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::lobby
