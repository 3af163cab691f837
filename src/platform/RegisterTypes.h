#pragma once
// The classes of src/platform that data names (the plug-in clients, the image picker, the platform
// services object and the captain, account and profile windows with their panels), by class name.
// Call once at start-up after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::platform {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::platform
