#pragma once
// The red-dot module (also as IRedDotManager) and its scene facade RedDotComponent by class name, so
// the module can be fetched by interface and templates can attach the component. Registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterRedDotTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
