#include "data/RegisterTypes.h"

#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/GameSaveManager.h"
#include "data/MulLanguageText.h"
#include "data/MulLoader.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv::data {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<Config, engine::Behaviour, engine::Component>(registry);
  RegisterClass<DataCenter, engine::Behaviour, engine::Component>(registry);
  RegisterClass<MulLoader, engine::Behaviour, engine::Component>(registry);
  RegisterClass<MulLanguageText, engine::Behaviour, engine::Component>(registry);
  RegisterClass<GameSaveManager, FrameworkModule>(registry);

  engine::ComponentKinds::Global().DeclareFields<MulLanguageText>(MulLanguageText::TemplateFields());
}

}  // namespace tv::data
