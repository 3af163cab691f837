/*
 * Enters the six shared crew and player widgets into the registry it is given; RegisterTypes runs
 * it after the red-dot group and before the reward widgets.
 */
#include "ui/RegisterCrewWidgetTypes.h"

#include "framework/Register.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoomTag.h"
#include "ui/UITouch.h"

namespace tv::ui {

void RegisterCrewWidgetTypes(engine::TypeRegistry& registry) {
  Register<UIRoleAnim>(registry);
  Register<UIRoleStar>(registry);
  Register<UIRoleTag>(registry);
  Register<UIRoomTag>(registry);
  Register<UIHeadPanel>(registry);
  Register<UITouch>(registry);
}

}  // namespace tv::ui
