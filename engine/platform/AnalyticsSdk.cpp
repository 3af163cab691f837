/*
 * Turns each analytics operation into one named log entry whose arguments are written as a JSON
 * object. Property sets are turned into JSON during the call, so changing them afterwards does not
 * alter what was recorded. Create goes through Find before making anything, so repeated calls
 * share one component and one log. The id queries record nothing: DistinctId answers with the id
 * from Identify and otherwise falls back to the device id, which is loaded or created on first
 * need.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <charconv>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/StableId.h"

namespace engine {
namespace {

std::string NumberJson(double value) {
  // JSON has no spelling for NaN or infinity, so they are caught before to_chars would write them
  // as words.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  // to_chars writes no terminating NUL, so the end of the text comes from the returned pointer.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Kept apart from the double version because widening first would expose the rounding: 0.1f would
// come out as 0.10000000149011612 instead of 0.1.
std::string NumberJson(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string ValueJson(const AnalyticsProperties::Value& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return NumberJson(v); }
    std::string operator()(double v) const { return NumberJson(v); }
    std::string operator()(const std::string& v) const { return JsonQuote(v); }
  };
  return std::visit(Visitor{}, value);
}

AnalyticsSdk* FindBelow(Object* object) {
  // Inactive objects count too; otherwise Create would add a second component while the first one
  // is switched off.
  return object->FindComponentBelow<AnalyticsSdk>(Inactive::Include);
}

}  // namespace

AnalyticsProperties& AnalyticsProperties::Put(std::string key, Value value) {
  // A linear search keeps the order of first setting: a=1, b=2, then a=3 gives a=3, b=2.
  for (Entry& entry : entries_) {
    if (entry.key == key) {
      entry.value = std::move(value);
      return *this;
    }
  }
  entries_.push_back({std::move(key), std::move(value)});
  return *this;
}

std::string AnalyticsProperties::ToJson() const {
  JsonObjectWriter writer;
  for (const Entry& entry : entries_) writer.Raw(entry.key, ValueJson(entry.value));
  return writer.Finish();
}

AnalyticsSdk* AnalyticsSdk::Find(Runtime& runtime) {
  // Create places its object among the survivors, so they are searched before the active scene.
  for (Object* root : runtime.Survivors().Roots())
    if (AnalyticsSdk* found = FindBelow(root)) return found;
  for (Object* root : runtime.ActiveScene().Roots())
    if (AnalyticsSdk* found = FindBelow(root)) return found;
  return nullptr;
}

AnalyticsSdk& AnalyticsSdk::Create(Runtime& runtime) {
  if (AnalyticsSdk* existing = Find(runtime)) return *existing;
  Object* object = runtime.CreateObject(kObjectName);
  runtime.KeepAcrossScenes(object);
  return *object->AddComponent<AnalyticsSdk>();
}

void AnalyticsSdk::EnableLogging(bool on) {
  log_.Record("enable_logging", JsonObjectWriter().Bool("on", on).Finish());
}

void AnalyticsSdk::Start(std::string_view appId, std::string_view endpoint, AnalyticsMode mode,
                         std::string_view timeZone) {
  log_.Record("start", JsonObjectWriter()
                           .Text("app_id", appId)
                           .Text("endpoint", endpoint)
                           .Text("mode", mode == AnalyticsMode::Normal ? "normal" : "debug")
                           .Text("time_zone", timeZone)
                           .Finish());
}

void AnalyticsSdk::Identify(std::string_view distinctId) {
  // Copied, because the view need not outlive the call. An empty id still counts as set, and
  // DistinctId then returns it rather than the device id.
  distinctId_ = std::string(distinctId);
  log_.Record("identify", JsonObjectWriter().Text("distinct_id", distinctId).Finish());
}

void AnalyticsSdk::Login(std::string_view loginId) {
  log_.Record("login", JsonObjectWriter().Text("login_id", loginId).Finish());
}

void AnalyticsSdk::Track(std::string_view eventName, const AnalyticsProperties& properties,
                         std::string_view appId) {
  // The properties are already JSON and go in through Raw; Text would turn the whole object into a
  // quoted string.
  log_.Record("track", JsonObjectWriter()
                           .Text("name", eventName)
                           .Raw("properties", properties.ToJson())
                           .Text("app_id", appId)
                           .Finish());
}

void AnalyticsSdk::UserSet(const AnalyticsProperties& properties) {
  log_.Record("user_set", JsonObjectWriter().Raw("properties", properties.ToJson()).Finish());
}

void AnalyticsSdk::UserSetOnce(const AnalyticsProperties& properties) {
  log_.Record("user_set_once", JsonObjectWriter().Raw("properties", properties.ToJson()).Finish());
}

void AnalyticsSdk::UserAdd(const AnalyticsProperties& properties) {
  log_.Record("user_add", JsonObjectWriter().Raw("properties", properties.ToJson()).Finish());
}

void AnalyticsSdk::EnableAutoTrack() {
  log_.Record("enable_auto_track", "{}");
}

const std::string& AnalyticsSdk::DistinctDeviceId() {
  // Loaded at most once unless overridden. After SetDistinctDeviceId the value is already present,
  // so the stored id is neither read nor created here.
  if (!deviceId_) deviceId_ = LoadOrCreateStableId(UserDataFolder(), "analytics_device_id");
  return *deviceId_;
}

std::string AnalyticsSdk::DistinctId() {
  return distinctId_ ? *distinctId_ : DistinctDeviceId();
}

}  // namespace engine
