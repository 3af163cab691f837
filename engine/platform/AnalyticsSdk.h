#pragma once
// Recording stand-in of the analytics SDK: a component on its own scene object, kept across scenes.
// Every operation is recorded in order (Calls(), and analytics.jsonl under TESSILY_SDK_LOG); queries are
// not. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/SdkCallLog.h"

namespace engine {

class Runtime;

// Event and user properties as a JSON object, in the order first set; setting a key again replaces its
// value in place.
class AnalyticsProperties {
 public:
  using Value = std::variant<bool, int64_t, float, double, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  AnalyticsProperties& Set(std::string key, bool value) { return Put(std::move(key), value); }
  AnalyticsProperties& Set(std::string key, int32_t value) { return Put(std::move(key), int64_t{value}); }
  AnalyticsProperties& Set(std::string key, int64_t value) { return Put(std::move(key), value); }
  AnalyticsProperties& Set(std::string key, float value) { return Put(std::move(key), value); }
  AnalyticsProperties& Set(std::string key, double value) { return Put(std::move(key), value); }
  AnalyticsProperties& Set(std::string key, std::string value) {
    return Put(std::move(key), std::move(value));
  }
  AnalyticsProperties& Set(std::string key, const char* value) {
    return Put(std::move(key), std::string(value));
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // Floats in their shortest form (0.1f gives 0.1); a value that is not finite gives null.
  std::string ToJson() const;

 private:
  AnalyticsProperties& Put(std::string key, Value value);
  std::vector<Entry> entries_;
};

enum class AnalyticsMode { Normal, Debug };

class AnalyticsSdk : public Component {
 public:
  static constexpr const char* kObjectName = "AnalyticsSdk";

  // The SDK component on any loaded object (active or not), or null.
  static AnalyticsSdk* Find(Runtime& runtime);
  static bool Exists(Runtime& runtime) { return Find(runtime) != nullptr; }
  // The existing one, or a new object of kObjectName carrying it, kept across scenes.
  static AnalyticsSdk& Create(Runtime& runtime);

  void EnableLogging(bool on);
  void Start(std::string_view appId, std::string_view endpoint, AnalyticsMode mode,
             std::string_view timeZone);
  void Identify(std::string_view distinctId);
  void Login(std::string_view loginId);
  void Track(std::string_view eventName, const AnalyticsProperties& properties, std::string_view appId);
  void UserSet(const AnalyticsProperties& properties);
  void UserSetOnce(const AnalyticsProperties& properties);
  void UserAdd(const AnalyticsProperties& properties);
  void EnableAutoTrack();

  // The device's id, stable per user data folder (file "analytics_device_id"); SetDistinctDeviceId
  // overrides it for the run.
  const std::string& DistinctDeviceId();
  void SetDistinctDeviceId(std::string id) { deviceId_ = std::move(id); }
  // The id given to Identify, else the device's id.
  std::string DistinctId();

  const std::vector<SdkCall>& Calls() const { return log_.Calls(); }
  void ClearCalls() { log_.Clear(); }

 private:
  SdkCallLog log_{"analytics.jsonl"};
  std::optional<std::string> deviceId_;
  std::optional<std::string> distinctId_;
};

}  // namespace engine
