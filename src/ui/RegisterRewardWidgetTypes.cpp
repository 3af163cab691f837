/*
 * Registers the icons, reward tiles and currency label first, then the tiles of the two reward
 * popups, and the popup windows last. RegisterTypes calls it after UIWindow and the button group,
 * so the base class and ButtonAnim are already known by then.
 */
#include "ui/RegisterRewardWidgetTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/Register.h"
#include "ui/UICurrencyLabel.h"
#include "ui/UIEarnRewardsItem.h"
#include "ui/UIEarnRewardsWindow.h"
#include "ui/UIFlyRewardsItem.h"
#include "ui/UIFlyRewardsWindow.h"
#include "ui/UIPropIcon.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIRewardItem.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIRewardItem_Simple.h"

namespace tv::ui {

void RegisterRewardWidgetTypes(engine::TypeRegistry& registry) {
  Register<UIPropIcon>(registry);
  Register<UIRewardIcon>(registry);
  Register<UIRewardItem>(registry);
  Register<UIRewardItem_Detail>(registry);
  Register<UIRewardItem_Simple>(registry);
  Register<UICurrencyLabel>(registry);
  Register<UIEarnRewardsItem>(registry);
  Register<UIFlyRewardsItem>(registry);
  Register<UIEarnRewardsWindow>(registry);
  Register<UIFlyRewardsWindow>(registry);
}

}  // namespace tv::ui
