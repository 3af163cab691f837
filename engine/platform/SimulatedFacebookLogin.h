#pragma once
// The desktop stand-in for the plug-in's Facebook login class. "AN_Login" answers on the plug-in thread
// with a text posted for the next frame to "KRV_FacebookLoginManager".OnLoginFinished, by the
// kLoginOutcome outcome (see SendSimulatedSignIn): success "0|…|user id|token", with a user id stable per
// user data folder (file "facebook_user_id"); "cancel" "1|…"; "error" "2|…". "AN_Init" and "AN_Logout"
// are only recorded.
namespace engine {

class Runtime;

class SimulatedFacebookLogin {
 public:
  static constexpr const char* kClassName = "com.android.sorvelta.facebooklogin.FacebookLoginManager";
  static constexpr const char* kReceiver = "KRV_FacebookLoginManager";
  static constexpr const char* kLoginOutcome = "facebook.login";

  SimulatedFacebookLogin() = delete;

  // Main loop. Adds or replaces the class's handlers on the runtime's PluginSimulation.
  static void Install(Runtime& runtime);
};

}  // namespace engine
