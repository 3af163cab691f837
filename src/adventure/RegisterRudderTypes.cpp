#include "adventure/RegisterRudderTypes.h"

#include "adventure/RudderController.h"
#include "adventure/SailMoveCommpnent.h"
#include "adventure/UIRudderWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::adventure {

void RegisterRudderTypes(engine::TypeRegistry& registry) {
  RegisterClass<RudderController, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIRudderWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<SailMoveCommpnent, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<RudderController>(RudderController::Fields());
  kinds.DeclareFields<UIRudderWindow>(UIRudderWindow::Fields());
  kinds.DeclareFields<SailMoveCommpnent>(SailMoveCommpnent::Fields());
}

}  // namespace tv::adventure
