#include "platform/AnalyticsTools.h"

#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"

namespace tv {

void AnalyticsTools::Init(engine::Runtime& runtime) {
  if (engine::AnalyticsSdk::Exists(runtime)) return;
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Create(runtime);
  sdk.EnableLogging(false);
  sdk.Start(kAppId, kServerUrl, engine::AnalyticsMode::Normal, runtime.GetClocks().zone->Name());
}

void AnalyticsTools::SendGameTime(engine::Runtime& runtime, float seconds) {
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  engine::AnalyticsProperties properties;
  properties.Set("game_time", seconds);
  sdk->Track("GameTime", properties, kAppId);
  sdk->UserAdd(properties);
}

}  // namespace tv
