#pragma once
// The wire records of every server message: one request record (head ReqHeadDef + body) and one answer
// record (head ResHeadDef + body) per message, each declared once with its field list. A record travels
// as one JSON object whose members are the listed fields, named exactly as written: every field is
// written (zeros and empty collections included), texts not set (std::optional) as null.
//
// Requests are written with MsgRecordJson::Write: a text that is not UTF-8 (device fields come from the
// plug-in) goes out with U+FFFD in place of the bad bytes, so no message is dropped for it. Answers are
// read field by field with MsgRecordJson::Read: a missing member keeps the field's default, a member of
// the wrong type keeps the default too and is named in one warning per answer (names only, never
// values: answers carry tokens), unknown members are ignored.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataCenterUser.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/RecordFields.h"
#include "framework/Log.h"
#include "framework/OrderedMap.h"
#include "net/HttpMsgId.h"

namespace tv {

using OptText = std::optional<std::string>;
using TextMap = OrderedMap<std::string, std::string>;

class MsgRecordJson {
 public:
  MsgRecordJson() = delete;

  // The record's JSON; none (with the reason in *error) only for a float that is not finite.
  template <class R>
  static std::optional<std::string> Write(const R& record, std::string* error = nullptr) {
    JsonWriter out(JsonWriter::InvalidUtf8::Replace);
    RecordJson::Write(record, out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Take();
  }

  // The answer JSON of message msgType read into a fresh R, as described above; a text that is no JSON
  // object fills nothing (one warning).
  template <class R>
  static R Read(std::string_view json, int32_t msgType) {
    R record{};
    const std::optional<JsonDocument> document = JsonDocument::Parse(json);
    const std::vector<std::string> refused =
        document ? RecordJson::ReadEachField(document->Root(), record) : std::vector<std::string>{""};
    if (!refused.empty()) WarnRefused(msgType, R::kRecordName, refused);
    return record;
  }

 private:
  static void WarnRefused(int32_t msgType, std::string_view recordName,
                          const std::vector<std::string>& fields);
};

// ---------------------------------------------------------------- heads

// The head of every request, filled by the transport once per message.
struct ReqHeadDef {
  virtual ~ReqHeadDef() = default;
  // The record's class name (for the log, which never carries a record's values).
  virtual std::string_view RecordName() const = 0;
  // MsgRecordJson::Write of the whole record.
  virtual std::optional<std::string> ToJson(std::string* error = nullptr) const = 0;

  int32_t userId = 0;
  OptText token;
  int32_t msgType = 0;
  // Server milliseconds when the message was first sent.
  int64_t timestamp = 0;
  int32_t language = 0;
  OptText uuid2;
};

// The base of the request records: D lists the head's fields first through ReqFieldsOf.
template <class D>
struct ReqDef : ReqHeadDef {
  std::string_view RecordName() const override { return D::kRecordName; }
  std::optional<std::string> ToJson(std::string* error = nullptr) const override {
    return MsgRecordJson::Write(static_cast<const D&>(*this), error);
  }
};

// A request's field list: the head's fields, then the body's added with Field.
template <class D>
RecordFieldListBuilder<D> ReqFieldsOf() {
  return RecordFieldsOf<D>()
      .Field("userId", &ReqHeadDef::userId)
      .Field("token", &ReqHeadDef::token)
      .Field("msgType", &ReqHeadDef::msgType)
      .Field("timestamp", &ReqHeadDef::timestamp)
      .Field("language", &ReqHeadDef::language)
      .Field("uuid2", &ReqHeadDef::uuid2);
}

// The head of every answer; read alone by the router before the handler reads the whole answer.
struct ResHeadDef {
  static constexpr std::string_view kRecordName = "ResHeadDef";
  static RecordFieldList<ResHeadDef> Fields();

  int32_t code = 0;
  int32_t _pt = 0;
  std::vector<int32_t> _unlockfuns;
  OptText errorMsg;
};

// An answer's field list: the head's fields, then the body's added with Field.
template <class D>
RecordFieldListBuilder<D> ResFieldsOf() {
  return RecordFieldsOf<D>()
      .Field("code", &ResHeadDef::code)
      .Field("_pt", &ResHeadDef::_pt)
      .Field("_unlockfuns", &ResHeadDef::_unlockfuns)
      .Field("errorMsg", &ResHeadDef::errorMsg);
}

inline RecordFieldList<ResHeadDef> ResHeadDef::Fields() {
  return ResFieldsOf<ResHeadDef>();
}

// Declares the record name and the field list of a record class.
#define TV_MSG_RECORD(Name, ...)                         \
  static constexpr std::string_view kRecordName = #Name; \
  static RecordFieldList<Name> Fields() {                \
    return __VA_ARGS__;                                  \
  }

// ---------------------------------------------------------------- 1 init

struct GetInitReqDef final : ReqDef<GetInitReqDef> {
  TV_MSG_RECORD(GetInitReqDef, ReqFieldsOf<GetInitReqDef>()
                                   .Field("agentId", &GetInitReqDef::agentId)
                                   .Field("countryCode", &GetInitReqDef::countryCode)
                                   .Field("platform", &GetInitReqDef::platform)
                                   .Field("versionNum", &GetInitReqDef::versionNum)
                                   .Field("languageCode", &GetInitReqDef::languageCode)
                                   .Field("noticeKey", &GetInitReqDef::noticeKey))
  int32_t agentId = 0;
  OptText countryCode;
  int32_t platform = 0;
  OptText versionNum;
  OptText languageCode;
  OptText noticeKey;
};

// A server notice (the client shows none).
struct Notice {
  TV_MSG_RECORD(Notice, RecordFieldsOf<Notice>()
                            .Field("id", &Notice::id)
                            .Field("priority", &Notice::priority)
                            .Field("layout", &Notice::layout)
                            .Field("title", &Notice::title)
                            .Field("content", &Notice::content)
                            .Field("link", &Notice::link)
                            .Field("buttonStr", &Notice::buttonStr)
                            .Field("frequency", &Notice::frequency)
                            .Field("contentDate", &Notice::contentDate))
  OptText id;
  OptText priority;
  OptText layout;
  OptText title;
  OptText content;
  OptText link;
  OptText buttonStr;
  OptText frequency;
  OptText contentDate;
};

struct GetInitResDef final : ResHeadDef {
  TV_MSG_RECORD(GetInitResDef, ResFieldsOf<GetInitResDef>()
                                   .Field("serverTime", &GetInitResDef::serverTime)
                                   .Field("resVer", &GetInitResDef::resVer)
                                   .Field("needStep", &GetInitResDef::needStep)
                                   .Field("updateUrl", &GetInitResDef::updateUrl)
                                   .Field("updateLevel", &GetInitResDef::updateLevel)
                                   .Field("language", &GetInitResDef::language)
                                   .Field("same", &GetInitResDef::same)
                                   .Field("noticeKey", &GetInitResDef::noticeKey)
                                   .Field("maintain", &GetInitResDef::maintain)
                                   .Field("gameList", &GetInitResDef::gameList)
                                   .Field("popupList", &GetInitResDef::popupList))
  int64_t serverTime = 0;
  OptText resVer;
  int32_t needStep = 0;
  OptText updateUrl;
  // 2: forced update.
  uint8_t updateLevel = 0;
  int32_t language = 0;
  OptText same;
  OptText noticeKey;
  Notice maintain;
  std::vector<Notice> gameList;
  std::vector<Notice> popupList;
};

// ---------------------------------------------------------------- 4 login

struct LoginReqDef final : ReqDef<LoginReqDef> {
  TV_MSG_RECORD(LoginReqDef, ReqFieldsOf<LoginReqDef>()
                                 .Field("agentId", &LoginReqDef::agentId)
                                 .Field("openId", &LoginReqDef::openId)
                                 .Field("openKey", &LoginReqDef::openKey)
                                 .Field("loginChannel", &LoginReqDef::loginChannel)
                                 .Field("countryCode", &LoginReqDef::countryCode)
                                 .Field("clientVersion", &LoginReqDef::clientVersion)
                                 .Field("androidCodeVersion", &LoginReqDef::androidCodeVersion)
                                 .Field("googleUserID", &LoginReqDef::googleUserID)
                                 .Field("googleIdToken", &LoginReqDef::googleIdToken)
                                 .Field("googleClientId", &LoginReqDef::googleClientId)
                                 .Field("isp", &LoginReqDef::isp)
                                 .Field("netType", &LoginReqDef::netType)
                                 .Field("languageCode", &LoginReqDef::languageCode)
                                 .Field("afStatus", &LoginReqDef::afStatus)
                                 .Field("afMediaSource", &LoginReqDef::afMediaSource)
                                 .Field("afAdName", &LoginReqDef::afAdName)
                                 .Field("afId", &LoginReqDef::afId)
                                 .Field("deepLinkType", &LoginReqDef::deepLinkType)
                                 .Field("gaid", &LoginReqDef::gaid)
                                 .Field("screenScale", &LoginReqDef::screenScale)
                                 .Field("brand", &LoginReqDef::brand)
                                 .Field("model", &LoginReqDef::model)
                                 .Field("screenWidth", &LoginReqDef::screenWidth)
                                 .Field("screenHeight", &LoginReqDef::screenHeight)
                                 .Field("systemVersion", &LoginReqDef::systemVersion)
                                 .Field("cdnIP", &LoginReqDef::cdnIP)
                                 .Field("appleUserID", &LoginReqDef::appleUserID)
                                 .Field("appleIdentityToken", &LoginReqDef::appleIdentityToken))
  int32_t agentId = 0;
  OptText openId;
  OptText openKey;
  int32_t loginChannel = 0;
  OptText countryCode;
  OptText clientVersion;
  int32_t androidCodeVersion = 0;
  OptText googleUserID;
  OptText googleIdToken;
  OptText googleClientId;
  OptText isp;
  OptText netType;
  OptText languageCode;
  OptText afStatus;
  OptText afMediaSource;
  OptText afAdName;
  OptText afId;
  int32_t deepLinkType = 0;
  OptText gaid;
  int32_t screenScale = 0;
  OptText brand;
  OptText model;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  OptText systemVersion;
  OptText cdnIP;
  OptText appleUserID;
  OptText appleIdentityToken;
};

struct LoginResDef final : ResHeadDef {
  TV_MSG_RECORD(LoginResDef, ResFieldsOf<LoginResDef>()
                                 .Field("userId", &LoginResDef::userId)
                                 .Field("userToken", &LoginResDef::userToken)
                                 .Field("openId", &LoginResDef::openId)
                                 .Field("openKey", &LoginResDef::openKey))
  int32_t userId = 0;
  OptText userToken;
  OptText openId;
  OptText openKey;
};

// ---------------------------------------------------------------- 5 user information

struct UserInfoReqDef final : ReqDef<UserInfoReqDef> {
  TV_MSG_RECORD(UserInfoReqDef, ReqFieldsOf<UserInfoReqDef>())
};

struct UserInfoResDef final : ResHeadDef {
  TV_MSG_RECORD(UserInfoResDef, ResFieldsOf<UserInfoResDef>()
                                    .Field("userId", &UserInfoResDef::userId)
                                    .Field("regDate", &UserInfoResDef::regDate)
                                    .Field("totalInfullNum", &UserInfoResDef::totalInfullNum)
                                    .Field("keyTester", &UserInfoResDef::keyTester)
                                    .Field("infull", &UserInfoResDef::infull)
                                    .Field("gameSave", &UserInfoResDef::gameSave)
                                    .Field("enableAndroidLocalPush", &UserInfoResDef::enableAndroidLocalPush))
  int32_t userId = 0;
  // Server seconds.
  int32_t regDate = 0;
  int32_t totalInfullNum = 0;
  OptText keyTester;
  std::vector<DataInfullDetail> infull;
  // Record name -> gzip + Base64 envelope.
  TextMap gameSave;
  int32_t enableAndroidLocalPush = 0;
};

// ---------------------------------------------------------------- 7 delete user, 16 heartbeat

struct DeleteUserReq final : ReqDef<DeleteUserReq> {
  TV_MSG_RECORD(DeleteUserReq, ReqFieldsOf<DeleteUserReq>())
};
struct DeleteUserRes final : ResHeadDef {
  TV_MSG_RECORD(DeleteUserRes, ResFieldsOf<DeleteUserRes>())
};
struct HeartBeatReqDef final : ReqDef<HeartBeatReqDef> {
  TV_MSG_RECORD(HeartBeatReqDef, ReqFieldsOf<HeartBeatReqDef>())
};
struct HeartBeatResDef final : ResHeadDef {
  TV_MSG_RECORD(HeartBeatResDef, ResFieldsOf<HeartBeatResDef>())
};

// ---------------------------------------------------------------- 32, 35 binding

struct BindFBReqDef final : ReqDef<BindFBReqDef> {
  TV_MSG_RECORD(BindFBReqDef, ReqFieldsOf<BindFBReqDef>()
                                  .Field("openId", &BindFBReqDef::openId)
                                  .Field("openKey", &BindFBReqDef::openKey))
  OptText openId;
  OptText openKey;
};
struct BindFBResDef final : ResHeadDef {
  TV_MSG_RECORD(BindFBResDef, ResFieldsOf<BindFBResDef>().Field("awardStr", &BindFBResDef::awardStr))
  OptText awardStr;
};
struct BindGoogleReqDef final : ReqDef<BindGoogleReqDef> {
  TV_MSG_RECORD(BindGoogleReqDef, ReqFieldsOf<BindGoogleReqDef>()
                                      .Field("googleUserID", &BindGoogleReqDef::googleUserID)
                                      .Field("googleIdToken", &BindGoogleReqDef::googleIdToken)
                                      .Field("googleClientId", &BindGoogleReqDef::googleClientId))
  OptText googleUserID;
  OptText googleIdToken;
  OptText googleClientId;
};
struct BindGoogleResDef final : ResHeadDef {
  TV_MSG_RECORD(BindGoogleResDef,
                ResFieldsOf<BindGoogleResDef>().Field("awardStr", &BindGoogleResDef::awardStr))
  OptText awardStr;
};

// ---------------------------------------------------------------- 69 game save

struct GameSaveReqDef final : ReqDef<GameSaveReqDef> {
  TV_MSG_RECORD(GameSaveReqDef,
                ReqFieldsOf<GameSaveReqDef>().Field("updateSave", &GameSaveReqDef::updateSave))
  // Record name -> gzip + Base64 envelope.
  TextMap updateSave;
};
struct GameSaveResDef final : ResHeadDef {
  TV_MSG_RECORD(GameSaveResDef, ResFieldsOf<GameSaveResDef>())
};

// ---------------------------------------------------------------- 40971-40973 purchases

struct CheckInfullReqDef final : ReqDef<CheckInfullReqDef> {
  TV_MSG_RECORD(CheckInfullReqDef,
                ReqFieldsOf<CheckInfullReqDef>().Field("centerOrderNo", &CheckInfullReqDef::centerOrderNo))
  OptText centerOrderNo;
};
struct CheckInfullResDef final : ResHeadDef {
  TV_MSG_RECORD(CheckInfullResDef, ResFieldsOf<CheckInfullResDef>()
                                       .Field("iInfullState", &CheckInfullResDef::iInfullState)
                                       .Field("iTotalInfullNum", &CheckInfullResDef::iTotalInfullNum)
                                       .Field("itemId", &CheckInfullResDef::itemId)
                                       .Field("itemExtend", &CheckInfullResDef::itemExtend))
  // 0 not paid yet, 1 paid, any other failed.
  int32_t iInfullState = 0;
  int32_t iTotalInfullNum = 0;
  int32_t itemId = 0;
  // A JSON object text.
  OptText itemExtend;
};

struct CreateTridOrderReqDef final : ReqDef<CreateTridOrderReqDef> {
  TV_MSG_RECORD(CreateTridOrderReqDef, ReqFieldsOf<CreateTridOrderReqDef>()
                                           .Field("IAPID", &CreateTridOrderReqDef::IAPID)
                                           .Field("InfullType", &CreateTridOrderReqDef::InfullType)
                                           .Field("infullScene", &CreateTridOrderReqDef::infullScene)
                                           .Field("extendParame", &CreateTridOrderReqDef::extendParame)
                                           .Field("idfv", &CreateTridOrderReqDef::idfv))
  int32_t IAPID = 0;
  int32_t InfullType = 0;
  OptText infullScene;
  TextMap extendParame;
  OptText idfv;
};
struct CreateTridOrderResDef final : ResHeadDef {
  TV_MSG_RECORD(CreateTridOrderResDef,
                ResFieldsOf<CreateTridOrderResDef>().Field("centerOrderNo",
                                                           &CreateTridOrderResDef::centerOrderNo))
  OptText centerOrderNo;
};

struct SubmitGPReceiptReqDef final : ReqDef<SubmitGPReceiptReqDef> {
  TV_MSG_RECORD(SubmitGPReceiptReqDef,
                ReqFieldsOf<SubmitGPReceiptReqDef>()
                    .Field("CenterOrderNo", &SubmitGPReceiptReqDef::CenterOrderNo)
                    .Field("ReceiptData", &SubmitGPReceiptReqDef::ReceiptData)
                    .Field("SignatureData", &SubmitGPReceiptReqDef::SignatureData)
                    .Field("isSubscription", &SubmitGPReceiptReqDef::isSubscription)
                    .Field("continueSubscription", &SubmitGPReceiptReqDef::continueSubscription)
                    .Field("subscriptionIapid", &SubmitGPReceiptReqDef::subscriptionIapid))
  OptText CenterOrderNo;
  OptText ReceiptData;
  OptText SignatureData;
  bool isSubscription = false;
  bool continueSubscription = false;
  int32_t subscriptionIapid = 0;
};
struct SubmitGPReceiptResDef final : ResHeadDef {
  TV_MSG_RECORD(SubmitGPReceiptResDef,
                ResFieldsOf<SubmitGPReceiptResDef>().Field("centerOrderNo",
                                                           &SubmitGPReceiptResDef::centerOrderNo))
  OptText centerOrderNo;
};

#undef TV_MSG_RECORD

}  // namespace tv
