/*
 * Registers the item popup window, its access row and the raycast marker in the passed registry;
 * RegisterTypes runs this group last.
 */
#include "ui/RegisterItemDetailsTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/Register.h"
#include "ui/UIIgnoreRaycastAll.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv::ui {

void RegisterItemDetailsTypes(engine::TypeRegistry& registry) {
  Register<UIItemDetailsWindow>(registry);
  Register<UIItemDetailsAccessItem>(registry);
  Register<UIIgnoreRaycastAll>(registry);
}

}  // namespace tv::ui
