#pragma once
// The game's reporter to the install-attribution service: each event goes to the attribution SDK object
// of the runtime with the device id ("uid") and the logged-in user id ("user_id") added; while that
// object does not exist, nothing is sent. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AttributionSdk.h"
#include "framework/EnumNames.h"

namespace engine {
class Runtime;
}

namespace tv {

class ConfigInfull;

// The event's name is the member's name as written.
enum class AttributionEventName : int32_t {
  Test = 0,
  PlayGame = 1,
  MainStage = 2,
  register_account = 3,
};

template <>
struct EnumNames<AttributionEventName> {
  using E = AttributionEventName;
  static constexpr EnumMember<E> members[] = {{"Test", E::Test},
                                              {"PlayGame", E::PlayGame},
                                              {"MainStage", E::MainStage},
                                              {"register_account", E::register_account}};
};

class AttributionTools {
 public:
  AttributionTools() = delete;

  // Sends under the member's name, as the text form does.
  static void TrackEvent(engine::Runtime& runtime, AttributionEventName eventName,
                         std::optional<engine::TextProperties> properties = std::nullopt);
  // No properties start an empty set. "uid" is the data centre's device id ("" without a data centre)
  // and "user_id" the profile's user id in decimal ("0" before login); each replaces a property of
  // that name in place, else is appended.
  static void TrackEvent(engine::Runtime& runtime, std::string_view eventName,
                         std::optional<engine::TextProperties> properties = std::nullopt);
  // PlayGame without other properties: at launch once the device information is in, and on a return
  // from the background of more than 30 s.
  static void SendPlayGame(engine::Runtime& runtime);
  // MainStage {"lv": the completed main-stage index}.
  static void SendMainStage(engine::Runtime& runtime, int32_t stageIndex);
  // register_account: the captain was created.
  static void SendRegisterAccount(engine::Runtime& runtime);
  // "af_purchase" {"recharge_id": payId, "af_revenue": USDPrice / 100 in single precision as the shortest
  // text that reads back as it, with a point ("4.99", "1"), "currency": "USD", "description": desc}.
  static void SendPurchase(engine::Runtime& runtime, const ConfigInfull& row);
  static void SendTest(engine::Runtime& runtime);

  // Sets the property: a present name takes the text in its place, a new one is appended.
  static void SetProperty(engine::TextProperties& properties, std::string name, std::string text);
};

}  // namespace tv
