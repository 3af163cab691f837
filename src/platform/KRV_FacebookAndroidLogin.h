#pragma once
// The Facebook login over the plug-in (AN_FacebookLoginProxy), on the "KRV_FacebookLoginManager" object:
// receives "OnLoginFinished" there.
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/KRV_FacebookLogin.h"

namespace tv {

class KRV_FacebookAndroidLogin : public engine::Behaviour, public KRV_FacebookLogin {
 public:
  TV_CLASS(KRV_FacebookAndroidLogin, engine::Behaviour);

  KRV_FacebookAndroidLogin();

  engine::Signal<const FacebookLoginResult&>& ActionLoginFinished() override { return actionLoginFinished_; }
  void Init() override;
  void Login() override;
  void Logout() override;

  // Logs "Facebook OnLoginFinished =" + code + " msg=" + message (never the id or the token), then raises
  // ActionLoginFinished with the result (see FacebookLoginResult::FromCallbackText).
  void OnLoginFinished(const std::string& text);

 private:
  engine::Signal<const FacebookLoginResult&> actionLoginFinished_;
};

}  // namespace tv
