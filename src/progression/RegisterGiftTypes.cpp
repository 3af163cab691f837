#include "progression/RegisterGiftTypes.h"

#include "framework/Register.h"
#include "progression/GiftManager.h"

namespace tv::progression {

void RegisterGiftTypes(engine::TypeRegistry& registry) {
  Register<GiftManager>(registry);
}

}  // namespace tv::progression
