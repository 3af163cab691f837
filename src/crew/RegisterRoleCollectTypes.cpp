#include "crew/RegisterRoleCollectTypes.h"

#include "crew/RoleCollectManager.h"
#include "crew/UIFolderRoleItem.h"
#include "crew/UIRoleCollecFoldPanel.h"
#include "crew/UIRoleCollectItem.h"
#include "crew/UIRoleCollectReward.h"
#include "crew/UIRoleCollectSubItem.h"
#include "crew/UIRoleCollectWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv::crew {
namespace {

template <class T>
void RegisterWidget(engine::TypeRegistry& registry) {
  RegisterClass<T, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::TemplateFields());
}

}  // namespace

void RegisterRoleCollectTypes(engine::TypeRegistry& registry) {
  RegisterClass<RoleCollectManager, FrameworkModule>(registry);
  RegisterClass<UIRoleCollectWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIRoleCollectWindow>(UIRoleCollectWindow::TemplateFields());
  RegisterWidget<UIRoleCollecFoldPanel>(registry);
  RegisterWidget<UIRoleCollectItem>(registry);
  RegisterWidget<UIRoleCollectSubItem>(registry);
  RegisterWidget<UIFolderRoleItem>(registry);
  RegisterWidget<UIRoleCollectReward>(registry);
}

}  // namespace tv::crew
