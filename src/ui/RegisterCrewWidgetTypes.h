#pragma once
// The crew, player and function widgets by class name (UIRoleAnim, UIRoleSkillIcon, UIRoleStar,
// UIRoleTag, UIRoomTag, UIRoleTagPanel, UIRoomTagPanel, UIPowerPanel, UIHeadPanel, UIFunction,
// UITopBanner, UITouch) with their template fields, the windows they open (UITeamEffectWindow,
// UIUserDetailWindow) and the feature-unlock module they ask (FunctionManager). Call once at start-up
// after tv::ui::RegisterTypes; registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterCrewWidgetTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
