#include "progression/RegisterProgressionTypes.h"

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/MainStageManager.h"

namespace tv::progression {

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
  RegisterClass<MainStageManager, FrameworkModule>(registry);
}

}  // namespace tv::progression
