#pragma once
// The desktop stand-in for the plug-in's Google sign-in class. "AN_SignIn" answers on the plug-in thread
// with a text posted for the next frame to "KRV_GoogleSignInManager".OnSignInFinished, by the
// kSignInOutcome outcome (see SendSimulatedSignIn): success "0|…|id|id token||picture uri" (six fields,
// the fifth empty), with an id stable per user data folder (file "google_user_id"); "cancel" "1|…";
// "error" "2|…". "AN_Init" and "AN_SignOut" are only recorded.
namespace engine {

class Runtime;

class SimulatedGoogleSignIn {
 public:
  static constexpr const char* kClassName = "com.android.sorvelta.signin.GoogleSignInManager";
  static constexpr const char* kReceiver = "KRV_GoogleSignInManager";
  static constexpr const char* kSignInOutcome = "google.signIn";
  static constexpr const char* kPictureUri = "simulated://google/avatar.png";

  SimulatedGoogleSignIn() = delete;

  // Main loop. Adds or replaces the class's handlers on the runtime's PluginSimulation.
  static void Install(Runtime& runtime);
};

}  // namespace engine
