/*
 * Registers the port's classes, then lists the port and trading save records with the data centre.
 */
#include "port/RegisterTypes.h"

#include "data/DataCenter.h"
#include "port/PortSave.h"
#include "port/RegisterPortTypes.h"
#include "port/TradingSave.h"

namespace tv::port {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterPortTypes(registry);
  DataCenter::ListRecord(PortSave::self);
  DataCenter::ListRecord(TradingSave::self);
}

}  // namespace tv::port
