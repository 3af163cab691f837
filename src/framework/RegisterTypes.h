#pragma once
// The classes of src/framework that data names (DefaultLogHelper, DefaultTextHelper, GlobalObject,
// SceneStarter) and the template fields of its scene behaviours. Call once at start-up, before
// anything is looked up by name; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::framework {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::framework
