#pragma once
// Google sign-in as the game uses it; the answer comes through ActionSignInFinished.
#include <string>

#include "engine/core/Signal.h"
#include "platform/GoogleSignResult.h"

namespace tv {

class KRV_SignInClient {
 public:
  virtual ~KRV_SignInClient() = default;

  // Raised on the main loop when the sign-in answer arrives.
  virtual engine::Signal<const GoogleSignResult&>& ActionSignInFinished() = 0;
  // clientId: the OAuth client identifier of the game's Google sign-in.
  virtual void Init(const std::string& clientId) = 0;
  virtual void SignIn() = 0;
  virtual void SignOut() = 0;
};

}  // namespace tv
