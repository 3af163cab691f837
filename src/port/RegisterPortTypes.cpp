#include "port/RegisterPortTypes.h"

#include "framework/Register.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry) {
  Register<PortManager>(registry);
  Register<TradingManager>(registry);
}

}  // namespace tv::port
