#pragma once
// The button behaviours by class name (ButtonAnim, ButtonSound, CustomButton, RepeatButton), with their
// template fields, so templates can attach them. Call once at start-up after engine::RegisterUiTypes;
// registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterButtonTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
