#pragma once
// Recording stand-in of the install-attribution SDK: a component on its own scene object, kept across
// scenes. Every operation is recorded in order (Calls(), and attribution.jsonl under TESSILY_SDK_LOG);
// queries are not. Main loop only, except DeliverConversionData.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/platform/SdkCallLog.h"

namespace engine {

class Runtime;
class MessageQueue;

// Text properties in their order.
using TextProperties = std::vector<std::pair<std::string, std::string>>;

class AttributionSdk : public Behaviour {
 public:
  static constexpr const char* kObjectName = "AttributionSdk";
  using ConversionListener = Signal<const std::string&>::Listener;

  // The SDK component on any loaded object (active or not), or null.
  static AttributionSdk* Find(Runtime& runtime);
  static bool Exists(Runtime& runtime) { return Find(runtime) != nullptr; }
  // The existing one, or a new object of kObjectName carrying it, kept across scenes.
  static AttributionSdk& Create(Runtime& runtime);

  void Start(std::string_view devKey, std::string_view appId);
  // Listeners get the raw conversion text, in the order added.
  ListenerId AddConversionDataListener(std::function<void(const std::string& text)> listener);
  ListenerId AddConversionDataListener(ConversionListener listener);
  bool RemoveConversionDataListener(ListenerId id);
  bool RemoveConversionDataListener(const ConversionListener& listener);
  void TrackEvent(std::string_view eventName, const TextProperties& properties);

  // The SDK's id of this install, stable per user data folder (file "attribution_install_id").
  const std::string& InstallId();
  // The property key under which the install id is reported.
  static constexpr const char* InstallIdKey() { return "attribution_id"; }

  // A conversion text is a JSON object; each member becomes (name, text): a string member gives its
  // characters, any other member its compact JSON. The first of repeated names wins. Anything else (not
  // JSON, not an object, invalid UTF-8, nesting deeper than 64) gives nothing and one engine warning that
  // does not quote the text.
  static std::optional<TextProperties> ParseConversionText(std::string_view text);

  // Hands a conversion text to the listeners on the main loop, in the next frame's input phase, the way the
  // SDK's own callback arrives. Any thread, once the component is awake; before, it is dropped with a
  // warning.
  void DeliverConversionData(std::string text);

  const std::vector<SdkCall>& Calls() const { return log_.Calls(); }
  void ClearCalls() { log_.Clear(); }

 protected:
  void Awake() override;

 private:
  void OnConversionData(const std::string& text);

  SdkCallLog log_{"attribution.jsonl"};
  Signal<const std::string&> listeners_;
  std::optional<std::string> installId_;
  // Set in Awake on the main loop, read by DeliverConversionData from any thread afterwards.
  MessageQueue* messages_ = nullptr;
  std::string receiverName_;
};

}  // namespace engine
