#include "crew/RegisterRoleCollectTypes.h"

#include "crew/RoleCollectManager.h"
#include "crew/UIRoleCollectWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv::crew {

void RegisterRoleCollectTypes(engine::TypeRegistry& registry) {
  RegisterClass<RoleCollectManager, FrameworkModule>(registry);
  RegisterClass<UIRoleCollectWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIRoleCollecFoldPanel, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIRoleCollectWindow>(UIRoleCollectWindow::TemplateFields());
}

}  // namespace tv::crew
