#pragma once
// The plug-in's Google sign-in class; each call goes out on the plug-in's UI thread (only on Android); a
// sign-in answers later with "OnSignInFinished" to the "KRV_GoogleSignInManager" object.
#include <string>

namespace tv {

class AN_GoogleSignInProxy {
 public:
  AN_GoogleSignInProxy() = delete;

  static constexpr const char* CLASS_NAME = "com.android.sorvelta.signin.GoogleSignInManager";

  // clientId: the OAuth client identifier of the game's Google sign-in.
  static void Init(const std::string& clientId);
  static void SignIn();
  static void SignOut();
};

}  // namespace tv
