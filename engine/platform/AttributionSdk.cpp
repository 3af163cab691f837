/*
 * Records outgoing attribution calls and carries incoming conversion texts to the listeners.
 * DeliverConversionData posts a text to the message queue under the object's name; the queue later
 * calls the handler registered in Awake, which records the text and then invokes the listeners.
 * Awake therefore has to run before a delivery can succeed. ParseConversionText stands apart from
 * this path: listeners receive the raw text, and turning it into properties is a separate static
 * step.
 */
#include "engine/platform/AttributionSdk.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/MessageQueue.h"
#include "engine/platform/StableId.h"

namespace engine {
namespace {

// Used both to register the handler and to address the posted message; the two must match for a
// text to arrive.
constexpr const char* kConversionMethod = "OnConversionData";
// Member values are written back with RapidJSON's recursive writer; this keeps its stack small.
constexpr size_t kMaxNesting = 64;

// Walks the tree with its own stack instead of recursion, so the check itself is not at risk from
// the depth it measures. The root is level 1 and plain values count as a level: {"a":[1]} reaches
// level 3, so it passes a limit of 3 and fails a limit of 2.
bool NestsDeeperThan(const rapidjson::Value& root, size_t limit) {
  std::vector<std::pair<const rapidjson::Value*, size_t>> stack{{&root, 1}};
  while (!stack.empty()) {
    const auto [value, depth] = stack.back();
    stack.pop_back();
    if (depth > limit) return true;
    if (value->IsObject()) {
      for (rapidjson::SizeType i = 0; i < value->MemberCount(); ++i)
        stack.emplace_back(&value->MemberBegin()[i].value, depth + 1);
    } else if (value->IsArray()) {
      for (const auto& element : value->GetArray()) stack.emplace_back(&element, depth + 1);
    }
  }
  return false;
}

// Recurses once per nesting level, so the caller must have bounded the depth first. Whitespace
// between tokens is gone: {"b": [1, 2]} becomes {"b":[1,2]}.
std::string CompactJson(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string PropertiesJson(const TextProperties& properties) {
  JsonObjectWriter writer;
  // The list is passed on as it stands; repeated names are not merged here.
  for (const auto& [key, value] : properties) writer.Text(key, value);
  return writer.Finish();
}

AttributionSdk* FindBelow(Object* object) {
  return object->FindComponentBelow<AttributionSdk>(Inactive::Include);
}

}  // namespace

AttributionSdk* AttributionSdk::Find(Runtime& runtime) {
  // Survivors come first because that is where Create keeps its object; an inactive component is
  // found as well.
  for (Object* root : runtime.Survivors().Roots())
    if (AttributionSdk* found = FindBelow(root)) return found;
  for (Object* root : runtime.ActiveScene().Roots())
    if (AttributionSdk* found = FindBelow(root)) return found;
  return nullptr;
}

AttributionSdk& AttributionSdk::Create(Runtime& runtime) {
  if (AttributionSdk* existing = Find(runtime)) return *existing;
  Object* object = runtime.CreateObject(kObjectName);
  runtime.KeepAcrossScenes(object);
  return *object->AddComponent<AttributionSdk>();
}

void AttributionSdk::Awake() {
  messages_ = &GetRuntime().Service<MessageQueue>();
  // Copied on the main loop so that DeliverConversionData can address the message from another
  // thread without touching the scene object.
  receiverName_ = GetObject().Name();
  OnMessage(kConversionMethod, [this](const std::string& text) { OnConversionData(text); });
}

void AttributionSdk::Start(std::string_view devKey, std::string_view appId) {
  log_.Record("start", JsonObjectWriter().Text("dev_key", devKey).Text("app_id", appId).Finish());
}

ListenerId AttributionSdk::AddConversionDataListener(std::function<void(const std::string& text)> listener) {
  log_.Record("add_conversion_data_listener", "{}");
  return listeners_.Add(std::move(listener));
}

ListenerId AttributionSdk::AddConversionDataListener(ConversionListener listener) {
  log_.Record("add_conversion_data_listener", "{}");
  return listeners_.Add(std::move(listener));
}

bool AttributionSdk::RemoveConversionDataListener(ListenerId id) {
  // Recorded before the removal is tried, so the log shows the call whatever the result.
  log_.Record("remove_conversion_data_listener", "{}");
  return listeners_.Remove(id);
}

bool AttributionSdk::RemoveConversionDataListener(const ConversionListener& listener) {
  log_.Record("remove_conversion_data_listener", "{}");
  return listeners_.Remove(listener);
}

void AttributionSdk::TrackEvent(std::string_view eventName, const TextProperties& properties) {
  log_.Record(
      "track_event",
      JsonObjectWriter().Text("name", eventName).Raw("properties", PropertiesJson(properties)).Finish());
}

const std::string& AttributionSdk::InstallId() {
  if (!installId_) installId_ = LoadOrCreateStableId(UserDataFolder(), "attribution_install_id");
  return *installId_;
}

std::optional<TextProperties> AttributionSdk::ParseConversionText(std::string_view text) {
  // Iterative, so a deeply nested text cannot exhaust the stack while parsing. Read through a bare memory
  // stream: a NUL-terminated stream lets the encoding check read past the end of a truncated sequence, and
  // the length-taking Parse drops any leading 0xEF, 0xBB or 0xBF byte, even a lone one. A NUL would end
  // the text early and hide whatever follows it.
  rapidjson::Document document;
  std::string fault;
  if (text.find('\0') != std::string_view::npos) {
    fault = "it holds a NUL character";
  } else {
    rapidjson::MemoryStream stream(text.data(), text.size());
    document.ParseStream<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag,
                         rapidjson::UTF8<>>(stream);
    // The order matters: the document's shape is examined only after a successful parse, and its
    // depth only once it is known to be an object. Text after the closing brace is a parse error
    // too, so {} x is refused.
    if (document.HasParseError())
      fault = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at offset " +
              std::to_string(document.GetErrorOffset());
    else if (!document.IsObject())
      fault = "not an object";
    else if (NestsDeeperThan(document, kMaxNesting))
      fault = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
  }
  if (!fault.empty()) {
    Log::Warning("Conversion text is not a usable JSON object: " + fault);
    return std::nullopt;
  }
  TextProperties properties;
  std::unordered_set<std::string> seen;
  // By index: C++20 finds RapidJSON's member iterator comparisons ambiguous.
  for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
    const auto& member = document.MemberBegin()[i];
    std::string name(member.name.GetString(), member.name.GetStringLength());
    // RapidJSON keeps repeated members, so they are filtered here: {"a":1,"a":2} gives the single
    // pair a, 1.
    if (!seen.insert(name).second) continue;
    // The JSON type is lost on purpose of the text form: "5" and 5 both become 5, and null becomes
    // the text null.
    std::string value = member.value.IsString()
                            ? std::string(member.value.GetString(), member.value.GetStringLength())
                            : CompactJson(member.value);
    properties.emplace_back(std::move(name), std::move(value));
  }
  return properties;
}

void AttributionSdk::DeliverConversionData(std::string text) {
  // Null until Awake has run; without a queue and a receiver name there is nowhere to post.
  if (!messages_) {
    Log::Warning("Conversion data for an attribution SDK that is not awake was dropped");
    return;
  }
  messages_->PostMessage(receiverName_, kConversionMethod, std::move(text));
}

void AttributionSdk::OnConversionData(const std::string& text) {
  // Recorded before the listeners run, so a listener that looks at Calls() already finds this text
  // there.
  log_.Record("conversion_data", JsonObjectWriter().Text("text", text).Finish());
  listeners_.Invoke(text);
}

}  // namespace engine
