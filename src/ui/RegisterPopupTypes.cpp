/*
 * Registers the confirm dialog, the toast window and the toast's item; RegisterTypes calls it once
 * UIWindow itself is registered.
 */
#include "ui/RegisterPopupTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/Register.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"

namespace tv::ui {

void RegisterPopupTypes(engine::TypeRegistry& registry) {
  Register<UIAlertWindow>(registry);
  Register<UILitAlertWindow>(registry);
  Register<UILitAlertItem>(registry);
}

}  // namespace tv::ui
