#include "adventure/RegisterTypes.h"

#include "adventure/AdventureMapSave.h"
#include "adventure/AdventureSave.h"
#include "adventure/RegisterAdventureScreenTypes.h"
#include "adventure/RegisterAdventureTypes.h"
#include "adventure/RegisterRudderTypes.h"
#include "adventure/RegisterSeaWindowTypes.h"
#include "data/DataCenter.h"

namespace tv::adventure {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterAdventureTypes(registry);
  RegisterSeaWindowTypes(registry);
  RegisterAdventureScreenTypes(registry);
  RegisterRudderTypes(registry);
  DataCenter::ListRecord(AdventureSave::self);
  DataCenter::ListRecord(AdventureMapSave::self);
}

}  // namespace tv::adventure
