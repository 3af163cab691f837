#pragma once
// The adventure's play: its modules, the game cases with their conditions and parts, the map, the story
// window, the dungeon and trials screens and their conditions (the sea windows, the chapter screens and
// the rudder are tv::adventure::RegisterTypes' own). Call once at start-up; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterAdventureTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::adventure
