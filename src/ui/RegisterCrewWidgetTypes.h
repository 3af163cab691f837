#pragma once
// The crew and player widgets every screen shares (UIRoleAnim, UIRoleStar, UIRoleTag, UIRoomTag,
// UIHeadPanel, UITouch) by class name, with their template fields. Called by tv::ui::RegisterTypes;
// registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterCrewWidgetTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
