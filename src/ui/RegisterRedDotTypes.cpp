/*
 * Puts the red-dot manager and its component into the given registry, the manager first.
 */
#include "ui/RegisterRedDotTypes.h"

#include "framework/Register.h"
#include "ui/IRedDotManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotManager.h"

namespace tv::ui {

void RegisterRedDotTypes(engine::TypeRegistry& registry) {
  Register<RedDotManager>(registry);
  Register<RedDotComponent>(registry);
}

}  // namespace tv::ui
