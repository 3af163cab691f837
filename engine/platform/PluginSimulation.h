#pragma once
// The desktop stand-in for the Android plug-in's classes. A per-runtime service (the AndroidBridge's
// backend). Each simulated class maps method names to handlers; a handler gets the arguments and a reply
// context and returns the call's result. It answers the way the real plug-in does: a "|"-joined text sent
// to a named method of a named scene object, delivered through the runtime's MessageQueue.
//
// Every call is recorded (class, method, arguments, thread), including calls that then fail. Handlers read
// named outcomes (text to text) that tests and the debug console set, and can be replaced at any time.
// All operations are thread-safe; handlers run without the lock held, so they may call back in.
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/BridgeValue.h"
#include "engine/platform/PluginClasses.h"

namespace engine {

class Runtime;
class MessageQueue;
class PluginSimulation;

struct SimulatedCall {
  enum class Kind { NewObject, CallStatic };
  Kind kind;
  std::string className;
  std::string method;  // empty for NewObject
  std::vector<BridgeValue> args;
  CallThread thread;
  bool operator==(const SimulatedCall&) const = default;
};

// What a handler can do besides returning its result; valid only while the handler runs.
class SimulatedReply {
 public:
  const std::string& ClassName() const { return className_; }
  const std::string& Method() const { return method_; }

  // Joins the fields with "|" and posts the text to receiver.method for the next frame.
  template <class... Fields>
  void Send(std::string receiver, std::string method, const Fields&... fields) {
    SendAfterFrames(1, std::move(receiver), std::move(method), fields...);
  }
  // As Send, delivered in the frames-th frame from now.
  template <class... Fields>
  void SendAfterFrames(int32_t frames, std::string receiver, std::string method, const Fields&... fields) {
    const std::string parts[] = {std::string(), FieldText(fields)...};
    std::string text;
    for (size_t i = 1; i < std::size(parts); ++i) text += (i > 1 ? "|" : "") + parts[i];
    Post(frames, std::move(receiver), std::move(method), std::move(text));
  }

  // The named outcome, or the fallback when it is not set.
  std::string Outcome(std::string_view name, std::string_view fallback = {}) const;

 private:
  friend class PluginSimulation;
  SimulatedReply(PluginSimulation& simulation, const std::string& className, const std::string& method)
      : simulation_(simulation), className_(className), method_(method) {}

  template <class T>
  static std::string FieldText(const T& field) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(field));
    } else {
      static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>,
                    "a field is a text or an integer (write flags as the plug-in does)");
      return std::to_string(field);
    }
  }
  void Post(int32_t frames, std::string receiver, std::string method, std::string text);

  PluginSimulation& simulation_;
  const std::string& className_;
  const std::string& method_;
};

using SimulatedHandler =
    std::function<BridgeValue(const std::vector<BridgeValue>& args, SimulatedReply& reply)>;

class PluginSimulation final : public PluginClasses {
 public:
  explicit PluginSimulation(Runtime& runtime);

  // Adds or replaces the handler of a static method; the class exists from its first handler on. An empty
  // handler makes a method that does nothing and returns none.
  void SetHandler(const std::string& className, const std::string& method, SimulatedHandler handler);
  bool HasClass(std::string_view className) const;

  void SetOutcome(std::string name, std::string value);
  std::optional<std::string> FindOutcome(std::string_view name) const;
  void ClearOutcomes();

  std::vector<SimulatedCall> Calls() const;
  void ClearCalls();

  // PluginClasses
  void NewObject(const std::string& className, CallThread thread) override;
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<BridgeValue>& args, CallThread thread) override;

 private:
  friend class SimulatedReply;

  MessageQueue& messages_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::unordered_map<std::string, SimulatedHandler>> classes_;
  std::map<std::string, std::string, std::less<>> outcomes_;
  std::vector<SimulatedCall> calls_;
};

}  // namespace engine
