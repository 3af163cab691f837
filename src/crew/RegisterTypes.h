#pragma once
// The classes of src/crew that data names (the crew modules and windows), by class name. Call once at
// start-up after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::crew {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::crew
