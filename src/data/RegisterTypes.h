#pragma once
// The classes of src/data that data names (Config, DataCenter, MulLoader, MulLanguageText) and the
// template fields of MulLanguageText. Call once at start-up, before anything is looked up by name;
// registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::data {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::data
