#pragma once
// The crew collection module and the collection window and list by class name, with the window's
// template fields. Call after tv::ui::RegisterTypes (the window extends UIWindow's fields); registering
// again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::crew {

void RegisterRoleCollectTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::crew
