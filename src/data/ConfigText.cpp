/*
 * Chooses between two loaders for a text asset, the built-in assets or the general resource path,
 * and hands back the chosen loader's result as it is.
 */
#include "data/ConfigText.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Runtime.h"
#include "framework/ResLoader.h"

namespace tv {

std::shared_ptr<engine::TextAsset> LoadConfigText(engine::Runtime& runtime, std::string_view key,
                                                  bool isResources) {
  if (isResources) return runtime.Service<engine::AssetStore>().LoadBuiltin<engine::TextAsset>(key);
  return ResLoader::LoadText(std::string(key));
}

}  // namespace tv
