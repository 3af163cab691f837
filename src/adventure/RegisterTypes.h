#pragma once
// The classes of src/adventure that data names (the adventure modules), by class name. Call once at start-up
// after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::adventure
