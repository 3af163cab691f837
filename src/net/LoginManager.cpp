/*
 * Logs in with the credentials kept in PlayerPrefsUtil, binds Facebook or Google to the account,
 * and clears the session for an account change. The login type lives in both the user record and a
 * stored preference, and SetLoginType writes the two together. A binding runs in stages: the
 * sign-in callback reaches FinishBindingSignIn, which stores the type and pair and sends the
 * message, and OnBindFailed takes the type back if that message fails. The callbacks hold no
 * pointer to the module, because ReloadLogin can replace it while they wait.
 */
#include "net/LoginManager.h"

#include <string>

#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "net/HttpMediator.h"
#include "net/HttpMsgReq.h"
#include "platform/ThirdSDK.h"
#include "ui/LockWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

constexpr const char* kStartWindowName = "UIStartWindow";

std::string Stored(const PrefText& entry) {
  return PlayerPrefsUtil::GetString(entry).value_or("");
}

}  // namespace

// Types without a pair, Wxmini among them, give nullopt. The callers here dereference the result
// unchecked because they pass only types listed in the switch.
std::optional<std::pair<PrefText, PrefText>> LoginManager::CredentialPair(ELoginType loginType) {
  switch (loginType) {
    case ELoginType::Facebook:
      return std::pair{PlayerPrefsUtil::FbOpenId, PlayerPrefsUtil::FbOpenKey};
    case ELoginType::Guest:
      return std::pair{PlayerPrefsUtil::GuestUserName, PlayerPrefsUtil::GuestPwd};
    case ELoginType::Google:
      return std::pair{PlayerPrefsUtil::GoogleOpenId, PlayerPrefsUtil::GoogleOpenKey};
    case ELoginType::Apple:
      return std::pair{PlayerPrefsUtil::AppleOpenId, PlayerPrefsUtil::AppleOpenKey};
    default:
      return std::nullopt;
  }
}

// The preference is written even without a user record; StartLogin later reads the type from it
// and copies it into the record.
void LoginManager::SetLoginType(ELoginType loginType) {
  if (DataCenterUser* user = records::User()) user->SetLoginType(static_cast<int32_t>(loginType));
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, static_cast<int32_t>(loginType));
}

ELoginType LoginManager::CurrentLoginType() {
  const DataCenterUser* user = records::User();
  return user ? static_cast<ELoginType>(user->GetLoginType()) : ELoginType::Guest;
}

// The node is kept even when no start window is stored. Its number doubles as the percentage, so
// Preload asks the window for 60.
void LoginManager::SetLoginNode(ELoginNode node) {
  curLoginNode = node;
  if (UIStartWindow* window = winStart.Get()) window->SetTargetProgress(static_cast<int32_t>(node));
}

// ---------------------------------------------------------------- login

void LoginManager::StartLogin() {
  engine::Runtime& runtime = engine::Runtime::Current();
  const int32_t loginType = PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType);
  if (DataCenterUser* user = records::User()) user->SetLoginType(loginType);

  std::string accountName;
  std::string password;
  const auto type = static_cast<ELoginType>(loginType);
  if (type == ELoginType::Apple || type == ELoginType::Google || type == ELoginType::Facebook) {
    const auto pair = CredentialPair(type);
    accountName = Stored(pair->first);
    password = Stored(pair->second);
  }
  // A pair counts only when both halves are present; a social type with just one half stored falls
  // back to the guest pair.
  if (accountName.empty() || password.empty()) {
    accountName = Stored(PlayerPrefsUtil::GuestUserName);
    password = Stored(PlayerPrefsUtil::GuestPwd);
  }
  // Both texts share one time reading. At 1700000000000 the name could be g170000000000012345678:
  // the letter, 13 digits of time and 8 random digits, since the draw runs from 10000000 to
  // 99999998. The new identity is not stored here.
  if (accountName.empty() || password.empty()) {
    const std::string time = std::to_string(UtilTime::GetLocalMSTime(runtime));
    engine::Random& random = runtime.GetRandom();
    accountName = "g" + time + std::to_string(random.Range(kGuestRandomMin, kGuestRandomMaxExclusive));
    password = "p" + time + std::to_string(random.Range(kGuestRandomMin, kGuestRandomMaxExclusive));
  }
  HttpMsgReq::SendLoginReq(accountName, password, runtime);
  ++loginTryTimes;
}

// ---------------------------------------------------------------- account change

void LoginManager::ReloadLogin() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // First, while the old account's modules and windows still stand for the senders' follow-ups: a request
  // of the old account left pending (a parked upload above all) would refuse the new account's messages of
  // its id for the rest of the run.
  HttpMediator::DropAllRequests();
  runtime.Service<engine::AudioManager>().StopAll();
  if (DataCenter::instance) DataCenter::instance->ResetDataCenter();
  // Before the windows go: while it is set every Hide finishes at once.
  isStartReload = true;
  if (UI::instance) UI::instance->HideAllExceptWindow({kStartWindowName}, true);
  if (LockWindow::instance) LockWindow::instance->Clear();
  GlobalObject* boot = GlobalObject::instance;
  // This module is among those re-created, so from here on the code uses only singletons and the
  // local boot pointer, not members of this instance.
  if (boot) boot->ReInitManager();
  // After the modules: the re-created ones register their checks anew at the next lobby entry.
  if (RedDotComponent::instance) RedDotComponent::instance->ClearAll();
  if (boot) boot->isSendGameTime = false;
}

// ---------------------------------------------------------------- binding

void LoginManager::BindFacebook() {
  // The type is read now, before a successful sign-in overwrites it, so that it can still be
  // restored later.
  BindFacebook(CurrentLoginType());
}

void LoginManager::BindFacebook(ELoginType restoreType) {
  if (!ThirdSDK::instance) {
    Log::Error("LoginManager.BindFacebook: no ThirdSDK");
    return;
  }
  ThirdSDK::instance->FBLogin([restoreType](const FacebookLoginResult& result) {
    FinishBindingSignIn(result.Response == 0, ELoginType::Facebook, result.userId, result.accessToken,
                        restoreType);
  });
}

void LoginManager::BindGoogle() {
  BindGoogle(CurrentLoginType());
}

void LoginManager::BindGoogle(ELoginType restoreType) {
  if (!ThirdSDK::instance) {
    Log::Error("LoginManager.BindGoogle: no ThirdSDK");
    return;
  }
  ThirdSDK::instance->GoogleLogin([restoreType](const GoogleSignResult& result) {
    const std::optional<GoogleSignInCredential>& credential = result.GetCredential();
    // A zero response alone is not enough: the credential is optional, and it is dereferenced
    // below only when signedIn has shown it to be present.
    const bool signedIn = result.Response == 0 && credential;
    FinishBindingSignIn(signedIn, ELoginType::Google, signedIn ? credential->ID : "",
                        signedIn ? credential->GoogleIdToken : "", restoreType);
  });
}

void LoginManager::FinishBindingSignIn(bool signedIn, ELoginType type, const std::string& accountId,
                                       const std::string& token, ELoginType restoreType) {
  const bool facebook = type == ELoginType::Facebook;
  if (!signedIn) {
    UIAlertWindow::Open(facebook ? kFacebookFailedText : kGoogleFailedText);
    SetLoginType(restoreType);
    return;
  }
  SetLoginType(type);
  const auto pair = CredentialPair(type);
  PlayerPrefsUtil::SetString(pair->first, accountId);
  PlayerPrefsUtil::SetString(pair->second, token);
  Log::Info(facebook ? "Facebook登录成功" : "Google登录成功");
  // The sign-in ends frames later, perhaps after an account change made another instance of this module.
  FrameworkEntry::GetModule<LoginManager>()->m_bindRestoreType = restoreType;
  // Sent last, so that a failure of the message finds the new type and the restore type already in
  // place.
  if (facebook)
    HttpMsgReq::SendBindFBReq(accountId, token);
  else
    HttpMsgReq::SendBindGoogleReq(accountId, token);
}

// A guest (5) who binds Google has 7 stored at sign-in; a failure writes 5 back, while the stored
// Google pair stays. Clearing the saved type makes a repeated failure report do nothing.
void LoginManager::OnBindFailed(int32_t msgType) {
  if (!m_bindRestoreType) return;
  Log::Warning("绑定失败 协议" + std::to_string(msgType) + "，登录类型恢复为" +
               std::to_string(static_cast<int32_t>(*m_bindRestoreType)));
  SetLoginType(*m_bindRestoreType);
  m_bindRestoreType.reset();
}

}  // namespace tv
