#pragma once
// The port's classes made or named by name: the port modules (PortManager, TradingManager), the port map,
// the behaviour engine's actors, walk graph and map components, and its 30 behaviour states (each under
// its own name, with RoleAIState, FsmState<RoleAI> and engine::Reflected as bases, so a state type can be
// named by its descriptor). Call once at start-up; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::port
