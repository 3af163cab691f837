#pragma once
// The item popup, its where-to-get row, the jump guide and the guide's ignore marker by class name
// (UIItemDetailsWindow, UIItemDetailsAccessItem, UIJumpGuideWindow, UIIgnoreRaycastAll), with their
// template fields. Call once at start-up after tv::ui::RegisterTypes (the windows take over UIWindow's
// fields); the popup's template also needs CustomButton registered. Registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterItemDetailsTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
