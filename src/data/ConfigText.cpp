#include "data/ConfigText.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"

namespace tv {

std::shared_ptr<engine::TextAsset> LoadConfigText(engine::Runtime& runtime, std::string_view key,
                                                  bool isResources) {
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  if (isResources) return store.LoadBuiltin<engine::TextAsset>(key);
  std::string reason;
  std::shared_ptr<engine::TextAsset> text = store.TryLoad<engine::TextAsset>(key, reason);
  if (!text) Log::Warning("警告：资源加载失败：" + std::string(key));
  return text;
}

}  // namespace tv
