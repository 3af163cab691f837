#include "engine/RegisterEngineTypes.h"

#include "engine/platform/RegisterPlatformTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterPlatformTypes();
}

}  // namespace engine
