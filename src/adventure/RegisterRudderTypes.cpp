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
  kinds.DeclareFields<RudderController>(RudderController::TemplateFields());
  kinds.DeclareFields<UIRudderWindow>(UIRudderWindow::TemplateFields());
  kinds.DeclareFields<SailMoveCommpnent>(SailMoveCommpnent::TemplateFields());
}

}  // namespace tv::adventure
