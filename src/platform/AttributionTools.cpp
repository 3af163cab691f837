/*
 * Builds attribution events and sends them through one path: a Send method picks the name and
 * properties, the enum form of TrackEvent turns a member into its text, and the text form adds the
 * ids and calls the SDK. Only the text form touches the SDK and the data centre. Nothing is stored
 * here, so an event raised before the SDK object exists is dropped, not queued.
 */
#include "platform/AttributionTools.h"

#include <charconv>
#include <string>
#include <utility>

#include "data/ConfigShop.h"
#include "data/DataCenter.h"
#include "engine/core/Runtime.h"
#include "framework/EnumText.h"

namespace tv {
void AttributionTools::TrackEvent(engine::Runtime& runtime, AttributionEventName eventName,
                                  std::optional<engine::TextProperties> properties) {
  TrackEvent(runtime, ToText(eventName), std::move(properties));
}

void AttributionTools::TrackEvent(engine::Runtime& runtime, std::string_view eventName,
                                  std::optional<engine::TextProperties> properties) {
  engine::AttributionSdk* sdk = engine::AttributionSdk::Find(runtime);
  if (!sdk) return;
  engine::TextProperties sent = properties ? std::move(*properties) : engine::TextProperties();
  const DataCenter* dataCenter = DataCenter::instance;
  // The ids are set after the caller's properties are taken over, so a caller's own "uid" or
  // "user_id" is overwritten.
  SetProperty(sent, "uid", dataCenter ? dataCenter->m_dataCenterPhone.uuid : std::string());
  SetProperty(sent, "user_id", std::to_string(dataCenter ? dataCenter->m_dataCenterUser->GetUserId() : 0));
  sdk->TrackEvent(eventName, sent);
}

void AttributionTools::SendPlayGame(engine::Runtime& runtime) {
  TrackEvent(runtime, AttributionEventName::PlayGame);
}

void AttributionTools::SendMainStage(engine::Runtime& runtime, int32_t stageIndex) {
  TrackEvent(runtime, AttributionEventName::MainStage,
             engine::TextProperties{{"lv", std::to_string(stageIndex)}});
}

void AttributionTools::SendRegisterAccount(engine::Runtime& runtime) {
  TrackEvent(runtime, AttributionEventName::register_account);
}

void AttributionTools::SendPurchase(engine::Runtime& runtime, const ConfigInfull& row) {
  // USDPrice counts hundredths: 499 becomes 4.99 and 100 becomes 1.
  const float revenue = static_cast<float>(row.USDPrice) / 100.0f;
  // to_chars ignores the locale: a point, no grouping, the shortest text that reads back as the float.
  char text[32];
  const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), revenue);
  // to_chars writes no terminating zero, so written.ptr is what marks the end of the revenue text.
  TrackEvent(runtime, "af_purchase",
             engine::TextProperties{{"recharge_id", std::to_string(row.payId)},
                                    {"af_revenue", std::string(text, written.ptr)},
                                    {"currency", "USD"},
                                    {"description", row.desc}});
}

void AttributionTools::SendTest(engine::Runtime& runtime) {
  TrackEvent(runtime, AttributionEventName::Test);
}

void AttributionTools::SetProperty(engine::TextProperties& properties, std::string name, std::string text) {
  // A linear search keeps the properties in their order; if a name occurs twice, only the first
  // takes the new text.
  for (auto& [key, value] : properties) {
    if (key == name) {
      value = std::move(text);
      return;
    }
  }
  properties.emplace_back(std::move(name), std::move(text));
}

}  // namespace tv
