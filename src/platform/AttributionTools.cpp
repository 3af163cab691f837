#include "platform/AttributionTools.h"

#include <string>
#include <utility>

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
  SetProperty(sent, "uid", dataCenter ? dataCenter->m_dataCenterPhone.uuid : std::string());
  SetProperty(sent, "user_id", std::to_string(dataCenter ? dataCenter->m_dataCenterUser->GetUserId() : 0));
  sdk->TrackEvent(eventName, sent);
}

void AttributionTools::SendPlayGame(engine::Runtime& runtime) {
  TrackEvent(runtime, AttributionEventName::PlayGame);
}

void AttributionTools::SetProperty(engine::TextProperties& properties, std::string name, std::string text) {
  for (auto& [key, value] : properties) {
    if (key == name) {
      value = std::move(text);
      return;
    }
  }
  properties.emplace_back(std::move(name), std::move(text));
}

}  // namespace tv
