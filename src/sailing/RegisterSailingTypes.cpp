#include "sailing/RegisterSailingTypes.h"

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "sailing/SailingManager.h"

namespace tv::sailing {

void RegisterSailingTypes(engine::TypeRegistry& registry) {
  RegisterClass<SailingManager, FrameworkModule>(registry);
}

}  // namespace tv::sailing
