#pragma once
// The device information the plug-in reports (the common manager's "OnGetDeviceFinished" text).
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

struct DeviceInfo {
  std::string systemVersion;
  std::string model;
  std::string brand;
  std::string uuid;  // device identifier
  std::string isp;   // network operator
  std::string netType;
  std::string countryCode;
  std::string languageCode;
  std::string gaid;  // advertising id
  std::string versionName;
  int32_t versionCode = 0;

  // systemVersion|model|brand|uuid|isp|netType|countryCode|languageCode|gaid|versionName|versionCode.
  // Launch waits on this answer, so a short text still gives a record: the fields there are, the rest ""
  // and 0, with one warning; a versionCode that is no number is 0, with a warning. Further fields are
  // ignored.
  static DeviceInfo FromCallbackText(std::string_view text);

  // "systemVersion:… model:… … versionCode:…", the fields in text order, one space between.
  std::string ToString() const;

  bool operator==(const DeviceInfo&) const = default;
};

}  // namespace tv
