/*
 * Checks how deployment settings are put together from an optional JSON text and an environment
 * lookup, and how DataGameParam passes them on. Most tests call DeploymentSettings::Read directly
 * with a map standing in for the environment; one goes through the runtime and its asset, another
 * reads the deployment.json of the source tree. The captured log is checked as well, both for the
 * level of a problem and for the absence of setting values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "framework/RSAHelper.h"
#include "tests/data/DataParts.h"

namespace {

using tv::DeploymentSettings;

// The returned function holds its own copy of the map, so it may outlive the argument. An unknown
// name gives nullopt, which is distinct from a variable that is set but empty.
DeploymentSettings::Environment Env(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

class DeploymentSettingsTest : public testing_support::WorldTest {
 protected:
  data_test::DataClasses& classes = data_test::AddDataClasses(world);

  // No log line may carry a setting's value.
  void ExpectNoValueLogged(std::initializer_list<const char*> values) {
    // Searches entries of every level for substrings, so a short value such as "fixture" covers
    // each longer value containing it.
    for (const engine::LogEntry& entry : log().Entries())
      for (const char* value : values) EXPECT_EQ(entry.text.find(value), std::string::npos) << entry.text;
  }
};

TEST_F(DeploymentSettingsTest, EnvironmentOverridesTheFile) {
  // Only names with the TESSILY_ prefix are looked up; the bare PRIVATE_KEY entry is there to show
  // that it has no effect.
  const DeploymentSettings settings = DeploymentSettings::Read(
      R"({"LOBBYURL_USA": "http://file/data/handleMsg.do?", "PRIVATE_KEY": "fileKey000000016", "IV": "fileIv0000000016", "KEY_TESTER": "fileTester"})",
      Env({{"TESSILY_PRIVATE_KEY", "envKey0000000016"}, {"TESSILY_IV", ""}, {"PRIVATE_KEY", "ignored"}}));
  EXPECT_EQ(settings.KEY_TESTER, "fileTester");
  EXPECT_EQ(settings.LOBBYURL_USA, "http://file/data/handleMsg.do?");
  EXPECT_EQ(settings.PRIVATE_KEY, "envKey0000000016");
  EXPECT_EQ(settings.IV, "") << "an empty variable still overrides";
  EXPECT_EQ(settings.ANDROID_CLIENT_ID, "");
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DeploymentSettingsTest, BadOrMissingFileIsLoggedWithoutItsValues) {
  // The closing brace is missing, so the text as a whole is rejected and even the well-formed
  // PRIVATE_KEY before the end is not kept.
  DeploymentSettings settings =
      DeploymentSettings::Read(R"({"PRIVATE_KEY": "secretKey0000016", "IV": 5,)", Env({}));
  EXPECT_EQ(settings.PRIVATE_KEY, "");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);

  // Now the text parses and only IV has the wrong type: that one field stays empty while the
  // others are taken. The log is not cleared in between, hence a count of 2.
  settings = DeploymentSettings::Read(R"({"PRIVATE_KEY": "secretKey0000016", "IV": 5})", Env({}));
  EXPECT_EQ(settings.PRIVATE_KEY, "secretKey0000016");
  EXPECT_EQ(settings.IV, "");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);

  // Having no file at all is a warning rather than an error, and the environment still applies.
  settings = DeploymentSettings::Read(std::nullopt, Env({{"TESSILY_LOBBYURL_USA", "http://env"}}));
  EXPECT_EQ(settings.LOBBYURL_USA, "http://env");
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);
  ExpectNoValueLogged({"secretKey0000016", "http://env"});
}

TEST_F(DeploymentSettingsTest, RuntimeSettingsComeFromTheAssetAndFillTheRsaKeys) {
  // Planted so that the last check on this field shows it being overwritten by the loaded
  // settings.
  runtime().Service<tv::RsaKeySettings>().RSA_PRI_KEY = "stale";
  // A static, shared by all tests of the process. Emptying it makes the next GetLobbyUrl choose
  // the endpoint anew; a value already set is returned as it is.
  tv::DataGameParam::s_sLobbyUrl = "";
  EXPECT_EQ(tv::DataGameParam::GetLobbyUrl(runtime()), "http://fixture-live/data/handleMsg.do?");
  tv::DataGameParam::s_sLobbyUrl = tv::DataGameParam::LOBBYURL_CHINA(runtime());
  EXPECT_EQ(tv::DataGameParam::GetLobbyUrl(runtime()), "http://fixture-test/data/handleMsg.do?")
      << "the endpoint in use is set only on first use";
  EXPECT_EQ(tv::DataGameParam::GetGoogleClientId(runtime()), "fixture-client");
  EXPECT_EQ(tv::DataGameParam::PRIVATE_KEY(runtime()), "FixtureKey000016");
  EXPECT_EQ(tv::DataGameParam::IV(runtime()), "FixtureIv0000016");
  EXPECT_EQ(runtime().Service<tv::RsaKeySettings>().RSA_PUB_KEY, "fixture-public");
  EXPECT_EQ(runtime().Service<tv::RsaKeySettings>().RSA_PRI_KEY, "");
  ExpectNoValueLogged({"FixtureKey000016", "FixtureIv0000016", "fixture"});
}

TEST_F(DeploymentSettingsTest, ShippedFileHoldsDevelopmentValuesForTheLocalServer) {
  // Located from the source directory, so the result does not depend on where the test is started.
  std::ifstream file(data_test::SourceDir() / "assets" / "deployment.json");
  std::stringstream text;
  text << file.rdbuf();
  const DeploymentSettings settings = DeploymentSettings::Read(text.str(), Env({}));
  for (const std::string* url : {&settings.LOBBYURL_USA, &settings.LOBBYURL_CHINA}) {
    EXPECT_TRUE(url->starts_with("http://127.0.0.1:")) << *url;
    EXPECT_TRUE(url->ends_with("/data/handleMsg.do?")) << *url;
  }
  // Only the lengths are checked here, so the values can be exchanged for others of 16 characters.
  EXPECT_EQ(settings.PRIVATE_KEY.size(), 16u);
  EXPECT_EQ(settings.IV.size(), 16u);
  EXPECT_FALSE(settings.ANDROID_CLIENT_ID.empty());
  EXPECT_EQ(settings.RSA_PUB_KEY, "");
  EXPECT_EQ(settings.RSA_PRI_KEY, "");
  EXPECT_TRUE(log().Entries().empty());
}

TEST(DataGameParamTest, BuildSettings) {
  // Checked by the compiler: changing one of these constants breaks the build of this test instead
  // of failing a run.
  static_assert(tv::DataGameParam::DESIGN_SCREEN_WIDTH == 1080 &&
                tv::DataGameParam::DESIGN_SCREEN_HEIGHT == 2160 && tv::DataGameParam::PROJECT_TYPE == 2 &&
                tv::DataGameParam::GAME_HEART_BEAT_GAP == 30);
  EXPECT_EQ(tv::DataGameParam::BUNDLE_VERSION_NUMBER, "V1.0.4.0");
}

}  // namespace
