#include "crew/RegisterNewRoleRevealTypes.h"

#include "crew/CrewTypeRegistration.h"
#include "crew/UINewRoleWindow.h"
#include "crew/UIOldNewRoleWindow.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry) {
  RegisterScreen<UIOldNewRoleWindow>(registry);
  RegisterScreen<UINewRoleWindow>(registry);
}

}  // namespace tv::crew
