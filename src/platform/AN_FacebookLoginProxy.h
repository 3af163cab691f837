#pragma once
// The plug-in's Facebook login class; each call goes out on the plug-in's UI thread (only on Android) and
// answers later with "OnLoginFinished" to the "KRV_FacebookLoginManager" object.
namespace tv {

class AN_FacebookLoginProxy {
 public:
  AN_FacebookLoginProxy() = delete;

  static constexpr const char* CLASS_NAME = "com.android.sorvelta.facebooklogin.FacebookLoginManager";

  static void Init();
  static void Login();
  static void Logout();
};

}  // namespace tv
