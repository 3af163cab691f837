/*
 * Routes decoded server answers and transport notices to what follows from them: the next start-up
 * step, an alert, or a call into the login, save or payment code. HandleNetMsg checks the answer's
 * code first and then lets the handler of the id read the message in full; HandleInsideMsg deals
 * with link, error and time-out notices. Successful init, login and user-info answers move
 * LoginManager to InitResources, Preload and Lobby in turn, so a handler that returns early does
 * not advance the start-up. Messages that fail without a usable answer meet in TellSenderFailed,
 * which picks the sender's follow-up by message id.
 */
#include "net/HttpMediator.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/GameSaveManager.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "net/HttpMsgDefs.h"
#include "net/HttpMsgId.h"
#include "net/HttpMsgReq.h"
#include "net/HttpResultCode.h"
#include "net/LoginManager.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "platform/AnalyticsTools.h"
#include "platform/NotificationManager.h"
#include "platform/PayManager.h"
#include "platform/ThirdSDK.h"
#include "platform/UIUserDetailWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UtilUI.h"

namespace tv {
namespace {

constexpr std::string_view kLoginScene = "Login";
// The login answer retries while at most this many logins were sent.
constexpr int32_t kMaxLoginRetryTries = 2;

std::shared_ptr<LoginManager> Login() {
  return FrameworkEntry::GetModule<LoginManager>();
}

engine::Runtime& CurrentRuntime() {
  return engine::Runtime::Current();
}

// Null while there is no dispatch center, so callers check the result before use.
IDispatcher* Dispatcher() {
  return SimpleMsgDispatchCenter::instance ? SimpleMsgDispatchCenter::instance->GetDispatcher() : nullptr;
}

// Empties the message layer's table, drops requests from the transport with the given operation and tells
// the sender of each one dropped. The table goes first, so a follow-up that sends again is not refused.
void DropAndTellSenders(std::vector<int32_t> (IDispatcher::*drop)()) {
  HttpMsgReq::ClearReqMsg();
  // The transport returns the complete list before the first sender is told, so a request that a
  // sender issues in response is not among those dropped. Without a dispatcher nobody is told.
  if (IDispatcher* dispatcher = Dispatcher())
    for (const int32_t dropped : (dispatcher->*drop)()) HttpMediator::TellSenderFailed(dropped);
}

// The detail's text as the log may carry it: a status error's body (server text) becomes its length.
std::string LoggedContent(const std::string& errorContent) {
  // Relies on the layout that the dispatcher builds: prefix, status line, marker, body. A 503 with
  // a body of 120 bytes is logged up to and including the marker, followed by "(120 bytes)".
  // Content without the prefix or the marker is returned unchanged.
  if (!errorContent.starts_with(SocketStatusInfo::kStatusErrorPrefix)) return errorContent;
  const size_t message = errorContent.find(SocketStatusInfo::kStatusErrorMessage);
  if (message == std::string::npos) return errorContent;
  const size_t body = message + SocketStatusInfo::kStatusErrorMessage.size();
  return errorContent.substr(0, body) + "(" + std::to_string(errorContent.size() - body) + " bytes)";
}

std::string DetailLine(const SocketDetailInfo& detail) {
  return LoggedContent(detail.errorContent) + "|" + std::to_string(detail.reqType) + "|" +
         detail.reqHttpStatus;
}

// Blanks both halves together, so that no user name is left with a password that does not belong
// to it.
void EmptyGuestPair() {
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestUserName, "");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "");
}

// The binding reward of the world parameter; entries that are none do not count.
IntRows BindAward() {
  const std::string text = Config::instance
                               ? Config::instance->wordParamDic.GetParamValue(
                                     WorldParamName::bind_account_award, HttpMediator::kBindAwardDefault)
                               : std::string(HttpMediator::kBindAwardDefault);
  // Rows are split at "|" and fields at ",": the default "2,30" gives one row holding 2 and 30,
  // and "1,5|2,30" gives two rows.
  return UtilString::SplitStrToIntArr2(text, "|", ",");
}

// A null list, a null row and an empty row all count as nothing, so true means at least one row
// holds a number.
bool HasEntries(const IntRows& rows) {
  if (!rows) return false;
  for (const IntArray& row : *rows)
    if (row && !row->empty()) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- entries

void HttpMediator::HandleNetMsg(int32_t msgType, const std::string& msg, int32_t /*length*/,
                                const std::shared_ptr<DicReqInfo>& reqInfo) {
  HttpMsgReq::GetMsgRes(msgType);
  // The head alone and quietly: the handler's own read reports the fields it cannot take.
  ResHeadDef head;
  // Text that does not parse leaves the head at its defaults, and the message still goes on to its
  // handler.
  if (const std::optional<JsonDocument> document = JsonDocument::Parse(msg))
    (void)RecordJson::ReadEachField(document->Root(), head);

  // For example, code 97 on a game save opens the alert and reports the save as failed, and
  // HandleGameSaveRes does not run. The handlers below therefore see these codes only for the
  // order poll.
  if (msgType != HttpMsgId::HANDLE_CHECK_INFULL && HttpResultCode::IsAbortCode(head.code)) {
    Log::Warning("异常,code=" + std::to_string(head.code) + " 协议" + std::to_string(msgType));
    // Both conditions are needed: an abort code on another message must not fail a purchase that
    // happens to be running.
    if (PayManager::s_bPaying &&
        (msgType == HttpMsgId::HANDLE_CREATE_ORDER || msgType == HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT))
      PayManager::OnPayFailed("");
    UIAlertWindow::Open(head.errorMsg.value_or(""));
    // Purchases are left out because the branch above has already failed a running one; telling
    // PayManager again would report it twice.
    if (msgType == HttpMsgId::HANDLE_GAME_SAVE || msgType == HttpMsgId::HANDLE_BIND_FB ||
        msgType == HttpMsgId::HANDLE_BIND_GOOGLE)
      TellSenderFailed(msgType);
    return;
  }

  switch (msgType) {
    case HttpMsgId::HANDLE_GET_INIT:
      return HandleGetInitRes(msg);
    case HttpMsgId::HANDLE_LOGIN:
      return HandleLoginRes(msg);
    case HttpMsgId::HANDLE_USER_INFO:
      return HandleUserInfoRes(msg);
    case HttpMsgId::DELETE_USER:
      return HandleDeleteUser(msg);
    case HttpMsgId::HANDLE_HEARTBEAT:
      return HandleHeartBeatRes(msg);
    case HttpMsgId::HANDLE_BIND_FB:
      return HandleBindFBRes(msg);
    case HttpMsgId::HANDLE_BIND_GOOGLE:
      return HandleBindGoogleRes(msg);
    case HttpMsgId::HANDLE_GAME_SAVE:
      return HandleGameSaveRes(msg, reqInfo);
    case HttpMsgId::HANDLE_CHECK_INFULL:
      return HandleCheckInfull(msg);
    case HttpMsgId::HANDLE_CREATE_ORDER:
      return HandleCreateTridOrder(msg, reqInfo);
    case HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT:
      return HandleSubmitGPReceipt(msg, reqInfo);
    default:
      return;
  }
}

// A notice without detail opens no alert and tells no sender, because the message id comes from
// the detail. A missing link and an error look the same to the player, but only the error names a
// request whose sender must be told.
void HttpMediator::HandleInsideMsg(const std::string& statusName, const SocketDetailInfo* detail) {
  if (statusName == SocketStatusInfo::SOCKET_LINK_SUCCESS) {
    Log::Info("网络链接成功");
    HttpMsgReq::ClearReqMsg();
    return;
  }
  if (statusName == SocketStatusInfo::SOCKET_NOT_LINK || statusName == SocketStatusInfo::SOCKET_ERROR) {
    HttpMsgReq::ClearReqMsg();
    if (!detail) return;
    HttpMsgReq::HideWaittingWindow();
    UIAlertWindow::Open(std::string(kNetErrorText));
    Log::Error("#ERR#网络连接错误 " + DetailLine(*detail));
    if (statusName == SocketStatusInfo::SOCKET_ERROR) TellSenderFailed(detail->reqType);
    return;
  }
  // The pending table is not cleared here, unlike in the branches above: the request is parked,
  // not finished, and the alert's retry looks its entry up.
  if (statusName == SocketStatusInfo::SOCKET_TIME_OUT && detail) ShowTimeOutAlert(*detail);
}

void HttpMediator::ShowTimeOutAlert(const SocketDetailInfo& detail) {
  HttpMsgReq::HideWaittingWindow();
  // Copied so that the alert's callback can hold it by value; the detail is only a reference and
  // may be gone by the time the player answers.
  const int32_t msgType = detail.reqType;
  // Both answers act on all parked requests: the first callback sends them again, the second drops
  // them and tells their senders. Several alerts may be opened for several time-outs, and a later
  // answer then finds only what is still parked.
  UIAlertWindow::Open(
      std::string(kNetTimeOutText),
      [msgType] {
        // Looked up when the player answers, not when the alert opens, as the entry may have been
        // cleared in between. A missing entry only means that no waiting window is shown; the
        // retry runs either way.
        const std::shared_ptr<DicReqInfo> pending = HttpMsgReq::GetMsgReq(msgType);
        if (pending && pending->m_bLockWindow && CurrentRuntime().ActiveScene().Name() == kLoginScene)
          HttpMsgReq::ShowWaittingWindow();
        if (IDispatcher* dispatcher = Dispatcher()) dispatcher->TimeOutRequestRetry();
      },
      [] { DropAndTellSenders(&IDispatcher::ClearTimeOutRequests); });
  Log::Error("#ERR#网络连接超时 " + DetailLine(detail));
}

void HttpMediator::DropAllRequests() {
  DropAndTellSenders(&IDispatcher::DropAllRequests);
}

// Messages without a case here need no follow-up and are ignored, so a new message whose sender
// waits for a result needs its own case.
void HttpMediator::TellSenderFailed(int32_t msgType) {
  switch (msgType) {
    case HttpMsgId::HANDLE_GAME_SAVE:
      FrameworkEntry::GetModule<GameSaveManager>()->OnSendGameSaveFailed();
      return;
    case HttpMsgId::HANDLE_BIND_FB:
    case HttpMsgId::HANDLE_BIND_GOOGLE:
      Login()->OnBindFailed(msgType);
      return;
    case HttpMsgId::HANDLE_CHECK_INFULL:
    case HttpMsgId::HANDLE_CREATE_ORDER:
    case HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT:
      PayManager::OnTransportFailed(msgType);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------- start-up

void HttpMediator::HandleGetInitRes(const std::string& msg) {
  const auto res = MsgRecordJson::Read<GetInitResDef>(msg, HttpMsgId::HANDLE_GET_INIT);
  // Done before the update check, so the server time is taken over even when the start-up ends at
  // the update alert.
  UtilTime::JuageServerTimeOffset(res.serverTime);
  // Level 2 returns without setting a login node, so the start-up does not go on. The link is
  // copied into the callback because res ends with this method.
  if (res.updateLevel == 2) {
    // The link reaches only the platform's browser.
    UIAlertWindow::Open("", [url = res.updateUrl.value_or("")] { UtilUI::OpenURL(url, true); });
    return;
  }
  if (DataCenter::instance) {
    // A missing or empty updateUrl keeps the version already stored, whereas the resource version
    // below is overwritten even with an empty text.
    if (res.updateUrl && !res.updateUrl->empty()) DataCenter::instance->SetSystemVersion(*res.updateUrl);
    DataCenter::instance->m_sResVersion = res.resVer.value_or("");
  }
  Login()->SetLoginNode(ELoginNode::InitResources);
}

void HttpMediator::HandleLoginRes(const std::string& msg) {
  const auto res = MsgRecordJson::Read<LoginResDef>(msg, HttpMsgId::HANDLE_LOGIN);
  if (res.code != HttpResultCode::SUCCESS) return RetryLogin(res.code);

  // The login type comes from the local user record, not from the answer; without a record it is
  // 0.
  DataCenterUser* user = records::User();
  const int32_t loginType = user ? user->GetLoginType() : 0;
  // The id and token must be in place before the login node changes below, because the head of
  // each later message is filled from this record.
  if (user) {
    user->SetOpenId(res.openId.value_or(""));
    user->SetOpenKey(res.openKey.value_or(""));
    user->SetUserId(res.userId);
    user->SetUserToken(res.userToken.value_or(""));
  }
  Log::Info("玩家登录成功 UserID : {0}  ", res.userId);
  // The login type selects the two preference keys. A type that has no pair stores no credentials,
  // but its type is still saved below.
  if (const auto pair = LoginManager::CredentialPair(static_cast<ELoginType>(loginType))) {
    PlayerPrefsUtil::SetString(pair->first, res.openId);
    PlayerPrefsUtil::SetString(pair->second, res.openKey);
  }
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, loginType);
  Login()->SetLoginNode(ELoginNode::Preload);
  AnalyticsTools::SendLogin(CurrentRuntime(), res.userId);
}

// Chooses between giving up, renewing the credentials and simply trying again. The count is
// checked first, so it limits all the branches: with loginTryTimes at 1 or 2 another login starts,
// and at 3 the failure is final.
void HttpMediator::RetryLogin(int32_t code) {
  const std::shared_ptr<LoginManager> login = Login();
  if (login->loginTryTimes > kMaxLoginRetryTries) return FinalLoginFailure();
  const DataCenterUser* user = records::User();
  const auto loginType = static_cast<ELoginType>(user ? user->GetLoginType() : 0);

  // The stored pair is blanked before StartLogin, so the rejected guest credentials are no longer
  // in the preferences when the next login begins.
  if (loginType == ELoginType::Guest && code == HttpResultCode::NEW_GUEST_ERROR) {
    EmptyGuestPair();
    login->StartLogin();
    return;
  }
  // A failed re-sign-in keeps the type and the stored pair: a bound player must never turn guest.
  if (loginType == ELoginType::Facebook && code == HttpResultCode::FB_LOGIN_EXPIRE && ThirdSDK::instance) {
    // The login restarts from the callback, whatever the sign-in gave; returning below keeps a
    // second login from starting meanwhile. After a failed sign-in the old pair is used again, and
    // the try count ends the repetition.
    ThirdSDK::instance->FBLogin([](const FacebookLoginResult& result) {
      if (result.Response == 0) {
        PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenId, result.userId);
        PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenKey, result.accessToken);
      }
      LoginManager::SetLoginType(ELoginType::Facebook);
      Login()->StartLogin();
    });
    return;
  }
  // Despite its name, APPLE_LOGIN_EXPIRE is the code that makes a Google login renew its
  // credentials here.
  if (loginType == ELoginType::Google && code == HttpResultCode::APPLE_LOGIN_EXPIRE && ThirdSDK::instance) {
    ThirdSDK::instance->GoogleLogin([](const GoogleSignResult& result) {
      // The credential is checked as well as the response, because it is a pointer that the next
      // lines read through.
      if (result.Response == 0 && result.GetCredential()) {
        PlayerPrefsUtil::SetString(PlayerPrefsUtil::GoogleOpenId, result.GetCredential()->ID);
        PlayerPrefsUtil::SetString(PlayerPrefsUtil::GoogleOpenKey, result.GetCredential()->GoogleIdToken);
      } else {
        Log::Warning("google failed");
      }
      LoginManager::SetLoginType(ELoginType::Google);
      Login()->StartLogin();
    });
    return;
  }
  // Every other code or login type tries again with the stored credentials as they are. This
  // includes an expired social login when ThirdSDK has no instance.
  login->StartLogin();
}

void HttpMediator::FinalLoginFailure() {
  Log::Error(std::string(kLoginFailedText));
  // Given to both callbacks of the alert, so either answer ends the game and the player cannot go
  // on without a login.
  const auto quit = [] { CurrentRuntime().RequestQuit(); };
  UIAlertWindow::Open(std::string(kLoginFailedText), quit, quit);
}

void HttpMediator::HandleUserInfoRes(const std::string& msg) {
  const auto res = MsgRecordJson::Read<UserInfoResDef>(msg, HttpMsgId::HANDLE_USER_INFO);
  if (res.code != HttpResultCode::SUCCESS) return;
  engine::Runtime& runtime = CurrentRuntime();
  if (DataCenterUser* user = records::User()) {
    // First: the per-user keys of the merge below carry this id.
    user->SetUserId(res.userId);
    const std::string& testerCode = DataGameParam::KEY_TESTER(runtime);
    // Gives 1 only for a key that is present, not empty and equal to the tester code; a missing or
    // empty key is settled before the comparison.
    user->SetIsTester(res.keyTester && !res.keyTester->empty() && *res.keyTester == testerCode ? 1 : 0);
    user->SetListInfullDetail(res.infull);
    user->SetRegDate(res.regDate);
    user->enableAndroidLocalPush = res.enableAndroidLocalPush == 1;
  }
  // Nothing here may stop the start-up: a bad entry is logged by the merge and skipped.
  const std::shared_ptr<GameSaveManager> saves = FrameworkEntry::GetModule<GameSaveManager>();
  for (const auto& [name, packed] : res.gameSave) {
    // The try stands inside the loop, so one unreadable save does not keep the later ones from
    // being merged. Only exceptions derived from std::exception are held back.
    try {
      saves->MergeServerSave(name, packed);
    } catch (const std::exception& error) {
      Log::Error("云存档无法解析，name={0}，{1}", name, std::string(error.what()));
    }
  }
  try {
    NotificationManager::Instance(runtime).UpdateWhenReturnGame();
  } catch (const std::exception& error) {
    Log::Error("NotificationManager.UpdateWhenReturnGame: " + std::string(error.what()));
  }
  // Reached even when there is no user record or a step above threw, but not when the answer's
  // code was a failure.
  Login()->SetLoginNode(ELoginNode::Lobby);
}

// ---------------------------------------------------------------- account

void HttpMediator::HandleDeleteUser(const std::string& msg) {
  const auto res = MsgRecordJson::Read<DeleteUserRes>(msg, HttpMsgId::DELETE_USER);
  if (res.code != HttpResultCode::SUCCESS) return;
  // Only this account's entries: the other accounts of the device keep their saves.
  if (const DataCenterUser* user = records::User())
    PlayerPrefsUtil::DeleteUserData(user->GetUserId(), user->GetLoginType());
  // Comes last: the deletion above needs the id and login type of the account that is being left.
  Login()->ReloadLogin();
}

// The values are not used; the read is there to report fields that it cannot take.
void HttpMediator::HandleHeartBeatRes(const std::string& msg) {
  (void)MsgRecordJson::Read<HeartBeatResDef>(msg, HttpMsgId::HANDLE_HEARTBEAT);
}

void HttpMediator::HandleBindFBRes(const std::string& msg) {
  const auto res = MsgRecordJson::Read<BindFBResDef>(msg, HttpMsgId::HANDLE_BIND_FB);
  HandleBindRes(HttpMsgId::HANDLE_BIND_FB, res.code, res.errorMsg.value_or(""),
                static_cast<int32_t>(BindAccountType::FACEBOOK), "Facebook登录失败：");
}

void HttpMediator::HandleBindGoogleRes(const std::string& msg) {
  const auto res = MsgRecordJson::Read<BindGoogleResDef>(msg, HttpMsgId::HANDLE_BIND_GOOGLE);
  HandleBindRes(HttpMsgId::HANDLE_BIND_GOOGLE, res.code, res.errorMsg.value_or(""),
                static_cast<int32_t>(BindAccountType::GOOGLE), "Google登录失败：");
}

// Has three outcomes. FB_IS_BINDING, used for Google as well, reloads the login without a reward;
// any other failure shows the server's text and tells LoginManager; success clears the guest pair,
// grants the reward and then changes the account.
void HttpMediator::HandleBindRes(int32_t msgType, int32_t code, const std::string& errorMsg, int32_t bindType,
                                 std::string_view failedPrefix) {
  if (code == HttpResultCode::FB_IS_BINDING) {
    Log::Info("重新绑定");
    Login()->ReloadLogin();
    return;
  }
  if (code != HttpResultCode::SUCCESS) {
    UIAlertWindow::Open(std::string(failedPrefix) + errorMsg);
    Login()->OnBindFailed(msgType);
    return;
  }
  EmptyGuestPair();
  const IntRows award = BindAward();
  // An award that reads as no entries shows no window that could close, so the account changes at once.
  const bool shown = HasEntries(award) && DataCenter::instance;
  if (shown)
    DataCenter::instance->AddRewardsAndShow(award, PropSource::BindAccount, 0, true,
                                            [] { Login()->ReloadLogin(); });
  if (UI::instance)
    if (UIUserDetailWindow* window = UI::instance->FindWindow<UIUserDetailWindow>()) window->RefreshShow();
  // Sent before the reload below, while the account that was bound is still the current one.
  AnalyticsTools::SendBindAccount(CurrentRuntime(), static_cast<BindAccountType>(bindType));
  if (!shown) Login()->ReloadLogin();
}

// ---------------------------------------------------------------- saves and purchases

void HttpMediator::HandleGameSaveRes(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo) {
  const auto res = MsgRecordJson::Read<GameSaveResDef>(msg, HttpMsgId::HANDLE_GAME_SAVE);
  const std::shared_ptr<GameSaveManager> saves = FrameworkEntry::GetModule<GameSaveManager>();
  if (res.code == HttpResultCode::SUCCESS) {
    // The answered request names what reached the server; without it nothing counts as delivered.
    static const TextMap kNothing;
    // Null when there is no record, no message in it, or a message of another type; dynamic_cast
    // accepts a null pointer. The first two cases and the last are then treated alike.
    const auto* request = reqInfo ? dynamic_cast<const GameSaveReqDef*>(reqInfo->m_reqMsg.get()) : nullptr;
    saves->OnSendGameSaveSuccess(request ? request->updateSave : kNothing);
    return;
  }
  // Any code but success counts as a failed save, so none of the request's records are marked as
  // delivered.
  Log::Error("上报数据失败 code=" + std::to_string(res.code));
  saves->OnSendGameSaveFailed();
}

// The code is not looked at here. As this message is exempt from the common rule, PayManager
// receives the abort codes too.
void HttpMediator::HandleCheckInfull(const std::string& msg) {
  PayManager::OnCheckInfullSuccess(
      MsgRecordJson::Read<CheckInfullResDef>(msg, HttpMsgId::HANDLE_CHECK_INFULL));
}

void HttpMediator::HandleCreateTridOrder(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo) {
  const auto res = MsgRecordJson::Read<CreateTridOrderResDef>(msg, HttpMsgId::HANDLE_CREATE_ORDER);
  // The request may be null and is passed on as such, here and in HandleSubmitGPReceipt. It points
  // into the record held by reqInfo, so it must not be kept beyond the call without sharing that
  // record.
  const auto* request =
      reqInfo ? dynamic_cast<const CreateTridOrderReqDef*>(reqInfo->m_reqMsg.get()) : nullptr;
  PayManager::OnReceiveOrder(res, request);
}

void HttpMediator::HandleSubmitGPReceipt(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo) {
  const auto res = MsgRecordJson::Read<SubmitGPReceiptResDef>(msg, HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT);
  const auto* request =
      reqInfo ? dynamic_cast<const SubmitGPReceiptReqDef*>(reqInfo->m_reqMsg.get()) : nullptr;
  // The receipt's result goes on whatever its code is, together with the request it answers, so
  // the decision about the purchase lies with PayManager.
  PayManager::OnDeduction(res, request);
}

}  // namespace tv
