/*
 * Adds the collection module together with its window, panel and list widgets to the registry
 * passed in. RoleCollectManager is the one entry fetched as a framework module, for example by the
 * badge check RedDotCrewCollect.
 */
#include "crew/RegisterRoleCollectTypes.h"

#include "crew/RoleCollectManager.h"
#include "crew/UIFolderRoleItem.h"
#include "crew/UIRoleCollecFoldPanel.h"
#include "crew/UIRoleCollectItem.h"
#include "crew/UIRoleCollectReward.h"
#include "crew/UIRoleCollectSubItem.h"
#include "crew/UIRoleCollectWindow.h"
#include "framework/Register.h"

namespace tv::crew {

void RegisterRoleCollectTypes(engine::TypeRegistry& registry) {
  Register<RoleCollectManager>(registry);
  Register<UIRoleCollectWindow>(registry);
  Register<UIRoleCollecFoldPanel>(registry);
  Register<UIRoleCollectItem>(registry);
  Register<UIRoleCollectSubItem>(registry);
  Register<UIFolderRoleItem>(registry);
  Register<UIRoleCollectReward>(registry);
}

}  // namespace tv::crew
