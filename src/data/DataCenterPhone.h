#pragma once
// The device record: filled by the platform services when the device information arrives, read when
// requests and analytics events are built. Owned by the data centre, kept across account changes, never
// saved.
#include <cstdint>
#include <string>

namespace tv {

struct DataCenterPhone {
  std::string versionName;
  int32_t versionCode = 0;
  std::string systemVersion;
  std::string model;
  std::string brand;
  // The first device id ever seen (kept in the preference store by the platform services).
  std::string uuid;
  std::string isp;
  std::string netType;
  std::string countryCode;
  std::string languageCode;
  std::string gaid;
  // Stays "" on this platform.
  std::string idfv;
  // "ANDROID" once filled.
  std::string platform;
};

}  // namespace tv
