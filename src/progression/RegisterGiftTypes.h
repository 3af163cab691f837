#pragma once
// The gift offers module by class name, so FrameworkEntry::GetModule can create it. Registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::progression {

void RegisterGiftTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::progression
