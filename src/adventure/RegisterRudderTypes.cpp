/*
 * Enters the rudder, its window and the sea view in the given registry; RegisterTypes registers
 * the same three classes by itself.
 */
#include "adventure/RegisterRudderTypes.h"

#include "adventure/RudderController.h"
#include "adventure/SailMoveCommpnent.h"
#include "adventure/UIRudderWindow.h"
#include "framework/Register.h"

namespace tv::adventure {

void RegisterRudderTypes(engine::TypeRegistry& registry) {
  Register<RudderController>(registry);
  Register<UIRudderWindow>(registry);
  Register<SailMoveCommpnent>(registry);
}

}  // namespace tv::adventure
