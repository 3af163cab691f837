/*
 * Loads the stable id on the first Details call, unless SetDetails has filled the details before,
 * and records addresses unchanged, escaping only the logged copy.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/StableId.h"

namespace engine {

const DeviceDetails& Device::Details() {
  if (!details_) {
    details_.emplace();
    details_->deviceId = LoadOrCreateStableId(UserDataFolder(), "device_id");
  }
  return *details_;
}

void Device::OpenUrl(std::string url) {
  Log::Info("Open URL: " + PrintableText(url));
  openedUrls_.push_back(std::move(url));
}

}  // namespace engine
