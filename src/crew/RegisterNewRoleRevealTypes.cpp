#include "crew/RegisterNewRoleRevealTypes.h"

#include "crew/UINewRoleWindow.h"
#include "crew/UIOldNewRoleWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry) {
  RegisterClass<UIOldNewRoleWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIOldNewRoleWindow>(UIOldNewRoleWindow::TemplateFields());
  RegisterClass<UINewRoleWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UINewRoleWindow>(UINewRoleWindow::TemplateFields());
}

}  // namespace tv::crew
