/*
 * Registers the data classes with the type registry, then fills the Util::rewardWordOf hook,
 * through which Util gets a reward's name and quality from the config tables.
 */
#include "data/RegisterTypes.h"

#include "data/Config.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/GameSaveManager.h"
#include "data/MulLanguageText.h"
#include "data/MulLoader.h"
#include "framework/Register.h"
#include "framework/Util.h"

namespace tv::data {

void RegisterTypes(engine::TypeRegistry& registry) {
  Register<Config>(registry);
  Register<DataCenter>(registry);
  Register<MulLoader>(registry);
  Register<MulLanguageText>(registry);
  Register<GameSaveManager>(registry);

  Util::rewardWordOf = [](int32_t id) -> std::optional<Util::RewardWord> {
    // Fetched on each call, so the hook can be installed before the tables exist; until then it
    // answers none.
    const ConfigTables* tables = ConfigTables::Current();
    if (!tables) return std::nullopt;
    // Items are tried first, so an id found in both lists gives the item.
    if (const auto prop = tables->propList.GetProp(id))
      return Util::RewardWord{prop->propName, prop->quality};
    if (const auto role = tables->roleList.GetRoleById(id))
      return Util::RewardWord{role->roleName, role->quality};
    return std::nullopt;
  };
}

}  // namespace tv::data
