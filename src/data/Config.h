#pragma once
// The scene-level owner of every configuration table. Each container is a public field, created empty
// with Config and filled once by Load; every other subsystem reaches a table only through
// Config::instance. The slot list keeps the tables' fixed order: Load reads every table before it
// links any, so a row's LinkInfo may read any other table. Main loop only.
#include <functional>
#include <span>
#include <vector>

#include "data/ConfigTables.h"
#include "data/ConfigWorldParamDic.h"
#include "data/IConfigList.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

struct ConfigSlot {
  IConfigList* container = nullptr;
  DataPathAttribute dataPath;
};

class Config : public SingletonGameObject<Config>, public ConfigTables {
 public:
  TV_CLASS(Config, engine::Behaviour);

  Config();
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  // Loads every table read through the asset loader (bResources false) in slot order, links them in
  // the same order, then calls the callback when given. A missing text leaves its table empty.
  void Load(std::function<void()> callback = {});
  // The same for the tables of the built-in resources; this build has none, so only the callback runs.
  void LoadResourcesConfig(std::function<void()> callback = {});

  const std::vector<ConfigSlot>& Slots() const { return slots_; }
  // Loads each slot whose bResources equals `resources`, in order, then links the same slots in order.
  static void LoadSlots(std::span<const ConfigSlot> slots, bool resources, engine::Runtime& runtime);

  // Slot 28 of the table order.
  ConfigWorldParamDic wordParamDic;

 private:
  std::vector<ConfigSlot> slots_;
};

}  // namespace tv
