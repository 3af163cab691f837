#pragma once
// The Google sign-in over the plug-in (AN_GoogleSignInProxy), on the "KRV_GoogleSignInManager" object:
// receives "OnSignInFinished" there.
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/KRV_SignInClient.h"

namespace tv {

class KRV_GoogleSignInClient : public engine::Behaviour, public KRV_SignInClient {
 public:
  TV_CLASS(KRV_GoogleSignInClient, engine::Behaviour);

  KRV_GoogleSignInClient();

  engine::Signal<const GoogleSignResult&>& ActionSignInFinished() override { return actionSignInFinished_; }
  void Init(const std::string& clientId) override;
  void SignIn() override;
  void SignOut() override;

  // Makes the result (see GoogleSignResult::FromCallbackText), logs "Google OnSignInFinished =" + code +
  // " msg=" + message (never the credential), then raises ActionSignInFinished.
  void OnSignInFinished(const std::string& text);

 private:
  engine::Signal<const GoogleSignResult&> actionSignInFinished_;
};

}  // namespace tv
