#pragma once
// The deployment's settings: the game server's message endpoints, the sign-in client id, the keys of the
// string cipher and the RSA toolbox, the tester access code, and the analytics and install-attribution
// services' ids. None is compiled in and none is ever written
// to the log.
//
// Read from the asset "deployment.json" (an object of texts named like the members below), then the
// environment: a variable TESSILY_<NAME> replaces NAME, also with an empty value. The shipped file holds
// development values (the endpoint of the local game server) that the development server reads too.
// One per runtime (runtime.Service<DeploymentSettings>()); making it also fills the runtime's
// RsaKeySettings. Main loop only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace tv {

class DeploymentSettings {
 public:
  static constexpr std::string_view kAssetKey = "deployment.json";
  static constexpr std::string_view kEnvironmentPrefix = "TESSILY_";
  // The value of an environment variable, or none when it is not set.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;

  DeploymentSettings() = default;
  // From the runtime's asset store and the process environment.
  explicit DeploymentSettings(engine::Runtime& runtime);

  // A missing text, one that is no JSON object and a member that is no text are logged (without any
  // value) and leave the settings concerned empty; the environment applies in every case.
  static DeploymentSettings Read(std::optional<std::string_view> json, const Environment& environment);
  static std::optional<std::string> ProcessEnvironment(const std::string& name);

  // Message endpoints of the live and of the test server, ending in "/data/handleMsg.do?".
  std::string LOBBYURL_USA;
  std::string LOBBYURL_CHINA;
  // The sign-in OAuth client id.
  std::string ANDROID_CLIENT_ID;
  // The string cipher's 16-character key and initialisation vector.
  std::string PRIVATE_KEY;
  std::string IV;
  // The RSA toolbox's key texts; they ship empty (no server pairs with them).
  std::string RSA_PUB_KEY;
  std::string RSA_PRI_KEY;
  // The legal pages the account screen opens in the system browser.
  std::string END_USER_AGREEMENT_URL;
  std::string PRIVACY_POLICY_URL;
  // The 32-character tester access code: a user-information answer whose tester key equals it marks the
  // player as tester.
  std::string KEY_TESTER;
  // The analytics service's application id (32 hexadecimal digits) and its receiver endpoint.
  std::string ANALYTICS_APP_ID;
  std::string ANALYTICS_SERVER_URL;
  // The install-attribution service's developer key and the application id it knows the game by.
  std::string ATTRIBUTION_DEV_KEY;
  std::string ATTRIBUTION_APP_ID;
};

}  // namespace tv
