#include "progression/RegisterGiftTypes.h"

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/GiftManager.h"

namespace tv::progression {

void RegisterGiftTypes(engine::TypeRegistry& registry) {
  RegisterClass<GiftManager, FrameworkModule>(registry);
}

}  // namespace tv::progression
