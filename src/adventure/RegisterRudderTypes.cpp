#include "adventure/RegisterRudderTypes.h"

#include "adventure/RudderController.h"
#include "adventure/SailMoveCommpnent.h"
#include "adventure/UIRudderWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::adventure {

void RegisterRudderTypes(engine::TypeRegistry& registry) {
  RegisterClass<SailMoveCommpnent, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<RudderController>(RudderController::TemplateFields());
  kinds.DeclareFields<UIRudderWindow>(UIRudderWindow::TemplateFields());
  kinds.DeclareFields<SailMoveCommpnent>(SailMoveCommpnent::TemplateFields());
}

}  // namespace tv::adventure
