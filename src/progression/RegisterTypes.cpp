#include "progression/RegisterTypes.h"

#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"

namespace tv::progression {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterGiftTypes(registry);
  RegisterProgressionTypes(registry);
}

}  // namespace tv::progression
