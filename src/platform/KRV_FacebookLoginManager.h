#pragma once
// Facebook login for the game: the client is made on first use (see FindOrCreatePluginClient) on the
// "KRV_FacebookLoginManager" object, with a handler that raises the manager's ActionLoginFinished with
// every result. Per runtime; main loop.
#include "engine/core/Signal.h"
#include "platform/FacebookLoginResult.h"
#include "platform/KRV_FacebookLogin.h"

namespace engine {
class Runtime;
}

namespace tv {

class KRV_FacebookLoginManager {
 public:
  KRV_FacebookLoginManager() = delete;

  static constexpr const char* kObjectName = "KRV_FacebookLoginManager";

  static engine::Signal<const FacebookLoginResult&>& ActionLoginFinished(engine::Runtime& runtime);
  static KRV_FacebookLogin& Client(engine::Runtime& runtime);
};

}  // namespace tv
