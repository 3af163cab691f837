#pragma once
// The classes of src/net that data names: the start-up procedures (named by the start-up scene), the
// login module (named by the boot object's module list), the router, the pump and its transport, and the
// start and waiting windows. Call once at start-up, before anything is looked up by name; registering
// again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::net {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::net
