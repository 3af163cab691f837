#pragma once
// Facebook login as the game uses it; the answer comes through ActionLoginFinished.
#include "engine/core/Signal.h"
#include "platform/FacebookLoginResult.h"

namespace tv {

class KRV_FacebookLogin {
 public:
  virtual ~KRV_FacebookLogin() = default;

  // Raised on the main loop when the login answer arrives.
  virtual engine::Signal<const FacebookLoginResult&>& ActionLoginFinished() = 0;
  virtual void Init() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
};

}  // namespace tv
