#include "crew/RegisterNewRoleRevealTypes.h"

#include "crew/UIOldNewRoleWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry) {
  RegisterClass<UIOldNewRoleWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIOldNewRoleWindow>(UIOldNewRoleWindow::TemplateFields());
}

}  // namespace tv::crew
