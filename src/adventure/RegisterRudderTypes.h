#pragma once
// The template fields of the rudder window, its rudder and the sea view, and the sea view's class.
#include "engine/core/TypeRegistry.h"

namespace tv::adventure {

void RegisterRudderTypes(engine::TypeRegistry& registry);

}  // namespace tv::adventure
