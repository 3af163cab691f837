#pragma once
// The classes of src/port that data names (the port modules), by class name. Call once at start-up after
// tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::port {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::port
