#include "crew/RegisterTypes.h"

#include "crew/RegisterRoleCollectTypes.h"

namespace tv::crew {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleCollectTypes(registry);
}

}  // namespace tv::crew
