#pragma once
// The confirm dialog and the toast window by class name (UIAlertWindow, UILitAlertWindow and its item
// UILitAlertItem), with their template fields. Call once at start-up after tv::ui::RegisterTypes (the
// windows take over UIWindow's fields); registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterPopupTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
