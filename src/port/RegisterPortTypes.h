#pragma once
// The port modules and the port map made by name (PortManager, PortMap). Call once at start-up; registering
// again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::port
