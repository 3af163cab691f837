#pragma once
// The fixed build settings, and the deployment values (DeploymentSettings) under the names the game
// reads them by. The deployment values are never compiled in and never logged.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace tv {

class DataGameParam {
 public:
  DataGameParam() = delete;

  // The reference screen size of the layouts.
  static constexpr int32_t DESIGN_SCREEN_WIDTH = 1080;
  static constexpr int32_t DESIGN_SCREEN_HEIGHT = 2160;
  // Shown to the player, sent with the login request and reported to analytics.
  static constexpr std::string_view BUNDLE_VERSION_NUMBER = "V1.0.4.0";
  static constexpr int32_t PROJECT_TYPE = 2;
  // Seconds between heartbeat messages.
  static constexpr int32_t GAME_HEART_BEAT_GAP = 30;

  // The live and the test server's message endpoints.
  static const std::string& LOBBYURL_USA(engine::Runtime& runtime = engine::Runtime::Current());
  static const std::string& LOBBYURL_CHINA(engine::Runtime& runtime = engine::Runtime::Current());
  static const std::string& ANDROID_CLIENT_ID(engine::Runtime& runtime = engine::Runtime::Current());
  // The string cipher's key and initialisation vector.
  static const std::string& PRIVATE_KEY(engine::Runtime& runtime = engine::Runtime::Current());
  static const std::string& IV(engine::Runtime& runtime = engine::Runtime::Current());
  static const std::string& KEY_TESTER(engine::Runtime& runtime = engine::Runtime::Current());

  // The endpoint in use; set to the live endpoint on first use when still empty.
  static const std::string& GetLobbyUrl(engine::Runtime& runtime = engine::Runtime::Current());
  static const std::string& GetGoogleClientId(engine::Runtime& runtime = engine::Runtime::Current());

  static inline std::string s_sLobbyUrl;
  // Set while the game is quitting, by the boot object's quit notification; results that arrive then
  // are dropped.
  static inline bool bQuit = false;
};

}  // namespace tv
