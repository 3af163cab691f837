#include "ui/RegisterRedDotTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "ui/IRedDotManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotManager.h"

namespace tv::ui {

void RegisterRedDotTypes(engine::TypeRegistry& registry) {
  RegisterClass<RedDotManager, FrameworkModule, IRedDotManager>(registry);
  RegisterClass<RedDotComponent, engine::Behaviour, engine::Component>(registry);
}

}  // namespace tv::ui
