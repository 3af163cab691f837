#pragma once
// The adventure screens' classes made by name (the map screen, the chapter list with its entries, card and
// notice, the hall and its entries) and their template fields. Call once at start-up after
// RegisterAdventureTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterAdventureScreenTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::adventure
