/*
 * Exercises the analytics and attribution components through what they leave behind: a list of
 * calls with their arguments as JSON text, ids kept in the data folder, optional log files, and
 * conversion text handed to listeners. A call is in the list as soon as it returns, while
 * conversion text needs a frame to reach its listeners. The environment variables steer where ids
 * and logs go, so the fixture sets them before any SDK is created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnalyticsMode;
using engine::AnalyticsProperties;
using engine::AnalyticsSdk;
using engine::AttributionSdk;
using engine::LogLevel;
using engine::SdkCall;
using engine::TextProperties;
using platform_test::ModeOf;
using platform_test::ReadFile;
using platform_test::ScopedEnv;
using platform_test::ScratchFolder;
namespace fs = std::filesystem;

class SdkStandInTest : public testing_support::EngineTest {
 protected:
  SdkStandInTest() {
    env_.Set("TESSILY_DATA_DIR", data_.Path().c_str());
    // Unset so that a value from the surrounding environment cannot make the tests write log
    // files.
    env_.Set("TESSILY_SDK_LOG", nullptr);
  }
  // Declared before env_, so the variable is restored before the folder it points to is removed.
  ScratchFolder data_;
  ScopedEnv env_;
};

TEST_F(SdkStandInTest, EachSdkLivesOnceOnItsOwnObjectAcrossScenes) {
  EXPECT_FALSE(AnalyticsSdk::Exists(runtime()));
  AnalyticsSdk& analytics = AnalyticsSdk::Create(runtime());
  // Create is find-or-create: a second call must return the same component, not a second one.
  EXPECT_EQ(&AnalyticsSdk::Create(runtime()), &analytics);
  EXPECT_EQ(analytics.GetObject().Name(), "AnalyticsSdk");
  AttributionSdk& attribution = AttributionSdk::Create(runtime());
  EXPECT_EQ(attribution.GetObject().Name(), "AttributionSdk");
  EXPECT_NE(&attribution.GetObject(), &analytics.GetObject());
  runtime().SwitchActiveScene("Next");
  EXPECT_EQ(AnalyticsSdk::Find(runtime()), &analytics);
  EXPECT_EQ(AttributionSdk::Find(runtime()), &attribution);

  // One put elsewhere by hand, even on an inactive object, counts too.
  runtime().DestroyNow(&analytics.GetObject());
  // The analytics reference taken above is dangling from here on and must not be used again.
  EXPECT_FALSE(AnalyticsSdk::Exists(runtime()));
  engine::Object* holder = runtime().CreateObject("Holder");
  holder->SetActive(false);
  auto* manual = runtime().CreateObject("Inner", holder)->AddComponent<AnalyticsSdk>();
  // Were inactive objects left out of the search, Create would make a second SDK next to this one.
  EXPECT_EQ(&AnalyticsSdk::Create(runtime()), manual);
}

// Arguments are compared as text, so the order of their keys counts too. A property set to 0 and
// an empty property set must both appear, as 0 and {}, rather than be left out.
TEST_F(SdkStandInTest, AnalyticsRecordsEveryOperationInOrder) {
  AnalyticsSdk& sdk = AnalyticsSdk::Create(runtime());
  sdk.EnableLogging(false);
  sdk.Start("0123456789abcdef0123456789abcdef", "https://collect.example", AnalyticsMode::Normal, "UTC");
  sdk.Identify("dev-1");
  sdk.EnableAutoTrack();
  sdk.Login("100234");
  sdk.Track("Login", AnalyticsProperties().Set("login_type", 1).Set("new_user", 0), "app");
  sdk.Track("Test", {}, "app");
  sdk.UserSetOnce(AnalyticsProperties().Set("regist_time", int64_t{1767225600}));
  sdk.UserSet(AnalyticsProperties().Set("cur_lv", 7));
  // 30.5 has an exact binary form, so the float prints without extra digits.
  sdk.UserAdd(AnalyticsProperties().Set("game_time", 30.5f));
  const std::vector<SdkCall> expected{
      {"enable_logging", R"({"on":false})"},
      {"start",
       R"({"app_id":"0123456789abcdef0123456789abcdef","endpoint":"https://collect.example","mode":"normal","time_zone":"UTC"})"},
      {"identify", R"({"distinct_id":"dev-1"})"},
      {"enable_auto_track", "{}"},
      {"login", R"({"login_id":"100234"})"},
      {"track", R"({"name":"Login","properties":{"login_type":1,"new_user":0},"app_id":"app"})"},
      {"track", R"({"name":"Test","properties":{},"app_id":"app"})"},
      {"user_set_once", R"({"properties":{"regist_time":1767225600}})"},
      {"user_set", R"({"properties":{"cur_lv":7}})"},
      {"user_add", R"({"properties":{"game_time":30.5}})"},
  };
  EXPECT_EQ(sdk.Calls(), expected);
}

TEST_F(SdkStandInTest, PropertiesKeepFirstSetOrderAndWriteValuesExactly) {
  AnalyticsProperties properties;
  // Setting b again keeps its first place but takes the last value, so the output starts with b.
  // The magnitude is 2^53 + 1, which a double cannot hold; a detour through double would print a
  // number ending in 992.
  properties.Set("b", 1).Set("a", "x").Set("b", int64_t{-9007199254740993});  // replaced in place
  // The float must be written by its own precision: widened to double first, 0.1f would come out
  // as 0.10000000149011612.
  properties.Set("f", 0.1f).Set("d", 0.1).Set("flag", true);
  // JSON has no notation for NaN or infinity, so both become null.
  properties.Set("nan", std::numeric_limits<float>::quiet_NaN()).Set("inf", HUGE_VAL);
  properties.Set("quote\"key", std::string("line\nbreak \xff end"));
  // The quote in the key and the line break are escaped, and the lone byte 0xFF, which is not
  // UTF-8, becomes U+FFFD.
  EXPECT_EQ(properties.ToJson(),
            R"({"b":-9007199254740993,"a":"x","f":0.1,"d":0.1,"flag":true,"nan":null,"inf":null,)"
            R"("quote\"key":"line\nbreak )"
            "\xEF\xBF\xBD"
            R"( end"})");
}

TEST_F(SdkStandInTest, DeviceIdsAreStablePerDataFolderAndSettable) {
  AnalyticsSdk& analytics = AnalyticsSdk::Create(runtime());
  AttributionSdk& attribution = AttributionSdk::Create(runtime());
  const std::string deviceId = analytics.DistinctDeviceId();
  const std::string installId = attribution.InstallId();
  EXPECT_EQ(deviceId.size(), 36u);
  EXPECT_NE(deviceId, installId);
  // Until Identify is called, the distinct id is the device id.
  EXPECT_EQ(analytics.DistinctId(), deviceId);
  {
    // A second runtime next to the first shares the data folder with it, so equal ids show that
    // they were stored there and not made up per runtime.
    engine::Runtime again(MakeOptions());  // a later run on the same data folder
    EXPECT_EQ(AnalyticsSdk::Create(again).DistinctDeviceId(), deviceId);
    EXPECT_EQ(AttributionSdk::Create(again).InstallId(), installId);
  }
  EXPECT_STREQ(AttributionSdk::InstallIdKey(), "attribution_id");
  analytics.Identify("uuid-7");
  EXPECT_EQ(analytics.DistinctId(), "uuid-7");
  // Identify changes who the events belong to, not which device they come from.
  EXPECT_EQ(analytics.DistinctDeviceId(), deviceId);
  analytics.SetDistinctDeviceId("fixed");
  EXPECT_EQ(analytics.DistinctDeviceId(), "fixed");
}

// The variable is looked at when a call is made, not when the SDK is created, so setting it midway
// starts the writing with the next call. Each SDK appends to a file of its own, one object per
// line.
TEST_F(SdkStandInTest, WithTheLogFolderSetCallsAreAppendedAsPrivateJsonLines) {
  ScratchFolder logs;
  AnalyticsSdk& analytics = AnalyticsSdk::Create(runtime());
  AttributionSdk& attribution = AttributionSdk::Create(runtime());
  analytics.Login("1");  // before the variable is set: recorded, not written
  env_.Set("TESSILY_SDK_LOG", logs.Path().c_str());
  analytics.Login("2");
  analytics.Track("OpenBox", AnalyticsProperties().Set("item_id", 6001).Set("openType", "Sailing"), "app");
  attribution.TrackEvent("PlayGame", {{"uid", "u"}, {"user_id", "0"}});
  EXPECT_EQ(
      ReadFile(logs.Path() / "analytics.jsonl"),
      "{\"call\":\"login\",\"args\":{\"login_id\":\"2\"}}\n"
      "{\"call\":\"track\",\"args\":{\"name\":\"OpenBox\",\"properties\":{\"item_id\":6001,\"openType\":"
      "\"Sailing\"},\"app_id\":\"app\"}}\n");
  EXPECT_EQ(
      ReadFile(logs.Path() / "attribution.jsonl"),
      "{\"call\":\"track_event\",\"args\":{\"name\":\"PlayGame\",\"properties\":{\"uid\":\"u\",\"user_id\":"
      "\"0\"}}}\n");
  // Readable and writable by the owner alone, since the lines contain user ids.
  EXPECT_EQ(ModeOf(logs.Path() / "analytics.jsonl"), fs::perms::owner_read | fs::perms::owner_write);
  // Three calls are recorded although just two lines were written.
  EXPECT_EQ(analytics.Calls().size(), 3u);

  std::ofstream(logs.Path() / "plain") << "x";
  // The variable now names an ordinary file, so no log file can be opened beneath it.
  env_.Set("TESSILY_SDK_LOG", (logs.Path() / "plain").c_str());
  analytics.Login("3");
  analytics.Login("4");
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u) << "one warning, not one per call";
  // A failed write does not lose the record: the three earlier calls plus these two make five.
  EXPECT_EQ(analytics.Calls().size(), 5u);
}

TEST_F(SdkStandInTest, ConversionTextParsesOnlyAJsonObject) {
  // An empty optional means that the text is refused; an empty map is a valid result, as "{}"
  // shows.
  struct Case {
    std::string text;
    std::optional<TextProperties> expected;
  };
  // Strings lose their quotes, while other values keep their JSON text, so 12 gives "12" and a
  // nested object stays an object in text form. Of two equal keys the first wins. The text cut to
  // 10 bytes is the nine of {"a":"b"} plus a zero byte, which counts as trailing text. Inside the
  // outer object, 63 nested arrays are accepted and 100 are refused, which bounds recursion on
  // hostile input.
  const std::vector<Case> cases{
      {R"({"af_status":"Non-organic","campaign":"c|1","media_source":"m"})",
       TextProperties{{"af_status", "Non-organic"}, {"campaign", "c|1"}, {"media_source", "m"}}},
      {R"( {"n":12,"x":-1.5,"t":true,"z":null,"o":{"k":[1,"s"]},"e":""} )",
       TextProperties{
           {"n", "12"}, {"x", "-1.5"}, {"t", "true"}, {"z", "null"}, {"o", R"({"k":[1,"s"]})"}, {"e", ""}}},
      {R"({"a":"first","a":"second","b":"\u00e9\n"})", TextProperties{{"a", "first"}, {"b", "\xC3\xA9\n"}}},
      {"{}", TextProperties{}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"[1,2]", std::nullopt},
      {"\"text\"", std::nullopt},
      {"null", std::nullopt},
      {R"({"a":"b"} trailing)", std::nullopt},
      {R"({"a":"b")", std::nullopt},
      {"{\"a\":\"\xff\"}", std::nullopt},
      {"\xbb{}", std::nullopt},  // a stray byte before the object is not skipped
      {"\xef\xbb\xbf{}", std::nullopt},
      {"{\"a\":[\"\xf0"
       "1",
       std::nullopt},  // a sequence cut short by the end of the text
      {std::string("{\"a\":\"b\"}\0{", 10), std::nullopt},
      {"{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}", std::nullopt},
      {"{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}",
       TextProperties{{"a", std::string(63, '[') + std::string(63, ']')}}},
  };
  for (const Case& c : cases) {
    // A new capture per case, so the count below covers that one parse: no warning for a usable
    // text, exactly one for a refused text.
    engine::LogCapture capture;
    EXPECT_EQ(AttributionSdk::ParseConversionText(c.text), c.expected) << c.text;
    EXPECT_EQ(capture.Count(LogLevel::Warning), c.expected ? 0u : 1u) << c.text;
  }
  engine::LogCapture capture;
  (void)AttributionSdk::ParseConversionText("[\"secret-campaign\"]");
  // The full list is compared, so the warning gives the reason and nothing of the text itself.
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Conversion text is not a usable JSON object: not an object"}));
}

// Stands for a listener bound to a member function, as opposed to the lambda in the test below.
class ConversionOwner {
 public:
  void OnConversion(const std::string& text) { got.push_back("owner:" + text); }
  std::vector<std::string> got;
};

// The text is delivered from another thread, and listeners must still not run there: they are
// called when the test's own thread steps the next frame.
TEST_F(SdkStandInTest, ConversionDataReachesTheListenersOnTheNextFrame) {
  AttributionSdk& sdk = AttributionSdk::Create(runtime());
  ConversionOwner owner;
  std::vector<std::string> got;
  sdk.Start("dev-key", "app");
  // The returned value is the handle for removing this listener later; a lambda cannot be named
  // again otherwise.
  const auto first =
      sdk.AddConversionDataListener([&](const std::string& text) { got.push_back("first:" + text); });
  // Kept in a variable because removal finds the listener by comparing object and method.
  const auto bound = AttributionSdk::ConversionListener::Bind<&ConversionOwner::OnConversion>(&owner);
  sdk.AddConversionDataListener(bound);

  std::thread sdkThread([&sdk] { sdk.DeliverConversionData(R"({"af_status":"Organic"})"); });
  sdkThread.join();
  // The other thread has finished, so an entry here would mean that the listener ran on it.
  EXPECT_TRUE(got.empty() && owner.got.empty());
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{R"(first:{"af_status":"Organic"})"}));
  EXPECT_EQ(owner.got, (std::vector<std::string>{R"(owner:{"af_status":"Organic"})"}));

  EXPECT_TRUE(sdk.RemoveConversionDataListener(first));
  EXPECT_TRUE(sdk.RemoveConversionDataListener(bound));
  // The listener is already gone, so the second removal reports false.
  EXPECT_FALSE(sdk.RemoveConversionDataListener(bound));
  sdk.DeliverConversionData("again");
  Frames(1);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(owner.got.size(), 1u);

  std::vector<std::string> names;
  for (const SdkCall& call : sdk.Calls()) names.push_back(call.name);
  // A removal that found nothing is recorded as well, which is why three removals follow the two
  // additions.
  EXPECT_EQ(names,
            (std::vector<std::string>{"start", "add_conversion_data_listener", "add_conversion_data_listener",
                                      "conversion_data", "remove_conversion_data_listener",
                                      "remove_conversion_data_listener", "remove_conversion_data_listener",
                                      "conversion_data"}));
  // The fourth call, right after start and the two additions. The conversion text is itself JSON
  // and is stored as a string, so its quotes are escaped.
  EXPECT_EQ(sdk.Calls()[3].arguments, R"({"text":"{\"af_status\":\"Organic\"}"})");
}

// The component sits on an inactive object and so has not been awakened. It accepts a listener and
// the delivery call, but the text is dropped with a warning and does not wait for the object to
// become active.
TEST_F(SdkStandInTest, ConversionDataForASleepingSdkIsDroppedWithAWarning) {
  engine::Object* holder = runtime().CreateObject("Holder");
  holder->SetActive(false);
  auto* sdk = holder->AddComponent<AttributionSdk>();
  std::vector<std::string> got;
  sdk->AddConversionDataListener([&](const std::string& text) { got.push_back(text); });
  sdk->DeliverConversionData("{}");
  Frames(1);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "Conversion data for an attribution SDK that is not awake was dropped"));
}

}  // namespace
