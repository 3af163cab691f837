// The common, Facebook and Google managers: each client made once on an object of the manager's name kept
// across scenes; the answers received there reach the client's event, and Facebook's and Google's also the
// manager's, with their log lines and never an id or a token in the log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PluginTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "platform/AndroidPictureChoose.h"
#include "platform/KRV_CommonAndroidClient.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_FacebookAndroidLogin.h"
#include "platform/KRV_FacebookLoginManager.h"
#include "platform/KRV_GoogleSignInClient.h"
#include "platform/KRV_GoogleSignInManager.h"

namespace plugin_tests {
namespace {

using engine::LogLevel;

// Drives the three managers and the image picker from the receiving end: callback texts are posted
// to an object by name, as the plug-in would, and the checks look at the events and the log. Each
// test first asks for a client or adds the picker, so that the named receiver exists, then
// subscribes, then calls Receive, which posts the text and runs the frame that delivers it. The
// handlers have therefore run by the time the next line checks their results. Ids and tokens in
// one test share a prefix, so a single log search covers them together.
class PluginManagersTest : public PluginTest {};

TEST_F(PluginManagersTest, EachClientIsMadeOnceOnAnObjectOfItsManagersNameKeptAcrossScenes) {
  tv::KRV_CommonClient& common = tv::KRV_CommonManager::Client(runtime());
  tv::KRV_FacebookLogin& facebook = tv::KRV_FacebookLoginManager::Client(runtime());
  tv::KRV_SignInClient& google = tv::KRV_GoogleSignInManager::Client(runtime());
  // The clients are looked up both before and after the scene change and compared by address, so a
  // client rebuilt in the new scene would fail here.
  runtime().SwitchActiveScene("Lobby");
  Frames(1);
  EXPECT_EQ(&tv::KRV_CommonManager::Client(runtime()), &common);
  EXPECT_EQ(&tv::KRV_FacebookLoginManager::Client(runtime()), &facebook);
  EXPECT_EQ(&tv::KRV_GoogleSignInManager::Client(runtime()), &google);
  for (const char* name : {"KRV_CommonManager", "KRV_FacebookLoginManager", "KRV_GoogleSignInManager"}) {
    engine::Object* object = runtime().FindObject(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->GetScene(), &runtime().Survivors()) << name;
  }
  // The manager hands out the general client type; because the fixture runs the world as Android,
  // the component behind it must be the Android one.
  EXPECT_NE(runtime().FindObject("KRV_CommonManager")->GetComponent<tv::KRV_CommonAndroidClient>(), nullptr);
  EXPECT_NE(runtime().FindObject("KRV_FacebookLoginManager")->GetComponent<tv::KRV_FacebookAndroidLogin>(),
            nullptr);
  EXPECT_NE(runtime().FindObject("KRV_GoogleSignInManager")->GetComponent<tv::KRV_GoogleSignInClient>(),
            nullptr);
}

TEST_F(PluginManagersTest, DeviceInformationReachesTheClientsEventOnlyAndAShortTextStillCompletes) {
  std::vector<tv::DeviceInfo> fromClient;
  int fromManager = 0;
  // The same answer is listened for in two places, on the client and on the manager; the manager's
  // counter has to stay at 0.
  tv::KRV_CommonManager::Client(runtime()).ActionGetDeviceFinished().Add(
      [&](const tv::DeviceInfo& info) { fromClient.push_back(info); });
  tv::KRV_CommonManager::ActionGetDeviceFinished(runtime()).Add(
      [&](const tv::DeviceInfo&) { ++fromManager; });
  // The fields are separated by bars: here the fourth, dev-1, becomes uuid and the last, 42, the
  // version code. The second text stops after the model, so the event still fires with an empty
  // uuid, and one warning is logged.
  Receive("KRV_CommonManager", "OnGetDeviceFinished",
          "14|Pixel 8|google|dev-1|Carrier|WIFI|US|en|ad-1|1.0.4|42");
  Receive("KRV_CommonManager", "OnGetDeviceFinished", "14|Pixel 8");
  ASSERT_EQ(fromClient.size(), 2u);
  EXPECT_EQ(fromClient[0].uuid, "dev-1");
  EXPECT_EQ(fromClient[0].versionCode, 42);
  EXPECT_EQ(fromClient[1].model, "Pixel 8");
  EXPECT_EQ(fromClient[1].uuid, "");
  EXPECT_EQ(fromManager, 0);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(PluginManagersTest, FacebookAnswersReachTheManagerWithCodeAndMessageLogged) {
  std::vector<tv::FacebookLoginResult> results;
  tv::KRV_FacebookLoginManager::Client(runtime());
  tv::KRV_FacebookLoginManager::ActionLoginFinished(runtime()).Add(
      [&](const tv::FacebookLoginResult& result) { results.push_back(result); });
  // The fields are code, message, user id and access token. The cancelled answer below carries
  // just the first two, which leaves its userId empty.
  Receive("KRV_FacebookLoginManager", "OnLoginFinished", "0|Login success|fb-secret-id|fb-secret-token");
  Receive("KRV_FacebookLoginManager", "OnLoginFinished", "1|Login cancelled");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].userId, "fb-secret-id");
  EXPECT_EQ(results[0].accessToken, "fb-secret-token");
  EXPECT_EQ(results[1].Response, 1);
  EXPECT_EQ(results[1].userId, "");
  // Both answers are logged at Error level, the successful one included, and each line holds no
  // more than the code and the message.
  EXPECT_EQ(log().Texts(LogLevel::Error),
            (std::vector<std::string>{"Facebook OnLoginFinished =0 msg=Login success",
                                      "Facebook OnLoginFinished =1 msg=Login cancelled"}));
  ExpectNotLogged("fb-secret");
}

TEST_F(PluginManagersTest, GoogleAnswersReachTheManagerWithCodeAndMessageLogged) {
  std::vector<tv::GoogleSignResult> results;
  tv::KRV_GoogleSignInManager::Client(runtime());
  tv::KRV_GoogleSignInManager::ActionSignInFinished(runtime()).Add(
      [&](const tv::GoogleSignResult& result) { results.push_back(result); });
  Receive("KRV_GoogleSignInManager", "OnSignInFinished", "0|ok|g-secret-id|g-secret-token||uri");
  // One field short of a token: although the text says 0 and ok, the result arrives as -1002
  // without a credential.
  Receive("KRV_GoogleSignInManager", "OnSignInFinished", "0|ok|g-secret-id");
  ASSERT_EQ(results.size(), 2u);
  // An optional has to hold a value before it is dereferenced, so this check stops the test when
  // it is empty.
  ASSERT_TRUE(results[0].GetCredential());
  EXPECT_EQ(results[0].GetCredential()->ID, "g-secret-id");
  EXPECT_EQ(results[0].GetCredential()->GoogleIdToken, "g-secret-token");
  EXPECT_EQ(results[1].Response, -1002);
  EXPECT_EQ(results[1].GetCredential(), std::nullopt);
  // Each answer gives two lines, the result's own and then the callback's. For the short text both
  // already show -1002, so the code is replaced before either line is written.
  EXPECT_EQ(
      log().Texts(LogLevel::Error),
      (std::vector<std::string>{"Google GoogleSignResult =0 msg=ok", "Google OnSignInFinished =0 msg=ok",
                                "Google GoogleSignResult =-1002 msg=bad response",
                                "Google OnSignInFinished =-1002 msg=bad response"}));
  ExpectNotLogged("g-secret");
}

TEST_F(PluginManagersTest, ThePickerReceivesOnItsObjectAndOutlivesSceneChanges) {
  // Messages find their receiver by object name, so the object must carry kReceiverName for the
  // callbacks below to arrive.
  engine::Object* object = runtime().CreateObject(tv::AndroidPictureChoose::kReceiverName);
  auto* picker = object->AddComponent<tv::AndroidPictureChoose>();
  EXPECT_EQ(tv::AndroidPictureChoose::instance, picker);
  std::vector<std::string> paths;
  picker->OnImagePicked.Add([&](const tv::AndroidImagePickResult& result) {
    paths.push_back(result.IsSucceeded() ? result.ImagePath : "failed");
  });
  runtime().SwitchActiveScene("Lobby");
  // The first field is Android's activity result: -1 is RESULT_OK and 0 is RESULT_CANCELED, so the
  // first text yields its path and the second counts as failed.
  Receive(tv::AndroidPictureChoose::kReceiverName, "OnImagePickedCallback", "-1|/pictures/a.png");
  Receive(tv::AndroidPictureChoose::kReceiverName, "OnImagePickedCallback", "0|");
  EXPECT_EQ(paths, (std::vector<std::string>{"/pictures/a.png", "failed"}));
  // Destroying the object also resets the static instance; picker points to a destroyed component
  // from here on.
  runtime().DestroyNow(object);
  EXPECT_EQ(tv::AndroidPictureChoose::instance, nullptr);
}

}  // namespace
}  // namespace plugin_tests
