#pragma once
// The battle's scene behaviours, windows and HUD widgets by class name, with their template fields, so the
// battle scene and the window templates can make them. Registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::battle {

void RegisterBattleFlowTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::battle
