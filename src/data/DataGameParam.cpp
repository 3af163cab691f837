/*
 * Passes each deployment value on by reference from the given runtime's DeploymentSettings. Only
 * the endpoint in use is held here, in a static string.
 */
#include "data/DataGameParam.h"

#include "data/DeploymentSettings.h"

namespace tv {

const std::string& DataGameParam::LOBBYURL_USA(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().LOBBYURL_USA;
}

const std::string& DataGameParam::LOBBYURL_CHINA(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().LOBBYURL_CHINA;
}

const std::string& DataGameParam::ANDROID_CLIENT_ID(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().ANDROID_CLIENT_ID;
}

const std::string& DataGameParam::PRIVATE_KEY(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().PRIVATE_KEY;
}

const std::string& DataGameParam::IV(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().IV;
}

const std::string& DataGameParam::KEY_TESTER(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().KEY_TESTER;
}

const std::string& DataGameParam::GetLobbyUrl(engine::Runtime& runtime) {
  // Empty means not chosen yet, so an endpoint assigned beforehand is kept. The static is shared
  // by the runtimes: once it holds a value, a call with another runtime gets that same endpoint.
  if (s_sLobbyUrl.empty()) s_sLobbyUrl = LOBBYURL_USA(runtime);
  return s_sLobbyUrl;
}

const std::string& DataGameParam::GetGoogleClientId(engine::Runtime& runtime) {
  return ANDROID_CLIENT_ID(runtime);
}

}  // namespace tv
