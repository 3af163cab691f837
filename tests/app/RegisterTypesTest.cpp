// The game folders' registrations: every name they list creates its class, and the classes other data
// names (module lists, templates) are among them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "adventure/RegisterTypes.h"
#include "battle/RegisterTypes.h"
#include "crew/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "lobby/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "support/RegistryTestSupport.h"

namespace {

// Fills one registry from nine game folders, has a shared helper try to create the class behind
// each registered name, and then looks for a fixed list of names in the set the helper returns.
// The first step catches a name that does not create its class; the second catches a name that
// other data relies on but that is no longer registered.
TEST(GameRegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  // A local registry starts empty, so a name found later can only come from the calls below and
  // not from types another test registered in the same process.
  engine::TypeRegistry registry;
  // These calls keep the same relative order as in RegistryChainsTest. All of them have to come
  // before the helper runs, since it sees only what is registered by then.
  tv::crew::RegisterTypes(registry);
  tv::battle::RegisterTypes(registry);
  tv::sailing::RegisterTypes(registry);
  tv::adventure::RegisterTypes(registry);
  tv::port::RegisterTypes(registry);
  tv::progression::RegisterTypes(registry);
  tv::platform::RegisterTypes(registry);
  tv::ship::RegisterTypes(registry);
  tv::lobby::RegisterTypes(registry);
  const std::set<std::string> names = testing_support::ExpectEachNameCreatesItsClass(registry);
  // Matched as exact, case-sensitive text. Renaming a class's registered name means changing it
  // here and in the data that uses it.
  const std::vector<std::string> named{"RoleCollectManager",
                                       "UIRoleCollectWindow",
                                       "UIOldNewRoleWindow",
                                       "RoleLoaderManager",
                                       "RoleModel",
                                       "SailingManager",
                                       "TrialsManager",
                                       "PortManager",
                                       "GiftManager",
                                       "MainStageManager",
                                       "KRV_CommonAndroidClient",
                                       "KRV_FacebookAndroidLogin",
                                       "KRV_GoogleSignInClient",
                                       "KRV_PurchaseAndroidClient",
                                       "AndroidPictureChoose",
                                       "TaskManager",
                                       "MainTaskManager",
                                       "RegularTaskManager",
                                       "SevenTaskManager",
                                       "ShopManager",
                                       "BattlePassManager",
                                       "UIMainStageDetailsWindow",
                                       "UIMonthCardWindow",
                                       "DungeonManager",
                                       "AdventureManager",
                                       "GameCaseManager",
                                       "TradingManager",
                                       "FormationManager",
                                       "BoatManager",
                                       "UIUserLevelUpWindow",
                                       "UICreateRoleWindow",
                                       "UILobbyWindow",
                                       "UIJumpGuideWindow",
                                       "BattleActManager",
                                       "FighterController",
                                       "UIBattleLoadWindow",
                                       "UIBattleWindow",
                                       "UIBattleResultWindow",
                                       "UITextInfoItem",
                                       "UISkillInfoItem",
                                       "UIBuffIconItem",
                                       "StoryManager",
                                       "UIStoryWindow",
                                       "BeginnerManager"};
  // A set's count is 0 or 1, so this tests membership. With "PortManager" missing the count is 0,
  // the failure prints that name, and the loop goes on, so one run reports every missing name.
  for (const std::string& name : named) EXPECT_EQ(names.count(name), 1u) << name;
}

}  // namespace
