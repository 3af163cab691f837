#pragma once
// The explore window and the sea-event and sea-area windows with their entries, by name and with their
// template fields. Call once at start-up; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterSeaWindowTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::adventure
