#pragma once
// The sailing classes by class name (the sailing module and its windows), so a module list, a window
// template or FrameworkEntry::GetModule can create them. Call once at start-up; registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::sailing {

void RegisterSailingTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::sailing
