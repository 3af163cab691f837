#include "port/RegisterPortTypes.h"

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry) {
  RegisterClass<PortManager, FrameworkModule>(registry);
  RegisterClass<TradingManager, FrameworkModule>(registry);
}

}  // namespace tv::port
