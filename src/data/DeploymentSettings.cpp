/*
 * Fills the deployment settings from a JSON asset and then from the environment, both driven by
 * one table of names and member pointers. The constructor loads the asset, lets Read merge the two
 * sources, and copies the RSA keys into the runtime's RsaKeySettings.
 */
#include "data/DeploymentSettings.h"

#include <rapidjson/document.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "framework/RSAHelper.h"

namespace tv {
namespace {

struct Setting {
  std::string_view name;
  std::string DeploymentSettings::*member;
};

// A new setting needs a row here and the array size raised with it. A size larger than the number
// of rows would leave an entry with a null member pointer, which both loops would then use.
constexpr std::array<Setting, 14> kSettings{{
    {"LOBBYURL_USA", &DeploymentSettings::LOBBYURL_USA},
    {"LOBBYURL_CHINA", &DeploymentSettings::LOBBYURL_CHINA},
    {"ANDROID_CLIENT_ID", &DeploymentSettings::ANDROID_CLIENT_ID},
    {"PRIVATE_KEY", &DeploymentSettings::PRIVATE_KEY},
    {"IV", &DeploymentSettings::IV},
    {"RSA_PUB_KEY", &DeploymentSettings::RSA_PUB_KEY},
    {"RSA_PRI_KEY", &DeploymentSettings::RSA_PRI_KEY},
    {"END_USER_AGREEMENT_URL", &DeploymentSettings::END_USER_AGREEMENT_URL},
    {"PRIVACY_POLICY_URL", &DeploymentSettings::PRIVACY_POLICY_URL},
    {"KEY_TESTER", &DeploymentSettings::KEY_TESTER},
    {"ANALYTICS_APP_ID", &DeploymentSettings::ANALYTICS_APP_ID},
    {"ANALYTICS_SERVER_URL", &DeploymentSettings::ANALYTICS_SERVER_URL},
    {"ATTRIBUTION_DEV_KEY", &DeploymentSettings::ATTRIBUTION_DEV_KEY},
    {"ATTRIBUTION_APP_ID", &DeploymentSettings::ATTRIBUTION_APP_ID},
}};

const std::string kFileName(DeploymentSettings::kAssetKey);

void ReadJson(std::string_view json, DeploymentSettings& settings) {
  rapidjson::Document document;
  // The length is passed because a string_view need not end in a null character.
  document.Parse(json.data(), json.size());
  if (document.HasParseError() || !document.IsObject()) {
    // The text may hold keys: only say that it is unreadable.
    Log::Error(kFileName + " is not a JSON object; the deployment settings stay empty.");
    return;
  }
  for (const Setting& setting : kSettings) {
    // StringRef points at the table's name without copying it, which holds because the names are
    // string literals.
    const rapidjson::Value name(rapidjson::StringRef(setting.name.data(), setting.name.size()));
    if (!document.HasMember(name)) continue;
    const rapidjson::Value& value = document[name];
    if (!value.IsString()) {
      Log::Error(kFileName + ": " + std::string(setting.name) + " is not a text; it stays empty.");
      continue;
    }
    settings.*setting.member = std::string(value.GetString(), value.GetStringLength());
  }
}

}  // namespace

DeploymentSettings::DeploymentSettings(engine::Runtime& runtime) {
  std::string reason;
  const std::shared_ptr<engine::TextAsset> text =
      runtime.Service<engine::AssetStore>().TryLoad<engine::TextAsset>(kAssetKey, reason);
  std::optional<std::string_view> json;
  // json does not own the characters, so the asset pointer stays in scope until Read has returned.
  if (text) json = text->Text();
  *this = Read(json, &ProcessEnvironment);
  // Copied after Read, so that the keys include what the environment replaced.
  RsaKeySettings& keys = runtime.Service<RsaKeySettings>();
  keys.RSA_PUB_KEY = RSA_PUB_KEY;
  keys.RSA_PRI_KEY = RSA_PRI_KEY;
}

DeploymentSettings DeploymentSettings::Read(std::optional<std::string_view> json,
                                            const Environment& environment) {
  DeploymentSettings settings;
  if (json)
    ReadJson(*json, settings);
  else
    Log::Warning(kFileName + " is missing; the deployment settings come from the environment only.");
  // Runs after the file so that the environment wins. The test is whether a value exists, not
  // whether it has text: with "abc" in the file and TESSILY_IV set but empty, IV ends up empty.
  for (const Setting& setting : kSettings) {
    if (std::optional<std::string> value =
            environment(std::string(kEnvironmentPrefix) + std::string(setting.name)))
      settings.*setting.member = std::move(*value);
  }
  return settings;
}

std::optional<std::string> DeploymentSettings::ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // A null pointer means the variable is not set; one set to nothing gives an empty string
  // instead.
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace tv
