#include "ship/RegisterTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "ship/BoatManager.h"
#include "ship/FormationManager.h"
#include "ship/UIBoatChatWindow.h"
#include "ui/UIWindow.h"

namespace tv::ship {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<FormationManager, FrameworkModule>(registry);
  RegisterClass<BoatManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIBoatChatWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
}

}  // namespace tv::ship
