#include "data/Config.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace tv {

Config::Config() {
  // The order of the table list; the other tables take their places around this one.
  slots_ = TableSlots(wordParamDic);
}

void Config::LoadSlots(std::span<const ConfigSlot> slots, bool resources, engine::Runtime& runtime) {
  for (const ConfigSlot& slot : slots)
    if (slot.dataPath.bResources == resources)
      slot.container->Load(slot.dataPath.filePath, resources, runtime);
  for (const ConfigSlot& slot : slots)
    if (slot.dataPath.bResources == resources) slot.container->LinkInfo();
}

void Config::Load(std::function<void()> callback) {
  LoadSlots(slots_, false, GetRuntime());
  if (callback) callback();
}

void Config::LoadResourcesConfig(std::function<void()> callback) {
  LoadSlots(slots_, true, GetRuntime());
  if (callback) callback();
}

}  // namespace tv
