#pragma once
// The login module (a framework module, priority 0): the login node the start-up procedures wait on (and
// the start window's target progress), the count of login messages of this pass, the silent login from
// the stored credentials, the account bindings and the account change. Main loop only.
//
// Credentials (access and id tokens, account names and passwords) are stored only through PlayerPrefsUtil's
// shared entries and never reach the log: login lines carry ids and types only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/PlayerPrefsUtil.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "net/UIStartWindow.h"

namespace tv {

// The login node; its value is also the start window's target percentage.
enum class ELoginNode : int32_t { Launch = 0, Splash = 20, InitResources = 40, Preload = 60, Lobby = 100 };

enum class ELoginType : int32_t { Facebook = 3, Wxmini = 4, Guest = 5, Google = 7, Apple = 9 };

class LoginManager final : public FrameworkModule {
 public:
  TV_CLASS(LoginManager, FrameworkModule);

  // The guest identity's random parts are drawn from [kGuestRandomMin, kGuestRandomMaxExclusive).
  static constexpr int32_t kGuestRandomMin = 10000000;
  static constexpr int32_t kGuestRandomMaxExclusive = 99999999;
  static constexpr const char* kFacebookFailedText = "Facebook登录失败";
  static constexpr const char* kGoogleFailedText = "Google登录失败";

  int32_t Priority() const override { return 0; }
  void Update(float, float) override {}
  void Shutdown() override {}

  void SetStartWindow(UIStartWindow* window) { winStart = window; }
  // Stores the node and hands it to the start window (when one is stored) as its target progress.
  void SetLoginNode(ELoginNode node);
  ELoginNode GetLoginNode() const { return curLoginNode; }

  // One login from the stored credentials: reads "loginType" (default guest) into the user record, takes
  // that type's pair for Apple, Google or Facebook, else the guest pair, else a new guest identity ("g" +
  // T + R1 / "p" + T + R2, T the device's UTC milliseconds read once); the type stays as read. Sends the
  // login message and raises loginTryTimes.
  void StartLogin();
  // The account change: drops every request of the server link (each sender told), stops all audio,
  // resets the data centre, sets isStartReload, hides and destroys every window but the start window,
  // clears the input lock, re-creates the listed modules (this one among them), clears the red dots and
  // switches the play-time reports off. The lobby procedure then returns the chain to its entrance.
  void ReloadLogin();

  // Binds the account to Facebook / Google: signs in through ThirdSDK, then on success stores the type and
  // the social pair and sends the binding message; a failed sign-in shows its alert. A binding that fails
  // (the failed sign-in, or OnBindFailed for its message) puts restoreType back as the login type. The
  // forms without a type restore the type current when the binding starts.
  void BindFacebook(ELoginType restoreType);
  void BindFacebook();
  void BindGoogle(ELoginType restoreType);
  void BindGoogle();
  // A binding message (32 or 35) failed on the way or was refused: the type the binding was started with
  // comes back in the user record and "loginType". Nothing without a binding of this module under way.
  void OnBindFailed(int32_t msgType);

  // The stored credential pair of a login type (guest included); none for a type without one.
  static std::optional<std::pair<PrefText, PrefText>> CredentialPair(ELoginType loginType);
  // Sets the login type in the user record (when there is a data centre) and in "loginType".
  static void SetLoginType(ELoginType loginType);
  // The user record's login type (guest without a data centre).
  static ELoginType CurrentLoginType();

  // Login messages sent since the chain last passed its entrance.
  int32_t loginTryTimes = 0;
  engine::Ref<UIStartWindow> winStart;
  // Set while an account reload is under way (from the start of the reload until the lobby procedure
  // returns the start-up chain to its entrance). While it is set, every window Hide finishes at once,
  // without its closing animation and without locking.
  static inline bool isStartReload = false;
  ELoginNode curLoginNode = ELoginNode::Launch;

 private:
  // A Facebook or Google sign-in for a binding has ended: on success the type and the pair are stored
  // and the binding message is sent; on failure the alert shows and restoreType comes back.
  static void FinishBindingSignIn(bool signedIn, ELoginType type, const std::string& accountId,
                                  const std::string& token, ELoginType restoreType);

  // The login type a failing binding message gives back; none while no binding message is under way.
  std::optional<ELoginType> m_bindRestoreType;
};

}  // namespace tv
