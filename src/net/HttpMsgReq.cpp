/*
 * Builds the request records, hands them to the dispatch pump and keeps a table of requests still
 * waiting for an answer, one entry per message id. The send methods fill only body fields and pass
 * through Post to HttpSendMsg, which refuses a locking message whose id is still in the table and
 * otherwise sends it and stores its entry. GetMsgRes takes an entry out when its answer is handled
 * and hides the spinner once no locking entry remains. GetMsgReq only looks, and ClearReqMsg drops
 * everything.
 */
#include "net/HttpMsgReq.h"

#include <utility>

#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/PlayerRecords.h"
#include "framework/Log.h"
#include "net/LoginManager.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "net/UIWaittingWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// The start-up scene, the only one that shows the spinner.
constexpr std::string_view kLoginScene = "Login";
// Sent as the init request's platform.
constexpr int32_t kPlatform = 11;

// The records the requests read; defaults before a data centre exists.
const DataCenterUser& User() {
  // A static fallback lets the function return a reference in both cases; a local one would dangle
  // in the callers that keep it, such as SendLoginReq.
  static const DataCenterUser none;
  const DataCenterUser* user = records::User();
  return user ? *user : none;
}

const DataCenterPhone& Phone() {
  static const DataCenterPhone none;
  return DataCenter::instance ? DataCenter::instance->m_dataCenterPhone : none;
}

// The result is always set, so an empty argument goes out as an empty text and not as null.
OptText Text(std::string_view text) {
  return std::string(text);
}

// Takes the lock flag from IsLocking, so the send methods cannot disagree about it, and attaches
// no extra data. False means nothing was sent.
template <class R>
bool Post(int32_t msgType, std::shared_ptr<R> record, engine::Runtime& runtime) {
  return HttpMsgReq::HttpSendMsg(msgType, std::move(record), HttpMsgReq::IsLocking(msgType), {},
                                 ConnectionType::POST, runtime);
}

}  // namespace

// The table is a service of the runtime, so requests sent through one runtime are looked up and
// cleared through that same one.
HttpMsgReq::Table& HttpMsgReq::GetTable(engine::Runtime& runtime) {
  return runtime.Service<Table>();
}

// False reaches the caller when an earlier save is still unanswered or there is no server link.
bool HttpMsgReq::SaveUpload::SendGameSave(const OrderedMap<std::string, std::string>& updateSave) {
  return HttpMsgReq::SendGameSave(updateSave);
}

// A locking message is refused while its predecessor is unanswered and counts towards keeping the
// spinner up. The two exceptions may be sent again at any time; a second 40971 simply replaces the
// first one's table entry.
bool HttpMsgReq::IsLocking(int32_t msgType) {
  return msgType != HttpMsgId::HANDLE_HEARTBEAT && msgType != HttpMsgId::HANDLE_CHECK_INFULL;
}

void HttpMsgReq::ShowWaittingWindow() {
  if (UI::instance) UI::instance->ShowWindow<UIWaittingWindow>();
}

void HttpMsgReq::HideWaittingWindow() {
  if (!UI::instance) return;
  if (UIWaittingWindow* window = UI::instance->FindWindow<UIWaittingWindow>(); window && window->IsVisible())
    window->Hide();
}

// ---------------------------------------------------------------- the sends

void HttpMsgReq::SendGetInitReq(engine::Runtime& runtime) {
  auto record = std::make_shared<GetInitReqDef>();
  record->agentId = User().GetAgentId();
  record->countryCode = Phone().countryCode;
  record->platform = kPlatform;
  // Without a data centre this is a set but empty text, so the member is not written as null.
  record->versionNum = DataCenter::instance ? DataCenter::instance->m_sSystemVersion : std::string();
  record->languageCode = User().languageCode;
  record->noticeKey = std::string();
  Post(HttpMsgId::HANDLE_GET_INIT, std::move(record), runtime);
}

void HttpMsgReq::SendLoginReq(std::string_view accountName, std::string_view password,
                              engine::Runtime& runtime) {
  const DataCenterUser& user = User();
  const DataCenterPhone& phone = Phone();
  auto record = std::make_shared<LoginReqDef>();
  record->agentId = user.GetAgentId();
  record->loginChannel = user.GetLoginType();
  // The same two arguments land in different fields depending on the login type. The fields of the
  // other types stay unset and are written as null; every type without its own case uses openId
  // and openKey.
  switch (static_cast<ELoginType>(user.GetLoginType())) {
    case ELoginType::Google:
      record->googleUserID = Text(accountName);
      record->googleIdToken = Text(password);
      record->googleClientId = DataGameParam::GetGoogleClientId(runtime);
      break;
    case ELoginType::Apple:
      record->appleUserID = Text(accountName);
      record->appleIdentityToken = Text(password);
      break;
    default:
      record->openId = Text(accountName);
      record->openKey = Text(password);
      break;
  }
  record->countryCode = phone.countryCode;
  record->clientVersion = std::string(DataGameParam::BUNDLE_VERSION_NUMBER);
  record->androidCodeVersion = phone.versionCode;
  record->isp = phone.isp;
  record->netType = phone.netType;
  record->languageCode = phone.languageCode;
  record->afStatus = user.GetAttributionStatus();
  record->afMediaSource = user.GetMediaSource();
  record->afAdName = user.GetCampaign();
  record->afId = user.GetAttributionId();
  record->gaid = phone.gaid;
  record->brand = phone.brand;
  record->model = phone.model;
  record->systemVersion = phone.systemVersion;
  Post(HttpMsgId::HANDLE_LOGIN, std::move(record), runtime);
}

void HttpMsgReq::SendUserInfoReq(engine::Runtime& runtime) {
  Post(HttpMsgId::HANDLE_USER_INFO, std::make_shared<UserInfoReqDef>(), runtime);
}

void HttpMsgReq::SendDeleteUser(engine::Runtime& runtime) {
  Post(HttpMsgId::DELETE_USER, std::make_shared<DeleteUserReq>(), runtime);
}

void HttpMsgReq::SendBindFBReq(std::string_view userId, std::string_view accessToken,
                               engine::Runtime& runtime) {
  auto record = std::make_shared<BindFBReqDef>();
  record->openId = Text(userId);
  record->openKey = Text(accessToken);
  Post(HttpMsgId::HANDLE_BIND_FB, std::move(record), runtime);
}

void HttpMsgReq::SendBindGoogleReq(std::string_view accountId, std::string_view idToken,
                                   engine::Runtime& runtime) {
  auto record = std::make_shared<BindGoogleReqDef>();
  record->googleUserID = Text(accountId);
  record->googleIdToken = Text(idToken);
  record->googleClientId = DataGameParam::GetGoogleClientId(runtime);
  Post(HttpMsgId::HANDLE_BIND_GOOGLE, std::move(record), runtime);
}

bool HttpMsgReq::SendGameSave(const TextMap& updateSave, engine::Runtime& runtime) {
  auto record = std::make_shared<GameSaveReqDef>();
  // The record holds its own copy, so the caller may change its map while the request is pending.
  record->updateSave = updateSave;
  return Post(HttpMsgId::HANDLE_GAME_SAVE, std::move(record), runtime);
}

void HttpMsgReq::SendCheckInfullReq(std::string_view centerOrderNo, engine::Runtime& runtime) {
  auto record = std::make_shared<CheckInfullReqDef>();
  record->centerOrderNo = Text(centerOrderNo);
  Post(HttpMsgId::HANDLE_CHECK_INFULL, std::move(record), runtime);
}

void HttpMsgReq::SendCreateTridOrderReq(int32_t payId, std::string_view infullScene,
                                        const TextMap& extendParame, int32_t infullType, int32_t /*propId*/,
                                        int32_t /*expireTime*/, engine::Runtime& runtime) {
  auto record = std::make_shared<CreateTridOrderReqDef>();
  record->IAPID = payId;
  record->InfullType = infullType;
  record->infullScene = Text(infullScene);
  record->extendParame = extendParame;
  record->idfv = Phone().idfv;
  Post(HttpMsgId::HANDLE_CREATE_ORDER, std::move(record), runtime);
}

void HttpMsgReq::SendSubmitGPReceiptReq(std::string_view receipt, std::string_view signature,
                                        std::string_view centerOrderNo, bool isSubscription,
                                        bool continueSubscription, int32_t payId, engine::Runtime& runtime) {
  auto record = std::make_shared<SubmitGPReceiptReqDef>();
  record->CenterOrderNo = Text(centerOrderNo);
  record->ReceiptData = Text(receipt);
  record->SignatureData = Text(signature);
  record->isSubscription = isSubscription;
  record->continueSubscription = continueSubscription;
  record->subscriptionIapid = payId;
  Post(HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT, std::move(record), runtime);
}

// ---------------------------------------------------------------- the table

bool HttpMsgReq::HttpSendMsg(int32_t msgType, std::shared_ptr<ReqHeadDef> record, bool lockWindow,
                             std::any other, ConnectionType connectionType, engine::Runtime& runtime) {
  Log::Warning("测试发送消息 " + HttpMsgId::Hex(msgType));
  auto& table = GetTable(runtime).m_dicSendReqMsg;
  // Only the same id blocks: a second login (4) is refused while the first is pending, but user
  // information (5) still goes out.
  if (table.contains(msgType) && lockWindow) {
    Log::Warning("HttpMsgReq 上一个请求没有回应，不能再请求了 byMsgType = " + HttpMsgId::Hex(msgType));
    return false;
  }
  SimpleMsgDispatchCenter* pump = SimpleMsgDispatchCenter::instance;
  // Checked before the spinner and the table are touched, so a message that cannot be sent leaves
  // neither a spinner nor an entry that would block the next attempt.
  if (!pump || !pump->GetDispatcher()) {
    Log::Error("No server link: message " + HttpMsgId::Hex(msgType) + " is not sent");
    return false;
  }
  if (lockWindow && runtime.ActiveScene().Name() == kLoginScene) ShowWaittingWindow();

  auto reqInfo = std::make_shared<DicReqInfo>();
  reqInfo->m_fTime = static_cast<float>(runtime.Time());
  reqInfo->m_bLockWindow = lockWindow;
  reqInfo->m_reqMsg = std::move(record);
  reqInfo->m_other = std::move(other);
  // The pump must get reqInfo before the move below empties it; in the other order it would
  // receive a null pointer. While SendMsg runs, the table does not yet hold this entry.
  pump->SendMsg(reqInfo, msgType, connectionType);
  // Overwrites an older entry of a non-locking id, so the table knows only the latest request of
  // each id.
  table.insert_or_assign(msgType, std::move(reqInfo));
  return true;
}

// Removes and returns the pending entry, or null when there is none. Removal is also what allows a
// locking message to be sent again, so it has to happen for each handled answer.
std::shared_ptr<DicReqInfo> HttpMsgReq::GetMsgRes(int32_t msgType, engine::Runtime& runtime) {
  auto& table = GetTable(runtime).m_dicSendReqMsg;
  std::shared_ptr<DicReqInfo> entry;
  if (const auto found = table.find(msgType); found != table.end()) {
    // Copied out first, because the erase destroys the table's own pointer and invalidates the
    // iterator. Erasing before the loop below also keeps this entry from counting as still
    // pending.
    entry = found->second;
    table.erase(msgType);
  }
  // Also for an id without an entry (answered after a clear): a spinner nothing waits for must go.
  for (const auto& [id, pending] : table)
    if (pending && pending->m_bLockWindow) return entry;
  // Reached only when no locking entry is left. With 4 and 40971 pending, taking 4 leaves just the
  // non-locking 40971, so the spinner goes; with 4 and 5 pending, it stays.
  HideWaittingWindow();
  return entry;
}

// Leaves the entry in place, so the id stays blocked for locking messages; null when nothing is
// pending.
std::shared_ptr<DicReqInfo> HttpMsgReq::GetMsgReq(int32_t msgType, engine::Runtime& runtime) {
  const auto& table = GetTable(runtime).m_dicSendReqMsg;
  const auto found = table.find(msgType);
  return found == table.end() ? nullptr : found->second;
}

// Logs record names only, then forgets all pending requests, which unblocks their ids. The spinner
// is not touched here.
void HttpMsgReq::ClearReqMsg(engine::Runtime& runtime) {
  auto& table = GetTable(runtime).m_dicSendReqMsg;
  Log::Info("QX_KdHttpMsgReq:ClearReqMsg");
  for (const auto& [id, entry] : table) {
    const std::string_view recordName = entry && entry->m_reqMsg ? entry->m_reqMsg->RecordName() : "none";
    Log::Info("QX_KdHttpMsgReq:ClearReqMsg " + HttpMsgId::Hex(id) + " " + std::string(recordName));
  }
  // Nothing is cancelled in the pump: an answer arriving later finds no entry, and GetMsgRes
  // returns null for it unless the id was sent again.
  table.clear();
}

}  // namespace tv
