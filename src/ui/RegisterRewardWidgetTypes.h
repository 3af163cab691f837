#pragma once
// The item, reward and currency widgets (UIPropIcon, UIRewardIcon, UIRewardItem, UIRewardItem_Detail,
// UIRewardItem_Simple, UICurrencyLabel, UITopCurrency), the reward popups and their tiles
// (UIEarnRewardsWindow, UIEarnRewardsItem, UIFlyRewardsWindow, UIFlyRewardsItem) and the crew detail
// window the detailed tile opens (UIRoleDetailWindow) by class name, with their template fields. Call
// once at start-up after tv::ui::RegisterTypes (the windows take over UIWindow's fields); the detailed
// tile's template also needs ButtonAnim registered. Registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterRewardWidgetTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
