#include "adventure/RegisterTypes.h"

#include "adventure/RegisterAdventureScreenTypes.h"
#include "adventure/RegisterAdventureTypes.h"
#include "adventure/RegisterRudderTypes.h"
#include "adventure/RegisterSeaWindowTypes.h"

namespace tv::adventure {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterAdventureTypes(registry);
  RegisterSeaWindowTypes(registry);
  RegisterAdventureScreenTypes(registry);
  RegisterRudderTypes(registry);
}

}  // namespace tv::adventure
