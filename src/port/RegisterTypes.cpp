#include "port/RegisterTypes.h"

#include "port/RegisterPortTypes.h"

namespace tv::port {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterPortTypes(registry);
}

}  // namespace tv::port
