#pragma once
// The crew screens by class name (crew list, crew detail, bond skills) with their widgets and template
// fields. Call after tv::ui::RegisterTypes (the windows extend UIWindow's fields); registering again is
// harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::crew {

void RegisterCrewScreenTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::crew
