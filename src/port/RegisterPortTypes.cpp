#include "port/RegisterPortTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/TradingManager.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry) {
  RegisterClass<PortManager, FrameworkModule>(registry);
  RegisterClass<TradingManager, FrameworkModule>(registry);
  RegisterClass<PortMap, engine::Behaviour, engine::Component>(registry);
}

}  // namespace tv::port
