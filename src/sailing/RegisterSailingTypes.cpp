/*
 * Enters the sailing module, its windows and their list items in the given registry, each under
 * its own class name. The item classes have no include of their own here and come in through the
 * headers above, so a new window or item needs a line below as well.
 */
#include "sailing/RegisterSailingTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/Register.h"
#include "sailing/SailingManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UIQuickTreasureHuntWindow.h"
#include "sailing/UISailingLogWindow.h"
#include "sailing/UISailingRewardWindow.h"
#include "sailing/UISailingSetWindow.h"
#include "sailing/UISailingWindow.h"

namespace tv::sailing {

void RegisterSailingTypes(engine::TypeRegistry& registry) {
  Register<SailingManager>(registry);
  Register<UISailingWindow>(registry);
  Register<UIBoxFlyRewardItem>(registry);
  Register<UISailingSetWindow>(registry);
  Register<UISailingSetBoxItem>(registry);
  Register<UISailingLogWindow>(registry);
  Register<UISailingDateItem>(registry);
  Register<UISailingLogItem>(registry);
  Register<UIOfflineRewardWindow>(registry);
  Register<UIQuickTreasureHuntWindow>(registry);
  Register<UISailingRewardWindow>(registry);
}

}  // namespace tv::sailing
