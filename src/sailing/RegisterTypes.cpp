#include "sailing/RegisterTypes.h"

#include "sailing/RegisterSailingTypes.h"

namespace tv::sailing {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterSailingTypes(registry);
}

}  // namespace tv::sailing
