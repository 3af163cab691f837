#include "platform/AnalyticsTools.h"

#include <exception>
#include <string>

#include "data/PlayerPrefsUtil.h"
#include "engine/core/Runtime.h"
#include "framework/EnumText.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "platform/AttributionTools.h"

namespace tv {

AnalyticsTools::State& AnalyticsTools::GetState(engine::Runtime& runtime) {
  return runtime.Service<State>();
}

void AnalyticsTools::Init(engine::Runtime& runtime) {
  if (engine::AnalyticsSdk::Exists(runtime)) return;
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Create(runtime);
  sdk.EnableLogging(false);
  sdk.Start(kAppId, kServerUrl, engine::AnalyticsMode::Normal, runtime.GetClocks().zone->Name());
}

void AnalyticsTools::Track(engine::Runtime& runtime, AnalyticsEventName eventName,
                           const engine::AnalyticsProperties& properties) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  try {
    engine::AnalyticsProperties withUser = properties;
    withUser.Set("new_user", GetState(runtime).isNewUser ? 1 : 0);
    sdk->Track(ToText(eventName), withUser, kAppId);
    SetLastGameTime(runtime, *sdk);
  } catch (const std::exception& error) {
    Log::Warning("AnalyticsTools.Track {0}: {1}", ToText(eventName), std::string(error.what()));
  }
}

void AnalyticsTools::Track(engine::Runtime& runtime, AnalyticsEventName eventName) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  try {
    sdk->Track(ToText(eventName), engine::AnalyticsProperties(), kAppId);
    SetLastGameTime(runtime, *sdk);
  } catch (const std::exception& error) {
    Log::Warning("AnalyticsTools.Track {0}: {1}", ToText(eventName), std::string(error.what()));
  }
}

void AnalyticsTools::SetLastGameTime(engine::Runtime& runtime, engine::AnalyticsSdk& sdk) {
  engine::AnalyticsProperties properties;
  properties.Set("last_game_time", UtilTime::GetServerTime(runtime));
  sdk.UserSet(properties);
}

void AnalyticsTools::SendGameTime(engine::Runtime& runtime, float seconds) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  engine::AnalyticsProperties properties;
  properties.Set("game_time", seconds);
  sdk->Track(ToText(AnalyticsEventName::GameTime), properties, kAppId);
  sdk->UserAdd(properties);
}

void AnalyticsTools::SendAppBack(engine::Runtime& runtime) {
  engine::AnalyticsProperties properties;
  properties.Set("login_type", 2);
  Track(runtime, AnalyticsEventName::Login, properties);
}

void AnalyticsTools::SendAFData(engine::Runtime& runtime, const engine::TextProperties& data) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  engine::AnalyticsProperties properties;
  for (const auto& [name, text] : data) properties.Set(name, text);
  sdk->UserSetOnce(properties);
}

void AnalyticsTools::SendAttributionData(engine::Runtime& runtime, std::string_view conversionData) {
  if (conversionData.empty()) return;
  Log::Error("归因数据：" + std::string(conversionData));
  std::optional<engine::TextProperties> data = engine::AttributionSdk::ParseConversionText(conversionData);
  if (!data) return;
  engine::AttributionSdk* sdk = engine::AttributionSdk::Find(runtime);
  AttributionTools::SetProperty(*data, engine::AttributionSdk::InstallIdKey(), sdk ? sdk->InstallId() : "");
  SendAFData(runtime, *data);
}

void AnalyticsTools::SendLogin(engine::Runtime& runtime, int32_t userId) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  sdk->Login(std::to_string(userId));
  Track(runtime, AnalyticsEventName::Login, engine::AnalyticsProperties().Set("login_type", 1));
  sdk->UserSetOnce(engine::AnalyticsProperties().Set("regist_time", UtilTime::GetServerTime(runtime)));
  const std::optional<std::string> attribution = PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData);
  if (attribution) SendAttributionData(runtime, *attribution);
}

void AnalyticsTools::SendBindAccount(engine::Runtime& runtime, BindAccountType bindType) {
  Track(runtime, AnalyticsEventName::BindAccount,
        engine::AnalyticsProperties().Set("bind_type", static_cast<int32_t>(bindType)));
}

}  // namespace tv
