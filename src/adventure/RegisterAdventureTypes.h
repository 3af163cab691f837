#pragma once
// The adventure modules made by name (AdventureManager, TrialsManager, DungeonManager) and the game-case
// manager. Call once at start-up; registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterAdventureTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::adventure
