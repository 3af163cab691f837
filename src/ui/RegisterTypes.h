#pragma once
// The classes of src/ui that data names (the window manager, the window base, the input lock, the
// window animations, the rich-text label and the text effects, the buttons, the shared popups and the
// red-dot tree) with the template fields of each. Needs engine::RegisterEngineTypes first (the label
// takes over the engine text's fields). Call once at start-up, before templates are read; registering
// again is harmless. A window class of a later folder states UIWindow as its base (TV_CLASS), so it
// takes UIWindow's template fields unless it declares (and Extends) its own. It also installs the data
// centre's window hooks (DataCenterWindowHooks.h).
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
