#pragma once
// Readers of the "template" and "scene" descriptor kinds (engine/assets only).
#include <rapidjson/fwd.h>

#include <memory>

namespace engine {
class Asset;
class AssetReadContext;
}  // namespace engine

namespace engine::detail {

std::shared_ptr<Asset> ReadTemplateDescriptor(const rapidjson::Value& descriptor, AssetReadContext& context);
std::shared_ptr<Asset> ReadSceneDescriptor(const rapidjson::Value& descriptor, AssetReadContext& context);

}  // namespace engine::detail
