// Accounts, tokens, the init and user-information answers, saves, binding and deletion.
#include <gtest/gtest.h>

#include <chrono>

#include "DevServerFixture.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver::testing {
namespace {

using DevServerAccount = DevServerTest;

// The login channel numbers as they go out in the request's loginChannel member.
constexpr int32_t kFacebook = 3;
constexpr int32_t kGoogle = 7;
constexpr int32_t kApple = 9;

TEST_F(DevServerAccount, GuestPairsMakeFindAndGuardAccounts) {
  const Session made = LoginGuest("client-made-name", "client-made-key");
  EXPECT_GT(made.userId, 0);
  EXPECT_NE(made.openId, "client-made-name") << "an unknown pair gets the server's own pair";
  EXPECT_EQ(made.openKey.size(), 32u);
  EXPECT_EQ(made.token.size(), 32u);

  const Session again = LoginGuest(made.openId, made.openKey);
  EXPECT_EQ(again.userId, made.userId);
  EXPECT_EQ(again.openId, made.openId);
  EXPECT_EQ(again.openKey, made.openKey);
  EXPECT_NE(again.token, made.token) << "every login draws a fresh token";
  // Message 5 asks for the user's information and serves throughout as a cheap test of a token: 97
  // means that it is not the current one.
  EXPECT_EQ(Send(5, made).Code(), 97) << "the earlier token is no longer current";
  EXPECT_EQ(Send(5, again).Code(), 0);

  // A known name with the wrong key is refused with 120. It does not get a new account, as the
  // unknown pair at the start did.
  EXPECT_EQ(LoginGuestReply(made.openId, "another key").Code(), 120);
  EXPECT_NE(LoginGuest().userId, made.userId) << "an empty pair is a new guest";
}

TEST_F(DevServerAccount, SocialIdsNameTheirAccountsPerChannel) {
  const Session facebook = LoginSocial(kFacebook, "social-1", "fb-token");
  EXPECT_EQ(facebook.openId, "social-1");
  EXPECT_EQ(facebook.openKey, "fb-token");
  // Only the channel and the id choose the account, so a changed token from the social service
  // still finds the same user.
  EXPECT_EQ(LoginSocial(kFacebook, "social-1", "fresh fb-token").userId, facebook.userId);

  const Session google = LoginSocial(kGoogle, "social-1", "google-token");
  EXPECT_NE(google.userId, facebook.userId) << "the same id on another channel is another account";
  EXPECT_EQ(google.openId, "social-1");
  EXPECT_EQ(google.openKey, "google-token");
  EXPECT_EQ(LoginSocial(kGoogle, "social-1", "x").userId, google.userId);
  EXPECT_EQ(LoginSocial(kApple, "social-1", "apple-token").openKey, "apple-token");

  // The Google channel reads its own fields, so an id in openId alone is missing.
  EXPECT_EQ(Send(4, {}, R"("loginChannel":7,"openId":"social-1","openKey":"k")").Code(), 103);
  // The refusals go on with an empty id, then channel 1, then channel 5 with a number where the
  // id's text belongs.
  EXPECT_EQ(Send(4, {}, R"("loginChannel":3,"openId":"","openKey":"k")").Code(), 103);
  EXPECT_EQ(Send(4, {}, R"("loginChannel":1,"openId":"a","openKey":"k")").Code(), 103);
  EXPECT_EQ(Send(4, {}, R"("loginChannel":5,"openId":7,"openKey":"k")").Code(), 103);
}

TEST_F(DevServerAccount, EveryIdButInitLoginAndHeartbeatNeedsTheCurrentToken) {
  const Session player = LoginGuest();
  const Session other = LoginGuest();
  const Session noToken{player.userId, "", "", ""};
  // The token is a current one, but of another account, so the server has to match it with the
  // user id and not merely find it.
  const Session foreignToken{player.userId, other.token, "", ""};
  // The requests carry no members of their own. Message 69 without a save would be refused with
  // 103, so getting 97 shows that the token is checked before the contents.
  for (const int32_t msgType : {5, 7, 32, 35, 69, 40971, 40972, 40973}) {
    EXPECT_EQ(Send(msgType, {}).Code(), 97) << msgType;
    EXPECT_EQ(Send(msgType, noToken).Code(), 97) << msgType;
    EXPECT_EQ(Send(msgType, foreignToken).Code(), 97) << msgType;
  }
  for (const int32_t msgType : {1, 16}) EXPECT_EQ(Send(msgType, {}).Code(), 0) << msgType;
  // Sent with a valid session, so that the refusal comes from the id and not from the token.
  EXPECT_EQ(Send(999, player).Code(), 103) << "unknown ids";
  EXPECT_EQ(Post(Form(R"({"userId":0})")).Code(), 103) << "no message id";
}

TEST_F(DevServerAccount, InitAnswerFollowsTheClockAndTheUpdateSwitch) {
  constexpr auto kOffset = std::chrono::hours(24 * 3);
  server_->SetClockOffset(kOffset);
  // The clock keeps running during the request, so the answer is held between a reading before and
  // one after it.
  const int64_t before = server_->NowMillis();
  const Reply plain = Send(1, {});
  const int64_t after = server_->NowMillis();
  EXPECT_GE(plain.Int64("serverTime"), before);
  EXPECT_LE(plain.Int64("serverTime"), after);
  const int64_t wallNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  // Half of the three days is a wide margin: a server that ignored the offset would be about 72
  // hours behind and fail, while a slow test run still passes.
  EXPECT_GT(plain.Int64("serverTime"), wallNow + std::chrono::milliseconds(kOffset).count() / 2);
  EXPECT_EQ(plain.Text("updateUrl"), "V1.0.4.0");
  EXPECT_EQ(plain.Int("updateLevel"), 0);

  // Starts from the current switches, as SetSwitches takes the whole set and the others should
  // keep their values.
  DevSwitches forced = server_->Switches();
  forced.forceUpdate = true;
  forced.updateUrl = "store.example/tessily";
  server_->SetSwitches(forced);
  const Reply update = Send(1, {});
  EXPECT_EQ(update.Int("updateLevel"), 2);
  EXPECT_EQ(update.Text("updateUrl"), "store.example/tessily");
}

TEST_F(DevServerAccount, AFollowedClockStandsWhereItsHostPutItPlusTheOffset) {
  constexpr int64_t kHostMillis = 1'800'000'000'123;
  server_->SetClockOffset(std::chrono::seconds(7200));
  server_->FollowClock(kHostMillis);
  // The offset set earlier stays in force when the clock follows a host: 7200 seconds add
  // 7'200'000 milliseconds, which gives 1'800'007'200'123.
  EXPECT_EQ(Send(1, {}).Int64("serverTime"), kHostMillis + 7'200'000) << "not the wall's time";
  EXPECT_EQ(server_->NowMillis(), kHostMillis + 7'200'000) << "it stands until the host moves it";
  server_->FollowClock(kHostMillis + 16);
  EXPECT_EQ(Send(1, {}).Int64("serverTime"), kHostMillis + 16 + 7'200'000);
}

TEST_F(DevServerAccount, SavesComeBackThroughUserInformation) {
  const Session player = LoginGuest();
  const std::string sailing = PackedSave(3, R"({"boxes":[6001]})");
  const std::string shop = PackedSave(1, "{}");
  ASSERT_EQ(
      Send(69, player, R"("updateSave":{"Sailing":)" + Quoted(sailing) + R"(,"Shop":)" + Quoted(shop) + "}")
          .Code(),
      0);
  const std::string newer = PackedSave(4, R"({"boxes":[]})");
  // Names only one save. The checks below expect two entries, so an upload merges by name and
  // leaves Shop alone.
  ASSERT_EQ(Send(69, player, R"("updateSave":{"Sailing":)" + Quoted(newer) + "}").Code(), 0);

  const Reply info = Send(5, player);
  ASSERT_EQ(info.Code(), 0);
  EXPECT_EQ(info.Int("userId"), player.userId);
  // The registration date is in seconds while the server's clock gives milliseconds, hence the
  // division. The tolerance of 60 covers the time since the login.
  EXPECT_NEAR(info.Int("regDate"), server_->NowMillis() / 1000, 60);
  EXPECT_EQ(info.Text("keyTester"), kTestTester);
  EXPECT_EQ(info.Int("enableAndroidLocalPush"), 1);
  EXPECT_EQ(info.Int("totalInfullNum"), 0);
  const std::optional<JsonValue> saves = info.Member("gameSave");
  ASSERT_TRUE(saves && saves->IsObject());
  ASSERT_EQ(saves->MemberCount(), 2u);
  EXPECT_EQ(saves->Find("Sailing")->String(), newer) << "an upload replaces the save of its name";
  EXPECT_EQ(saves->Find("Shop")->String(), shop);
  // A new account gets an empty object and not a missing member.
  EXPECT_EQ(Send(5, LoginGuest()).Member("gameSave")->MemberCount(), 0u) << "saves belong to their account";

  DevSwitches quiet = server_->Switches();
  quiet.enableAndroidLocalPush = false;
  quiet.tester = false;
  server_->SetSwitches(quiet);
  // The same session asks again, so the switches act on accounts that are already logged in.
  const Reply switched = Send(5, player);
  EXPECT_EQ(switched.Int("enableAndroidLocalPush"), 0);
  EXPECT_EQ(switched.Text("keyTester"), "");
}

TEST_F(DevServerAccount, TakesASaveUploadOfAHundredKilobytes) {
  const Session player = LoginGuest();
  std::string value;
  // Digits of a simple generator: they pack poorly, so the form stays over 100 KB.
  for (uint32_t x = 1; value.size() < 160'000;) {
    // Unsigned arithmetic wraps, so the sequence is the same on every run. The first step gives
    // 1'103'527'590, and dropping its low 8 bits appends "4310654,".
    x = x * 1'103'515'245u + 12'345u;
    value += std::to_string(x >> 8) + ",";
  }
  // The generated text ends in a comma, so the closing 0 is needed to make the list valid JSON.
  const std::string save = PackedSave(1, "{\"list\":[" + value + "0]}");
  // Makes sure that the packed form is really over the size in question, since better packing
  // would leave the test proving nothing.
  ASSERT_GT(Form(RequestJson(69, player, "\"updateSave\":{\"Sailing\":" + Quoted(save) + "}")).size(),
            100'000u);
  ASSERT_EQ(Send(69, player, "\"updateSave\":{\"Sailing\":" + Quoted(save) + "}").Code(), 0);
  const Reply info = Send(5, player);
  const std::optional<JsonValue> saves = info.Member("gameSave");
  ASSERT_TRUE(saves && saves->IsObject());
  // Compared as a plain condition, so that a failure does not print two texts of this length.
  EXPECT_TRUE(saves->Find("Sailing")->String() == save) << "the upload comes back whole";
}

TEST_F(DevServerAccount, RefusesBadSaveUploadsWhole) {
  const Session player = LoginGuest();
  const std::string good = Quoted(PackedSave(1, "{}"));
  const std::string longest(64, 'n');
  // The accepted side of the name rule: 64 characters, and letters with an underscore and a digit.
  // The first refused name below is one character longer.
  ASSERT_EQ(
      Send(69, player, "\"updateSave\":{\"" + longest + "\":" + good + ",\"Data_1\":" + good + "}").Code(),
      0);
  // Bad names come first, then bad values, then a good Shop entry beside a bad one, and last an
  // updateSave that is null, a list or absent. The mixed upload shows that one bad entry refuses
  // the whole.
  const std::string bad[] = {
      "\"updateSave\":{\"" + std::string(65, 'n') + "\":" + good + "}",
      "\"updateSave\":{\"\":" + good + "}",
      "\"updateSave\":{\"Sail-Log\":" + good + "}",
      "\"updateSave\":{\"Sail Log\":" + good + "}",
      "\"updateSave\":{\"Ω\":" + good + "}",
      R"("updateSave":{"Sailing":"not*base64"})",
      R"("updateSave":{"Sailing":12})",
      "\"updateSave\":{\"Sailing\":" + Quoted(MsgBodyCodec::Pack("not json")) + "}",
      "\"updateSave\":{\"Sailing\":" + Quoted(MsgBodyCodec::Pack(R"({"dataValue":"{}"})")) + "}",
      "\"updateSave\":{\"Shop\":" + good + ",\"Bad!\":" + good + "}",
      R"("updateSave":null)",
      R"("updateSave":[])",
      "",
  };
  for (const std::string& members : bad) EXPECT_EQ(Send(69, player, members).Code(), 103) << members;
  const Reply info = Send(5, player);
  // The two entries are those of the accepted upload at the start.
  EXPECT_EQ(info.Member("gameSave")->MemberCount(), 2u) << "no refused upload stored any entry";
  EXPECT_FALSE(info.Member("gameSave")->Find("Shop"));
}

TEST_F(DevServerAccount, BindingLinksASocialIdToOneAccount) {
  const Session guest = LoginGuest();
  ASSERT_EQ(Send(32, guest, R"("openId":"fb-7","openKey":"fb-token")").Code(), 0);
  EXPECT_EQ(Send(32, guest, R"("openId":"fb-7","openKey":"fb-token")").Code(), 0) << "binding again is fine";
  const Session viaFacebook = LoginSocial(kFacebook, "fb-7", "fb-token");
  EXPECT_EQ(viaFacebook.userId, guest.userId);
  EXPECT_EQ(Send(5, guest).Code(), 97) << "the social login took over the account's token";
  // Has to be sent with the session from the social login, because that login made the guest's
  // token void. Message 32 links on the Facebook channel and 35 on the Google one.
  ASSERT_EQ(Send(35, viaFacebook, R"("googleUserID":"g-7","googleIdToken":"t","googleClientId":"c")").Code(),
            0);
  EXPECT_EQ(LoginSocial(kGoogle, "g-7", "t").userId, guest.userId);

  const Session other = LoginGuest();
  const Reply taken = Send(32, other, R"("openId":"fb-7","openKey":"fb-token")");
  // 111 tells an id that belongs to another account from a malformed request, which gets 103.
  EXPECT_EQ(taken.Code(), 111);
  EXPECT_FALSE(taken.Text("errorMsg").empty());
  EXPECT_EQ(Send(35, other, R"("googleUserID":"g-7","googleIdToken":"t")").Code(), 111);
  EXPECT_EQ(Send(32, other, R"("openId":"","openKey":"fb-token")").Code(), 103);

  // A social login first makes the account that a later bind finds taken.
  const Session social = LoginSocial(kFacebook, "fb-8", "k");
  EXPECT_EQ(Send(32, other, R"("openId":"fb-8","openKey":"k")").Code(), 111);
  EXPECT_EQ(LoginSocial(kFacebook, "fb-8", "k").userId, social.userId);
}

TEST_F(DevServerAccount, DeletionTakesTheAccountAndAllItOwns) {
  const Session player = LoginGuest();
  ASSERT_EQ(Send(69, player, "\"updateSave\":{\"Sailing\":" + Quoted(PackedSave(2, "{}")) + "}").Code(), 0);
  ASSERT_EQ(Send(32, player, R"("openId":"fb-gone","openKey":"k")").Code(), 0);
  const std::string orderNo = Send(40972, player, R"("IAPID":101)").Text("centerOrderNo");
  // The receipt is JSON carried as text inside the request, so it is quoted once more. It names
  // the order it pays for in developerPayload.
  const std::string receipt = Quoted(R"({"purchaseToken":"token-1","developerPayload":")" + orderNo + "\"}");
  ASSERT_EQ(Send(40973, player, "\"CenterOrderNo\":\"" + orderNo + "\",\"ReceiptData\":" + receipt).Code(),
            0);

  ASSERT_EQ(Send(7, player).Code(), 0);
  EXPECT_EQ(Send(5, player).Code(), 97);

  // Logging in with the old pair still works, but as for any unknown pair the server makes a new
  // account.
  const Session fresh = LoginGuest(player.openId, player.openKey);
  EXPECT_NE(fresh.userId, player.userId) << "the old pair names no account any more";
  EXPECT_EQ(Send(5, fresh).Member("gameSave")->MemberCount(), 0u);
  EXPECT_NE(LoginSocial(kFacebook, "fb-gone", "k").userId, player.userId) << "the link went with it";
  const std::string nextOrder = Send(40972, fresh, R"("IAPID":101)").Text("centerOrderNo");
  // Reuses token-1 with the new account's order, so it can only be accepted if the deletion also
  // removed the earlier purchase.
  const std::string reused = Quoted(R"({"purchaseToken":"token-1","developerPayload":")" + nextOrder + "\"}");
  EXPECT_EQ(Send(40973, fresh, "\"CenterOrderNo\":\"" + nextOrder + "\",\"ReceiptData\":" + reused).Code(), 0)
      << "the deleted order no longer holds its purchase token";
}

}  // namespace
}  // namespace tv::devserver::testing
