#include "crew/RegisterRoleCollectTypes.h"

#include "crew/CrewTypeRegistration.h"
#include "crew/RoleCollectManager.h"
#include "crew/UIFolderRoleItem.h"
#include "crew/UIRoleCollecFoldPanel.h"
#include "crew/UIRoleCollectItem.h"
#include "crew/UIRoleCollectReward.h"
#include "crew/UIRoleCollectSubItem.h"
#include "crew/UIRoleCollectWindow.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv::crew {
void RegisterRoleCollectTypes(engine::TypeRegistry& registry) {
  RegisterClass<RoleCollectManager, FrameworkModule>(registry);
  RegisterScreen<UIRoleCollectWindow>(registry);
  RegisterWidget<UIRoleCollecFoldPanel>(registry);
  RegisterWidget<UIRoleCollectItem>(registry);
  RegisterWidget<UIRoleCollectSubItem>(registry);
  RegisterWidget<UIFolderRoleItem>(registry);
  RegisterWidget<UIRoleCollectReward>(registry);
}

}  // namespace tv::crew
