/*
 * Forwards one call to the five folder registrations, UI first and platform last, with no
 * once-only guard here: a repeated call runs all five again.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/media/RegisterMediaTypes.h"
#include "engine/platform/RegisterPlatformTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUiTypes();
  RegisterAnimTypes();
  RegisterRenderTypes();
  RegisterMediaTypes();
  RegisterPlatformTypes();
}

}  // namespace engine
