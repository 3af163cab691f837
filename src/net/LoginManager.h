#pragma once
// The login module (a framework module, priority 0): the login node the start-up procedures wait on, the
// count of login messages of this pass, and the account-reload flag the window protocol reads.
//
// StartLogin, ReloadLogin and OnBindFailed belong to the start-up chain's login work, which fills them in;
// until then each forwards to its settable handler (an empty handler: nothing happens). Main loop only.
#include <cstdint>
#include <functional>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

// The login node; its value is also the start window's target percentage.
enum class ELoginNode : int32_t { Launch = 0, Splash = 20, InitResources = 40, Preload = 60, Lobby = 100 };

enum class ELoginType : int32_t { Facebook = 3, Wxmini = 4, Guest = 5, Google = 7, Apple = 9 };

class LoginManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(LoginManager);

  int32_t Priority() const override { return 0; }
  void Update(float, float) override {}
  void Shutdown() override {}

  void SetLoginNode(ELoginNode node) { curLoginNode = node; }
  ELoginNode GetLoginNode() const { return curLoginNode; }

  // Picks the stored credentials, sends the login message and raises loginTryTimes.
  void StartLogin();
  // The account change.
  void ReloadLogin();
  // A binding message (32 or 35) failed on the way or was refused: the previous login type comes back.
  void OnBindFailed(int32_t msgType);

  // Login messages sent since the chain last passed its entrance.
  int32_t loginTryTimes = 0;
  // Set while an account reload is under way (from the start of the reload until the lobby procedure
  // returns the start-up chain to its entrance). While it is set, every window Hide finishes at once,
  // without its closing animation and without locking.
  static inline bool isStartReload = false;
  ELoginNode curLoginNode = ELoginNode::Launch;

  static inline std::function<void(LoginManager&)> s_startLoginHandler;
  static inline std::function<void(LoginManager&)> s_reloadLoginHandler;
  static inline std::function<void(LoginManager&, int32_t msgType)> s_bindFailedHandler;
};

}  // namespace tv
