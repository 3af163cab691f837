/*
 * Numbers assets from one atomic counter, so constructing them on several threads still gives
 * distinct ids.
 */
#include "engine/assets/Asset.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> nextAssetId{1};
}

Asset::Asset() : instanceId_(nextAssetId.fetch_add(1)) {}

Asset::Asset(std::string name) : name_(std::move(name)), instanceId_(nextAssetId.fetch_add(1)) {}

}  // namespace engine
