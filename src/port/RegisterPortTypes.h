#pragma once
// The port's classes made or named by name: the port modules (PortManager, TradingManager) and the port
// map's components. Call once at start-up; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::port
