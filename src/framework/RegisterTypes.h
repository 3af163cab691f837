#pragma once
// The classes of src/framework that data names (the helpers, the boot object, the modules, the scene
// entries of the event bus, state machines and procedures, and the procedure machine's owner interface),
// and the template fields of the scene behaviours (the start-up procedures are src/net's). Call once at
// start-up, before anything is looked up by name; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::framework {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::framework
