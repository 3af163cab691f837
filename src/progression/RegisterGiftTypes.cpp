/*
 * Enters the gift module and the window, panel and item classes of the shop, gift offers and
 * battle pass into the given registry, one Register call per class. ShopManager and
 * BattlePassManager are entered by RegisterProgressionTypes instead, and RegisterTypes calls both
 * functions with the same registry.
 */
#include "progression/RegisterGiftTypes.h"

#include "framework/Register.h"
#include "progression/GiftManager.h"
#include "progression/UICrewBoxWindow.h"
#include "progression/UIShopCewBoxPanel.h"
#include "progression/UIShopDoublePanel.h"
#include "progression/UIShopItem_CrewBox.h"
#include "progression/UIShopItem_Double.h"
#include "progression/UIShopItem_limit.h"
#include "progression/UIShopLimitPanel.h"
#include "progression/UIShopLimitWindow.h"
#include "progression/UIShopWindow.h"
#include "progression/UINewGiftWindow.h"
#include "progression/UILimitGiftWindow.h"
#include "progression/UITriggerEduGiftWindow.h"
#include "progression/UITriggerBoxGiftWindow.h"
#include "progression/UIBattlePassExtraItem.h"
#include "progression/UIBattlePassItem.h"
#include "progression/UIBattlePassReward.h"
#include "progression/UIBattlePassWindow.h"

namespace tv::progression {

void RegisterGiftTypes(engine::TypeRegistry& registry) {
  // A new class needs its include above and its own line in this list. Leaving the line out still
  // compiles, so the gap shows only when something asks for the class by name.
  Register<GiftManager>(registry);
  Register<UIShopWindow>(registry);
  Register<UIShopCewBoxPanel>(registry);
  Register<UIShopLimitPanel>(registry);
  Register<UIShopDoublePanel>(registry);
  Register<UIShopItem_CrewBox>(registry);
  Register<UIShopItem_Double>(registry);
  Register<UIShopItem_limit>(registry);
  Register<UIShopLimitWindow>(registry);
  Register<UICrewBoxWindow>(registry);
  Register<UINewGiftWindow>(registry);
  Register<UILimitGiftWindow>(registry);
  Register<UITriggerEduGiftWindow>(registry);
  Register<UITriggerBoxGiftWindow>(registry);
  Register<UIBattlePassWindow>(registry);
  Register<UIBattlePassItem>(registry);
  Register<UIBattlePassExtraItem>(registry);
  Register<UIBattlePassReward>(registry);
}

}  // namespace tv::progression
