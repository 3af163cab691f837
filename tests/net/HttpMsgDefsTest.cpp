// The wire records: every request field written under its exact name (nulls and zeros included), answers
// read field by field.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/RegisterTypes.h"
#include "net/HttpMsgDefs.h"
#include "support/EngineFixture.h"

namespace {

using namespace tv;

// The constructor registers the framework types before each test body, since gtest builds a new
// fixture object for every test. The reading tests then inspect the log of the engine fixture, so
// a test that counts entries depends on nothing else having logged in it.
class HttpMsgDefsTest : public testing_support::EngineTest {
 protected:
  HttpMsgDefsTest() { framework::RegisterTypes(); }
};

// The six head fields with their unset values, in the order they are written. The closing brace is
// left out on purpose: the body of a case starts with a comma when the record adds fields, and is
// just "}" when it adds none.
constexpr const char* kHead =
    R"({"userId":0,"token":null,"msgType":0,"timestamp":0,"language":0,"uuid2":null)";

TEST_F(HttpMsgDefsTest, EveryRequestWritesEveryFieldUnderItsWireName) {
  struct Case {
    // Returns the record through its base pointer, so the checks below call ToJson and RecordName
    // on the base type and still have to get the derived record's fields and name.
    std::function<std::shared_ptr<ReqHeadDef>()> make;
    std::string body;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<GetInitReqDef>(); },
       R"(,"agentId":0,"countryCode":null,"platform":0,"versionNum":null,"languageCode":null,"noticeKey":null})"},
      {[] { return std::make_shared<LoginReqDef>(); },
       R"(,"agentId":0,"openId":null,"openKey":null,"loginChannel":0,"countryCode":null,"clientVersion":null,)"
       R"("androidCodeVersion":0,"googleUserID":null,"googleIdToken":null,"googleClientId":null,"isp":null,)"
       R"("netType":null,"languageCode":null,"afStatus":null,"afMediaSource":null,"afAdName":null,"afId":null,)"
       R"("deepLinkType":0,"gaid":null,"screenScale":0,"brand":null,"model":null,"screenWidth":0,)"
       R"("screenHeight":0,"systemVersion":null,"cdnIP":null,"appleUserID":null,"appleIdentityToken":null})"},
      {[] { return std::make_shared<UserInfoReqDef>(); }, "}"},
      {[] { return std::make_shared<DeleteUserReq>(); }, "}"},
      {[] { return std::make_shared<HeartBeatReqDef>(); }, "}"},
      {[] { return std::make_shared<BindFBReqDef>(); }, R"(,"openId":null,"openKey":null})"},
      {[] { return std::make_shared<BindGoogleReqDef>(); },
       R"(,"googleUserID":null,"googleIdToken":null,"googleClientId":null})"},
      {[] { return std::make_shared<GameSaveReqDef>(); }, R"(,"updateSave":{}})"},
      {[] { return std::make_shared<CheckInfullReqDef>(); }, R"(,"centerOrderNo":null})"},
      {[] { return std::make_shared<CreateTridOrderReqDef>(); },
       R"(,"IAPID":0,"InfullType":0,"infullScene":null,"extendParame":{},"idfv":null})"},
      {[] { return std::make_shared<SubmitGPReceiptReqDef>(); },
       R"(,"CenterOrderNo":null,"ReceiptData":null,"SignatureData":null,"isSubscription":false,)"
       R"("continueSubscription":false,"subscriptionIapid":0})"},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<ReqHeadDef> record = c.make();
    SCOPED_TRACE(std::string(record->RecordName()));
    // Comparing the whole text fixes the order of the fields as well as their names: a renamed,
    // missing, extra or moved field fails the case, and the trace names the record.
    EXPECT_EQ(record->ToJson(), std::string(kHead) + c.body);
  }
}

TEST_F(HttpMsgDefsTest, HeadValuesMapsAndTextsFromOutsideGoOutWhole) {
  CreateTridOrderReqDef order;
  order.userId = 42;
  order.token = "tok";
  order.msgType = 40972;
  // This value does not fit in 32 bits, so it comes out whole only if the field and its writer
  // keep 64 bits.
  order.timestamp = 1'780'000'000'123;
  // Neither 0xFF nor 0xFE can occur in UTF-8. Each one is replaced by U+FFFD, which is EF BF BD in
  // UTF-8, so the expected text holds two replacement characters between "dev" and "-1".
  order.uuid2 = std::string("dev\xff\xfe-1");  // the plug-in's bytes are not always UTF-8
  order.IAPID = 801;
  order.extendParame = {{"tget", "1700000000"}, {"tgri", "10002"}};
  // Set but empty, to be told apart from a text never set: this field must come out as "" while
  // idfv, left alone, comes out as null.
  order.infullScene = "";
  // The uuid2 part of the expected text is an ordinary literal because a raw string would take the
  // \x escapes as plain characters.
  EXPECT_EQ(
      order.ToJson(),
      R"({"userId":42,"token":"tok","msgType":40972,"timestamp":1780000000123,"language":0,)"
      "\"uuid2\":\"dev\xEF\xBF\xBD\xEF\xBF\xBD-1\","
      R"("IAPID":801,"InfullType":0,"infullScene":"","extendParame":{"tget":"1700000000","tgri":"10002"},)"
      R"("idfv":null})");
}

TEST_F(HttpMsgDefsTest, AnAnswerIsReadFieldByFieldWithOneWarningForTheFieldsOfAWrongType) {
  // The first answer mixes the harmless cases: a nested record, a list with an empty element, null
  // where a list belongs, and a member no field matches.
  const auto init = MsgRecordJson::Read<GetInitResDef>(
      R"({"code":0,"serverTime":1780000000123,"resVer":"r1","updateLevel":2,"updateUrl":"V1.2.3.4",)"
      R"("maintain":{"id":"m","title":"T"},"gameList":[{"link":"L"},{}],"popupList":null,"unknown":[1]})",
      HttpMsgId::HANDLE_GET_INIT);
  EXPECT_EQ(init.serverTime, 1'780'000'000'123);
  EXPECT_EQ(init.resVer, "r1");
  EXPECT_EQ(init.updateLevel, 2);
  EXPECT_EQ(init.updateUrl, "V1.2.3.4");
  EXPECT_EQ(init.maintain.title, "T");
  ASSERT_EQ(init.gameList.size(), 2u);
  EXPECT_EQ(init.gameList[0].link, "L");
  // An empty object still counts as an element: the list keeps its length of two and the second
  // entry has its text unset.
  EXPECT_FALSE(init.gameList[1].link);
  EXPECT_TRUE(init.popupList.empty());
  // This has to stand before the second read, which logs a warning of its own and is then expected
  // to be the single entry.
  EXPECT_TRUE(log().Entries().empty()) << "nulls and unknown members are no fault";

  // Five fields have an unfit value: text for a number, a fraction for an integer, a number for a
  // text, 256 for 8 bits, and an array for a record. The two good fields between and after them
  // must still be read, so one bad field does not end the reading.
  const auto wrong = MsgRecordJson::Read<GetInitResDef>(
      R"({"code":"0","serverTime":1.5,"resVer":7,"updateLevel":256,"needStep":3,"maintain":[],)"
      R"("errorMsg":"secret-token-text"})",
      HttpMsgId::HANDLE_GET_INIT);
  EXPECT_EQ(wrong.code, 0);
  EXPECT_EQ(wrong.serverTime, 0);
  EXPECT_FALSE(wrong.resVer);
  EXPECT_EQ(wrong.updateLevel, 0) << "an 8-bit field takes no 256";
  EXPECT_EQ(wrong.needStep, 3);
  EXPECT_EQ(wrong.errorMsg, "secret-token-text");
  // Five rejected fields give one entry, not five. The exact comparison below also shows that the
  // warning lists field names alone, so no value from the answer, such as the errorMsg text, gets
  // into the log.
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(
      log().Entries()[0].text,
      "0x1 GetInitResDef: wrong JSON type, default kept for code, serverTime, resVer, updateLevel, maintain");
}

TEST_F(HttpMsgDefsTest, TheUserInformationAnswerCarriesItsHistoryAndSaves) {
  const auto info = MsgRecordJson::Read<UserInfoResDef>(
      R"({"code":0,"userId":9,"regDate":1700000000,"keyTester":"k","enableAndroidLocalPush":1,)"
      R"("infull":[{"itemId":801,"buyCount":2,"buyDate":1700000100,"hasDouble":1}],)"
      R"("gameSave":{"DataCenter_User":"H4sI","Sailing":"x"}})",
      HttpMsgId::HANDLE_USER_INFO);
  EXPECT_EQ(info.userId, 9);
  EXPECT_EQ(info.regDate, 1'700'000'000);
  ASSERT_EQ(info.infull.size(), 1u);
  EXPECT_EQ(info.infull[0].itemId, 801);
  EXPECT_EQ(info.infull[0].hasDouble, 1);
  ASSERT_EQ(info.gameSave.size(), 2u);
  EXPECT_EQ(info.gameSave.begin()->first, "DataCenter_User");
  EXPECT_EQ(info.enableAndroidLocalPush, 1);

  // The text is valid JSON, but its top level is an array. The read still returns a usable record,
  // and the warning starts with the message id passed in, 5 written as 0x5.
  const auto notAnObject = MsgRecordJson::Read<UserInfoResDef>("[1]", HttpMsgId::HANDLE_USER_INFO);
  EXPECT_EQ(notAnObject.userId, 0);
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Warning,
                     "0x5 UserInfoResDef: the answer is no JSON object, every field kept its default"));
}

}  // namespace
