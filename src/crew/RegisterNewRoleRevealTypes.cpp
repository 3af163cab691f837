/*
 * Adds the two new-crew reveal windows to the registry passed in and installs no hooks of its own.
 */
#include "crew/RegisterNewRoleRevealTypes.h"

#include "crew/UINewRoleWindow.h"
#include "crew/UIOldNewRoleWindow.h"
#include "framework/Register.h"

namespace tv::crew {

void RegisterNewRoleRevealTypes(engine::TypeRegistry& registry) {
  Register<UIOldNewRoleWindow>(registry);
  Register<UINewRoleWindow>(registry);
}

}  // namespace tv::crew
