#pragma once
// Stand-in of the device services: the information the plug-in reports, vibration and opening addresses.
// A per-runtime service (runtime.Service<Device>()). Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct DeviceDetails {
  std::string systemVersion;
  std::string model;
  std::string brand;
  std::string deviceId;
  std::string networkOperator;
  std::string networkType;
  std::string countryCode;
  std::string languageCode;
  std::string advertisingId;
  std::string versionName;
  int32_t versionCode = 0;
  bool operator==(const DeviceDetails&) const = default;
};

class Device {
 public:
  // Until set, every text is empty and versionCode 0, except deviceId: an id stable per user data folder
  // (file "device_id"), read on the first call.
  const DeviceDetails& Details();
  // Replaces everything for this run, deviceId included (empty stands for a device that reports none).
  void SetDetails(DeviceDetails details) { details_ = std::move(details); }

  void Vibrate() { ++vibrations_; }
  int32_t VibrationCount() const { return vibrations_; }

  // Recorded and logged, never opened: addresses may come from the server, and nothing here may reach
  // a shell.
  void OpenUrl(std::string url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  std::optional<DeviceDetails> details_;
  int32_t vibrations_ = 0;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
