// The non-billing callback texts: every field where its receiver expects it, short, empty, non-numeric and
// extra-field texts read without going past the fields, one warning at most, never a logged id or token.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/AndroidActivityResult.h"
#include "platform/DeviceInfo.h"
#include "platform/FacebookLoginResult.h"
#include "platform/GoogleSignResult.h"
#include "platform/PluginText.h"

namespace {

using engine::LogLevel;

TEST(PluginTextTest, SplitKeepsEmptyFieldsAndALimitLeavesTheRestInTheLastField) {
  using Fields = std::vector<std::string_view>;
  // An empty text splits into one empty field, not zero fields, so a parser that counts fields
  // sees 1 here.
  EXPECT_EQ(tv::PluginText::Split(""), Fields{""});
  EXPECT_EQ(tv::PluginText::Split("a||b|"), (Fields{"a", "", "b", ""}));
  // The limit counts fields, not separators: with 3, splitting stops after the second "|", and the
  // last field keeps its own separator as "c|d".
  EXPECT_EQ(tv::PluginText::Split("a|b|c|d", 3), (Fields{"a", "b", "c|d"}));
  EXPECT_EQ(tv::PluginText::Split("a|b", 3), (Fields{"a", "b"}));
}

TEST(DeviceInfoTest, EveryFieldInOrderAndTheTextForm) {
  engine::LogCapture log;
  // The eleven values all differ, so two swapped fields would show in the text form. versionName
  // comes tenth and versionCode, the one number, last.
  const tv::DeviceInfo info =
      tv::DeviceInfo::FromCallbackText("14|Pixel 8|google|dev-1|Carrier|WIFI|US|en|ad-1|1.0.4|42");
  EXPECT_EQ(info.ToString(),
            "systemVersion:14 model:Pixel 8 brand:google uuid:dev-1 isp:Carrier netType:WIFI countryCode:US "
            "languageCode:en gaid:ad-1 versionName:1.0.4 versionCode:42");
  // A default record has empty texts and version code 0, which are also the values left in place
  // when a callback text is too short.
  EXPECT_EQ(tv::DeviceInfo().ToString(),
            "systemVersion: model: brand: uuid: isp: netType: countryCode: languageCode: gaid: versionName: "
            "versionCode:0");
  EXPECT_TRUE(log.Entries().empty());
}

TEST(DeviceInfoTest, ShortOrBadTextsStillGiveARecordWithOneWarning) {
  struct Case {
    const char* text;
    tv::DeviceInfo expected;
    size_t warnings;
  };
  // The expected records name only the fields that get a value; the rest keep their defaults. In
  // the third text the x sits in the eleventh place, so it is read as the version code, is not a
  // number and leaves 0. The fourth has thirteen fields: 42 is still eleventh, and the two after
  // it are ignored without a warning.
  const Case cases[] = {
      {"14|Pixel 8", {.systemVersion = "14", .model = "Pixel 8"}, 1},
      {"", {}, 1},
      {"14|m|b||||||||x", {.systemVersion = "14", .model = "m", .brand = "b"}, 1},
      {"14|m|b|||||||1.0|42|extra|more",
       {.systemVersion = "14", .model = "m", .brand = "b", .versionName = "1.0", .versionCode = 42},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case keeps one case's warning out of the next count.
    engine::LogCapture log;
    EXPECT_EQ(tv::DeviceInfo::FromCallbackText(c.text), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
  }
}

TEST(FacebookLoginResultTest, IdAndTokenOnlyWithCodeZeroAndAWholeText) {
  struct Case {
    const char* text;
    int32_t response;
    const char* message;
    const char* userId;
    const char* token;
  };
  // How many fields are needed depends on the code: "3|failed" is accepted with two, while code 0
  // needs four, so "0|ok|fb-1" becomes -1002 with the message replaced. With code 1 the id and
  // token are dropped even though the text carries them.
  const Case cases[] = {
      {"0|ok|fb-1|tok-1", 0, "ok", "fb-1", "tok-1"},
      {"0|ok|fb-1|tok-1|extra", 0, "ok", "fb-1", "tok-1"},
      {"1|cancelled|fb-1|tok-1", 1, "cancelled", "", ""},
      {"3|failed", 3, "failed", "", ""},
      {"0|ok|fb-1", -1002, "bad response", "", ""},
      {"5", -1002, "bad response", "", ""},
      {"", -1002, "bad response", "", ""},
      {"abc|ok|fb-1|tok-1", -1002, "bad response", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    const tv::FacebookLoginResult result = tv::FacebookLoginResult::FromCallbackText(c.text);
    EXPECT_EQ(result.Response, c.response);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_EQ(result.userId, c.userId);
    EXPECT_EQ(result.accessToken, c.token);
    // The expected count follows from the response: an unreadable text warns exactly once, and a
    // failure reported by the plug-in, such as code 3, does not warn.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.response == -1002 ? 1u : 0u);
    // The row starting with "abc" gives this check its force, as it is the only one that both
    // warns and contains the token.
    for (const std::string& line : log.Texts(LogLevel::Warning))
      EXPECT_EQ(line.find("tok-1"), std::string::npos);
  }
}

TEST(GoogleSignResultTest, TheCredentialTakesFieldsThreeFourAndSixOnlyWithCodeZero) {
  engine::LogCapture log;
  const tv::GoogleSignResult result =
      tv::GoogleSignResult::FromCallbackText("0|ok|g-1|idtok|skipped|https://pic");
  // ASSERT ends the test here if there is no credential, so the dereference below never meets an
  // empty optional.
  ASSERT_TRUE(result.GetCredential());
  EXPECT_EQ(*result.GetCredential(),
            (tv::GoogleSignInCredential{
                .ID = "g-1", .GoogleIdToken = "idtok", .ProfilePictureUri = "https://pic"}));
  // The fifth field is empty here and "skipped" above, yet the credentials must be equal, which
  // shows that its value is not used.
  const tv::GoogleSignResult extra =
      tv::GoogleSignResult::FromCallbackText("0|ok|g-1|idtok||https://pic|more");
  EXPECT_EQ(extra.GetCredential(), result.GetCredential()) << "further fields are ignored";
  // Successful results are logged at Error level too, one line each with only code and message.
  // The check has to come before the loop, whose results share this capture and could add lines.
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Google GoogleSignResult =0 msg=ok",
                                                                  "Google GoogleSignResult =0 msg=ok"}));

  struct Case {
    const char* text;
    int32_t response;
    const char* message;
  };
  // The first text has all six fields but a non-zero code, so it gives no credential. The third
  // has code 0 but only five fields, so it counts as unreadable and its "ok" is replaced.
  for (const Case& c : {Case{"12501|cancelled|g-1|idtok||uri", 12501, "cancelled"}, Case{"7|err", 7, "err"},
                        Case{"0|ok|g-1|idtok|skipped", -1002, "bad response"},
                        Case{"x|y", -1002, "bad response"}, Case{"", -1002, "bad response"}}) {
    SCOPED_TRACE(c.text);
    const tv::GoogleSignResult failed = tv::GoogleSignResult::FromCallbackText(c.text);
    EXPECT_EQ(failed.Response, c.response);
    EXPECT_EQ(failed.Message, c.message);
    EXPECT_EQ(failed.GetCredential(), std::nullopt);
  }
  // This looks at entries of every level, from the successful texts as well as the failed ones,
  // because the capture has been open since the start of the test.
  for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find("idtok"), std::string::npos);
}

TEST(AndroidImagePickResultTest, CodeAndPathWithRequestIdZero) {
  struct Case {
    const char* text;
    bool succeeded;
    tv::AndroidActivityResultCodes code;
    const char* path;
    size_t warnings;
  };
  using Codes = tv::AndroidActivityResultCodes;
  // The code -1 means success, so a failed parse must not end up there. "-1" without a path falls
  // back to cancelled, and so does the non-numeric "ok", though that one keeps its path. "0|" has
  // a second field, merely empty, and therefore gives no warning.
  const Case cases[] = {
      {"-1|/pictures/a.png", true, Codes::RESULT_OK, "/pictures/a.png", 0},
      {"0|", false, Codes::RESULT_CANCELED, "", 0},
      {"1|x", false, Codes::RESULT_FIRST_USER, "x", 0},
      {"-1|a.png|more", true, Codes::RESULT_OK, "a.png", 0},
      {"-1", false, Codes::RESULT_CANCELED, "", 1},
      {"ok|/pictures/a.png", false, Codes::RESULT_CANCELED, "/pictures/a.png", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    const tv::AndroidImagePickResult result = tv::AndroidImagePickResult::FromCallbackText(c.text);
    EXPECT_EQ(result.IsSucceeded(), c.succeeded);
    EXPECT_EQ(result.IsFailed(), !c.succeeded);
    EXPECT_EQ(result.code, c.code);
    // The text carries no request id, so the field stays 0 in good and bad cases alike.
    EXPECT_EQ(result.requestId, 0);
    EXPECT_EQ(result.ImagePath, c.path);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
  }
}

}  // namespace
