#pragma once
// Google sign-in for the game: the client is made on first use (see FindOrCreatePluginClient) on the
// "KRV_GoogleSignInManager" object, with a handler that raises the manager's ActionSignInFinished with
// every result. Per runtime; main loop.
#include "engine/core/Signal.h"
#include "platform/GoogleSignResult.h"
#include "platform/KRV_SignInClient.h"

namespace engine {
class Runtime;
}

namespace tv {

class KRV_GoogleSignInManager {
 public:
  KRV_GoogleSignInManager() = delete;

  static constexpr const char* kObjectName = "KRV_GoogleSignInManager";

  static engine::Signal<const GoogleSignResult&>& ActionSignInFinished(engine::Runtime& runtime);
  static KRV_SignInClient& Client(engine::Runtime& runtime);
};

}  // namespace tv
