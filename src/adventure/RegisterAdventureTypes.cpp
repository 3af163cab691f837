#include "adventure/RegisterAdventureTypes.h"

#include "adventure/TrialsManager.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv::adventure {

void RegisterAdventureTypes(engine::TypeRegistry& registry) {
  RegisterClass<TrialsManager, FrameworkModule>(registry);
}

}  // namespace tv::adventure
