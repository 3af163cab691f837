#pragma once
// The classes of src/debug that data names (the testers' windows), by class name. Built and called only
// with the debug switch.
#include "engine/core/TypeRegistry.h"

namespace tv::debug {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::debug
