/*
 * Turns one decoded request into one answer JSON. Handle refuses a request without a document or a
 * known message id, checks the token where the id needs one, and Dispatch then hands the root
 * object to the method for that id. Those methods check the members they read before they touch
 * the store, and write their result through AnswerWriter, which puts the head in front of the
 * body. A refusal becomes a head-only answer with a result code and its text. The switches may
 * change while requests run, so they are read as a copy taken under their mutex.
 */
#include "devserver/MessageHandler.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/DataGameSave.h"
#include "data/JsonWriter.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver {
namespace {

namespace MsgId {
constexpr int32_t kInit = 1;
constexpr int32_t kLogin = 4;
constexpr int32_t kUserInfo = 5;
constexpr int32_t kDeleteUser = 7;
constexpr int32_t kHeartBeat = 16;
constexpr int32_t kBindFb = 32;
constexpr int32_t kBindGoogle = 35;
constexpr int32_t kGameSave = 69;
constexpr int32_t kCheckInfull = 40971;
constexpr int32_t kCreateOrder = 40972;
constexpr int32_t kSubmitReceipt = 40973;
}  // namespace MsgId

namespace LoginType {
constexpr int32_t kFacebook = 3;
constexpr int32_t kGuest = 5;
constexpr int32_t kGoogle = 7;
constexpr int32_t kApple = 9;
}  // namespace LoginType

constexpr uint32_t kForcedUpdateLevel = 2;
constexpr size_t kMaxSaveNameLength = 64;
constexpr std::string_view kNoExtras = "{}";

// Dispatch relies on this list: its default branch answers success for the heartbeat, so an id
// added here without a case there would be answered with success and do nothing.
bool IsKnown(int32_t msgType) {
  switch (msgType) {
    case MsgId::kInit:
    case MsgId::kLogin:
    case MsgId::kUserInfo:
    case MsgId::kDeleteUser:
    case MsgId::kHeartBeat:
    case MsgId::kBindFb:
    case MsgId::kBindGoogle:
    case MsgId::kGameSave:
    case MsgId::kCheckInfull:
    case MsgId::kCreateOrder:
    case MsgId::kSubmitReceipt:
      return true;
    default:
      return false;
  }
}

// Names the exceptions only, so a newly added id needs a token until it is listed here. Login has
// to be exempt because its answer is what hands out the token.
bool NeedsToken(int32_t msgType) {
  return msgType != MsgId::kInit && msgType != MsgId::kLogin && msgType != MsgId::kHeartBeat;
}

// A code without a case, kSuccess among them, gives an empty text. The views point at string
// literals and so stay valid after the return.
std::string_view ErrorText(int32_t code) {
  switch (code) {
    case ResultCode::kTokenExpiry:
      return "the login has expired";
    case ResultCode::kSystemError:
      return "server error";
    case ResultCode::kParamError:
      return "bad parameters";
    case ResultCode::kSocialIdTaken:
      return "the social account belongs to another player";
    case ResultCode::kNewGuestError:
      return "the guest key does not match";
    case ResultCode::kOrderUnknown:
      return "unknown order";
    case ResultCode::kPurchaseTokenTaken:
      return "the purchase belongs to another order";
    default:
      return "";
  }
}

// One answer object: the head first, then the body members the caller writes.
class AnswerWriter {
 public:
  // Opens the root object and leaves it open for the body members until Finish closes it. The code
  // is also kept in code_, so that Answer::code and the "code" member agree.
  explicit AnswerWriter(int32_t code = ResultCode::kSuccess, std::string_view errorMsg = {}) : code_(code) {
    out_.StartObject();
    out_.Key("code");
    out_.Int(code);
    out_.Key("_pt");
    out_.Int(0);
    out_.Key("_unlockfuns");
    out_.StartArray();
    out_.EndArray();
    out_.Key("errorMsg");
    out_.String(errorMsg);
  }
  // For nested arrays and objects. Text and Int write to the same writer and so land in whichever
  // object is open at that moment; UserInfo uses this to fill its purchase entries.
  JsonWriter& Out() { return out_; }
  void Text(std::string_view name, std::string_view value) {
    out_.Key(name);
    out_.String(value);
  }
  void Int(std::string_view name, int32_t value) {
    out_.Key(name);
    out_.Int(value);
  }
  // Call it once, after every nested object and array has been closed, since it ends the root
  // object and takes the text out of the writer. If the writer yields no text, the body is dropped
  // and a head-only system error takes its place.
  MessageHandler::Answer Finish() {
    out_.EndObject();
    std::optional<std::string> json = out_.Take();
    if (!json) return MessageHandler::HeadOnly(ResultCode::kSystemError, ErrorText(ResultCode::kSystemError));
    return {code_, std::move(*json)};
  }

 private:
  int32_t code_;
  JsonWriter out_;
};

MessageHandler::Answer Failure(int32_t code) {
  return MessageHandler::HeadOnly(code, ErrorText(code));
}

// A text member; missing or null reads as empty, any other type as none.
std::optional<std::string_view> TextMember(const JsonValue& root, std::string_view name) {
  const std::optional<JsonValue> value = root.Find(name);
  if (!value || value->IsNull()) return std::string_view();
  // None therefore means a wrong type, which callers answer with kParamError. A missing member
  // gets past that test as empty text, so a caller that needs content must also test empty(), as
  // Bind does.
  return value->String();
}

// Unlike TextMember, a missing member gives none here, so callers refuse an absent number just
// like one of the wrong type.
std::optional<int32_t> IntMember(const JsonValue& root, std::string_view name) {
  const std::optional<JsonValue> value = root.Find(name);
  return value ? value->Int32() : std::nullopt;
}

// Writes only the value, with all fields present but empty. The caller must have written the key
// just before, as Init does with "maintain".
void WriteNotice(JsonWriter& out) {
  out.StartObject();
  for (const std::string_view field :
       {"id", "priority", "layout", "title", "content", "link", "buttonStr", "frequency", "contentDate"}) {
    out.Key(field);
    out.String("");
  }
  out.EndObject();
}

// Accepts 1 to 64 ASCII letters, digits and underscores: "slot_1" passes, "slot-1" and a name of
// 65 characters do not. The spelled-out ranges keep the result independent of the locale and
// refuse bytes outside ASCII whether char is signed or not.
bool IsSaveName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSaveNameLength) return false;
  for (const char c : name) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_') return false;
  }
  return true;
}

// A check only: the unpacked envelope is thrown away, and GameSave passes on the packed text as it
// arrived.
bool IsPackedEnvelope(std::string_view packed) {
  const std::optional<std::string> envelope = MsgBodyCodec::Unpack(packed);
  return envelope && DataGameSave::FromJson(*envelope).has_value();
}

// The JSON object text of a text-to-text map; "{}" for none, nothing for another shape.
std::optional<std::string> ExtrasText(const JsonValue& root, std::string_view name) {
  const std::optional<JsonValue> map = root.Find(name);
  if (!map || map->IsNull()) return std::string(kNoExtras);
  if (!map->IsObject()) return std::nullopt;
  // One value that is no string refuses the whole map: {"a":"1"} passes, {"a":1} gives none and
  // CreateOrder answers kParamError. An empty object has nothing to check and passes.
  for (size_t i = 0; i < map->MemberCount(); ++i)
    if (!map->MemberValue(i).IsString()) return std::nullopt;
  return map->Text();
}

}  // namespace

MessageHandler::Answer MessageHandler::HeadOnly(int32_t code, std::string_view errorMsg) {
  return AnswerWriter(code, errorMsg).Finish();
}

void MessageHandler::SetSwitches(DevSwitches switches) {
  const std::lock_guard lock(switchesMutex_);
  switches_ = std::move(switches);
}

// Returns a copy, so a request keeps working with one consistent set even if SetSwitches runs on
// another thread meanwhile.
DevSwitches MessageHandler::Switches() const {
  const std::lock_guard lock(switchesMutex_);
  return switches_;
}

MessageHandler::Answer MessageHandler::Handle(const DecodedRequest& request) {
  const std::optional<int32_t> msgType = request.MsgType();
  if (!request.document || !msgType || !IsKnown(*msgType)) return Failure(ResultCode::kParamError);
  // Init and login ignore the id, so a missing one is no error here. For the other ids, 0 goes to
  // Authenticate like any other id, and a missing token goes there as empty text.
  const int32_t userId = request.UserId().value_or(0);
  try {
    // The store is asked only for ids that need a token. The call sits inside the try because a
    // store failure here must also end as kSystemError and not leave Handle as an exception.
    if (NeedsToken(*msgType) && !store_.Authenticate(userId, request.Token().value_or("")))
      return Failure(ResultCode::kTokenExpiry);
    return Dispatch(*msgType, userId, request.document->Root());
  } catch (const std::runtime_error&) {
    // The store or the random source failed; the request changed nothing.
    return Failure(ResultCode::kSystemError);
  }
}

MessageHandler::Answer MessageHandler::Dispatch(int32_t msgType, int32_t userId, const JsonValue& root) {
  switch (msgType) {
    case MsgId::kInit:
      return Init();
    case MsgId::kLogin:
      return Login(root);
    case MsgId::kUserInfo:
      return UserInfo(userId);
    case MsgId::kDeleteUser:
      return DeleteUser(userId);
    // Both binding messages end in Bind and differ only in the member that carries the id and in
    // the channel. An absent member arrives there as empty text and is refused there.
    case MsgId::kBindFb: {
      const std::optional<std::string_view> openId = TextMember(root, "openId");
      if (!openId) return Failure(ResultCode::kParamError);
      return Bind(userId, LoginType::kFacebook, *openId);
    }
    case MsgId::kBindGoogle: {
      const std::optional<std::string_view> googleUserId = TextMember(root, "googleUserID");
      if (!googleUserId) return Failure(ResultCode::kParamError);
      return Bind(userId, LoginType::kGoogle, *googleUserId);
    }
    case MsgId::kGameSave:
      return GameSave(userId, root);
    case MsgId::kCheckInfull:
      return CheckInfull(userId, root);
    case MsgId::kCreateOrder:
      return CreateOrder(userId, root);
    case MsgId::kSubmitReceipt:
      return SubmitReceipt(userId, root);
    default:  // the heartbeat
      return HeadOnly(ResultCode::kSuccess, "");
  }
}

MessageHandler::Answer MessageHandler::Init() {
  const DevSwitches switches = Switches();
  AnswerWriter answer;
  JsonWriter& out = answer.Out();
  out.Key("serverTime");
  // Milliseconds since the epoch are far beyond 32 bits, so the Int helper cannot carry them.
  out.Int64(clock_.NowMillis());
  answer.Text("resVer", switches.resVer);
  answer.Int("needStep", 0);
  answer.Text("updateUrl", switches.updateUrl);
  answer.Int("updateLevel", switches.forceUpdate ? kForcedUpdateLevel : 0);
  answer.Int("language", 0);
  answer.Text("same", "");
  answer.Text("noticeKey", "");
  out.Key("maintain");
  WriteNotice(out);
  for (const std::string_view list : {"gameList", "popupList"}) {
    out.Key(list);
    out.StartArray();
    out.EndArray();
  }
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::Login(const JsonValue& root) {
  const std::optional<int32_t> channel = IntMember(root, "loginChannel");
  if (!channel) return Failure(ResultCode::kParamError);
  // The channel decides which two members hold the credentials. Guest and Facebook share these
  // defaults, Google and Apple replace both, and an unknown channel is refused before any member
  // is read.
  std::string_view idName = "openId";
  std::string_view keyName = "openKey";
  if (*channel == LoginType::kGoogle) {
    idName = "googleUserID";
    keyName = "googleIdToken";
  } else if (*channel == LoginType::kApple) {
    idName = "appleUserID";
    keyName = "appleIdentityToken";
  } else if (*channel != LoginType::kGuest && *channel != LoginType::kFacebook) {
    return Failure(ResultCode::kParamError);
  }
  const std::optional<std::string_view> id = TextMember(root, idName);
  const std::optional<std::string_view> key = TextMember(root, keyName);
  if (!id || !key) return Failure(ResultCode::kParamError);
  DevStore::Login login;
  if (*channel == LoginType::kGuest) {
    login = store_.LoginGuest(*id, *key, clock_.NowSeconds());
  } else {
    // Only social logins need an id. A guest's empty id and key go on to LoginGuest, which decides
    // what they mean.
    if (id->empty()) return Failure(ResultCode::kParamError);
    login = store_.LoginSocial(*channel, *id, *key, clock_.NowSeconds());
  }
  if (login.code != ResultCode::kSuccess) return Failure(login.code);
  AnswerWriter answer;
  // Id, token and credentials are taken from the store's result and not from the request, because
  // a guest may have sent empty ones.
  answer.Int("userId", login.userId);
  answer.Text("userToken", login.token);
  answer.Text("openId", login.openId);
  answer.Text("openKey", login.openKey);
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::UserInfo(int32_t userId) {
  const std::optional<DevStore::UserInfo> info = store_.ReadUser(userId);
  // Authenticate ran as a separate store call, so another request may have deleted the user since.
  // The client then gets the same answer as for an expired token.
  if (!info) return Failure(ResultCode::kTokenExpiry);
  const DevSwitches switches = Switches();
  AnswerWriter answer;
  JsonWriter& out = answer.Out();
  answer.Int("userId", userId);
  answer.Int("regDate", info->regDate);
  answer.Int("totalInfullNum", info->totalInfull);
  // Both arms become a temporary std::string that lives until the end of the statement, so the
  // view stays valid while Text runs.
  answer.Text("keyTester", switches.tester ? keyTester_ : "");
  out.Key("infull");
  out.StartArray();
  for (const DevStore::Purchase& purchase : info->infull) {
    out.StartObject();
    answer.Int("itemId", purchase.itemId);
    answer.Int("buyCount", purchase.buyCount);
    answer.Int("buyDate", purchase.buyDate);
    // The server doubles nothing; whether a purchase was doubled is the client's own record.
    answer.Int("hasDouble", 0);
    out.EndObject();
  }
  out.EndArray();
  out.Key("gameSave");
  out.StartObject();
  // Each save becomes a member under its own name, and its value goes out just as the store
  // returns it, without unpacking.
  for (const auto& [name, value] : info->saves) answer.Text(name, value);
  out.EndObject();
  answer.Int("enableAndroidLocalPush", switches.enableAndroidLocalPush ? 1 : 0);
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::DeleteUser(int32_t userId) {
  // Success follows whenever the call returns; only a std::runtime_error, caught in Handle, gives
  // another answer.
  store_.DeleteUser(userId);
  return HeadOnly(ResultCode::kSuccess, "");
}

MessageHandler::Answer MessageHandler::Bind(int32_t userId, int32_t channel, std::string_view socialId) {
  if (socialId.empty()) return Failure(ResultCode::kParamError);
  const int32_t code = store_.Bind(userId, channel, socialId);
  if (code != ResultCode::kSuccess) return Failure(code);
  AnswerWriter answer;
  answer.Text("awardStr", "");
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::GameSave(int32_t userId, const JsonValue& root) {
  const std::optional<JsonValue> saves = root.Find("updateSave");
  if (!saves || !saves->IsObject()) return Failure(ResultCode::kParamError);
  // Entries are gathered first and stored in one call after the loop. If the third of three saves
  // is bad, the first two are not stored either. An empty object passes and hands the store an
  // empty list.
  std::vector<std::pair<std::string, std::string>> entries;
  for (size_t i = 0; i < saves->MemberCount(); ++i) {
    const std::string_view name = saves->MemberName(i);
    const std::optional<std::string_view> packed = saves->MemberValue(i).String();
    if (!IsSaveName(name) || !packed || !IsPackedEnvelope(*packed)) return Failure(ResultCode::kParamError);
    entries.emplace_back(name, *packed);
  }
  store_.StoreSaves(userId, entries);
  return HeadOnly(ResultCode::kSuccess, "");
}

MessageHandler::Answer MessageHandler::CreateOrder(int32_t userId, const JsonValue& root) {
  const std::optional<int32_t> payId = IntMember(root, "IAPID");
  const std::optional<std::string> extras = ExtrasText(root, "extendParame");
  if (!payId || !extras) return Failure(ResultCode::kParamError);
  // The order script is taken only after the members have passed, so a refused request does not
  // use up a script meant for the next order.
  const std::string orderNo =
      store_.CreateOrder(userId, *payId, *extras, faults_.TakeOrderScript(), clock_.NowSeconds());
  AnswerWriter answer;
  answer.Text("centerOrderNo", orderNo);
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::SubmitReceipt(int32_t userId, const JsonValue& root) {
  // The request spells this member with a capital C, whereas CheckInfull and the answers use a
  // small one.
  const std::optional<std::string_view> orderNo = TextMember(root, "CenterOrderNo");
  const std::optional<std::string_view> receipt = TextMember(root, "ReceiptData");
  if (!orderNo || !receipt) return Failure(ResultCode::kParamError);
  // ReceiptData is JSON inside a JSON string, so it needs a parse of its own before its members
  // can be read.
  const std::optional<JsonDocument> purchase = JsonDocument::Parse(*receipt);
  if (!purchase || !purchase->Root().IsObject()) return Failure(ResultCode::kParamError);
  const std::optional<std::string_view> purchaseToken = TextMember(purchase->Root(), "purchaseToken");
  const std::optional<std::string_view> payload = TextMember(purchase->Root(), "developerPayload");
  if (!purchaseToken || purchaseToken->empty() || !payload) return Failure(ResultCode::kParamError);
  // The store carries the order number as the purchase's payload: another one means another order.
  if (*payload != *orderNo) return Failure(ResultCode::kOrderUnknown);
  const int32_t code = store_.SubmitReceipt(userId, *orderNo, *purchaseToken);
  if (code != ResultCode::kSuccess) return Failure(code);
  AnswerWriter answer;
  answer.Text("centerOrderNo", *orderNo);
  return answer.Finish();
}

MessageHandler::Answer MessageHandler::CheckInfull(int32_t userId, const JsonValue& root) {
  const std::optional<std::string_view> orderNo = TextMember(root, "centerOrderNo");
  if (!orderNo) return Failure(ResultCode::kParamError);
  const DevStore::OrderState order = store_.CheckOrder(userId, *orderNo, clock_.NowSeconds());
  // The code tells whether the order could be looked up, the state how the payment stands. An
  // order whose payment failed can thus still be answered with kSuccess and its state in
  // iInfullState.
  if (order.code != ResultCode::kSuccess) return Failure(order.code);
  AnswerWriter answer;
  answer.Int("iInfullState", order.state);
  answer.Int("iTotalInfullNum", order.totalInfull);
  answer.Int("itemId", order.payId);
  answer.Text("itemExtend", order.extend);
  return answer.Finish();
}

}  // namespace tv::devserver
