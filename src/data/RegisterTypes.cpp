#include "data/RegisterTypes.h"

#include "data/Config.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/GameSaveManager.h"
#include "data/MulLanguageText.h"
#include "data/MulLoader.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/Util.h"

namespace tv::data {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<Config, engine::Behaviour, engine::Component>(registry);
  RegisterClass<DataCenter, engine::Behaviour, engine::Component>(registry);
  RegisterClass<MulLoader, engine::Behaviour, engine::Component>(registry);
  RegisterClass<MulLanguageText, engine::Behaviour, engine::Component>(registry);
  RegisterClass<GameSaveManager, FrameworkModule>(registry);

  engine::ComponentKinds::Global().DeclareFields<MulLanguageText>(MulLanguageText::Fields());

  Util::rewardWordOf = [](int32_t id) -> std::optional<Util::RewardWord> {
    const ConfigTables* tables = ConfigTables::Current();
    if (!tables) return std::nullopt;
    if (const auto prop = tables->propList.GetProp(id))
      return Util::RewardWord{prop->propName, prop->quality};
    if (const auto role = tables->roleList.GetRoleById(id))
      return Util::RewardWord{role->roleName, role->quality};
    return std::nullopt;
  };
}

}  // namespace tv::data
