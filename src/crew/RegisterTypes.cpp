#include "crew/RegisterTypes.h"

#include "crew/RegisterCrewScreenTypes.h"
#include "crew/RegisterNewRoleRevealTypes.h"
#include "crew/RegisterRoleCollectTypes.h"

namespace tv::crew {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleCollectTypes(registry);
  RegisterNewRoleRevealTypes(registry);
  RegisterCrewScreenTypes(registry);
}

}  // namespace tv::crew
