#pragma once
// The classes of src/sailing that data names (the sailing modules), by class name. Call once at start-up
// after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::sailing {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::sailing
