#pragma once
// The text of a table or localisation file by asset key ("Config/x.txt" is <asset root>/Config/x.txt).
// Read through the asset facade (ResLoader::LoadText): a key that cannot be read gives null and warns
// "警告：资源加载失败：" + key on every call, without a new attempt.
// Built-in resources come from the asset store's built-in folder. Main loop only.
#include <memory>
#include <string_view>

#include "engine/assets/TextAsset.h"

namespace engine {
class Runtime;
}

namespace tv {

std::shared_ptr<engine::TextAsset> LoadConfigText(engine::Runtime& runtime, std::string_view key,
                                                  bool isResources);

}  // namespace tv
