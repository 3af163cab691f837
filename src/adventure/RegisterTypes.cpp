#include "adventure/RegisterTypes.h"

#include "adventure/RegisterAdventureTypes.h"

namespace tv::adventure {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterAdventureTypes(registry);
}

}  // namespace tv::adventure
