#include "battle/RegisterTypes.h"

#include "battle/RegisterRoleModelTypes.h"

namespace tv::battle {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleModelTypes(registry);
}

}  // namespace tv::battle
