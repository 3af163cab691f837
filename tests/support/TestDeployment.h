#pragma once
// The deployment settings the server-link and start-up tests run with: a known cipher pair and tester
// code, and the lobby endpoint the test names.
#include <memory>
#include <string>

#include "data/DeploymentSettings.h"

namespace testing_support {

inline constexpr const char* kTestKey = "0123456789abcdef";
inline constexpr const char* kTestIv = "fedcba9876543210";
inline constexpr const char* kTestTesterCode = "TesterAccessCode0123456789abcdef";

inline std::shared_ptr<tv::DeploymentSettings> TestDeployment(std::string lobbyUrl) {
  auto settings = std::make_shared<tv::DeploymentSettings>();
  settings->PRIVATE_KEY = kTestKey;
  settings->IV = kTestIv;
  settings->KEY_TESTER = kTestTesterCode;
  settings->LOBBYURL_USA = std::move(lobbyUrl);
  settings->ANDROID_CLIENT_ID = "client-id-7";
  return settings;
}

}  // namespace testing_support
