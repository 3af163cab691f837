/*
 * Turns command-line text into faults and order scripts, and hands queued ones out one use at a
 * time. The two public parsers are static and touch no shared state; their caller passes the
 * results on to Add and AddOrderScript. Those, the Take methods and Clear share the two queues
 * under one mutex.
 */
#include "devserver/FaultPlan.h"

#include <algorithm>
#include <utility>

#include "devserver/DecimalText.h"

namespace tv::devserver {
namespace {

// The text before the first ':' and the rest after it (none when there is no ':').
std::pair<std::string_view, std::optional<std::string_view>> SplitFirst(std::string_view text) {
  // Only the first ':' splits, so later ones stay in the rest. "reset" has no rest while "reset:"
  // has an empty one, which ParseAction refuses. The views point into the caller's text.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

std::optional<GarbageBody> ParseGarbage(std::string_view text) {
  if (text == "empty") return GarbageBody::Empty;
  if (text == "not-base64") return GarbageBody::NotBase64;
  if (text == "not-gzip") return GarbageBody::CipherOfNonGzip;
  if (text == "not-json") return GarbageBody::GzipOfNonJson;
  return std::nullopt;
}

std::optional<FaultAction> ParseAction(std::string_view kind, std::optional<std::string_view> argument) {
  FaultAction action;
  if (kind == "reset") {
    if (argument) return std::nullopt;
    action.reset = true;
    return action;
  }
  if (!argument) return std::nullopt;
  if (kind == "code") {
    const auto [code, message] = SplitFirst(*argument);
    // For the argument "5:a:b" this reads 5, and the message is "a:b"; without a second part the
    // message is empty.
    action.code = ParseDecimal<int32_t>(code);
    if (!action.code) return std::nullopt;
    action.errorMsg = std::string(message.value_or(""));
    return action;
  }
  if (kind == "delay") {
    const std::optional<int64_t> millis = ParseDecimal<int64_t>(*argument);
    if (!millis || *millis < 0) return std::nullopt;
    action.delay = std::chrono::milliseconds(*millis);
    return action;
  }
  if (kind == "http") {
    action.httpStatus = ParseDecimal<int32_t>(*argument);
    if (!action.httpStatus || *action.httpStatus < 100 || *action.httpStatus > 599) return std::nullopt;
    return action;
  }
  if (kind == "garbage") {
    action.garbage = ParseGarbage(*argument);
    if (!action.garbage) return std::nullopt;
    return action;
  }
  return std::nullopt;
}

}  // namespace

void FaultPlan::Add(int32_t msgType, FaultAction action, int32_t count) {
  // A count of 0 or below -1 is dropped silently; -1 is kEveryRequest.
  if (count == 0 || count < kEveryRequest) return;
  const std::lock_guard lock(mutex_);
  faults_.push_back({msgType, count, std::move(action)});
}

std::optional<FaultAction> FaultPlan::Take(int32_t msgType) {
  const std::lock_guard lock(mutex_);
  const auto found = std::find_if(faults_.begin(), faults_.end(),
                                  [&](const Entry& entry) { return entry.msgType == msgType; });
  if (found == faults_.end()) return std::nullopt;
  // Copied first, since the erase below destroys the entry. A count of 2 drops to 1, then to 0 and
  // is erased. A kEveryRequest entry is not counted down, so it hides later faults of its id until
  // Clear.
  FaultAction action = found->action;
  if (found->remaining != kEveryRequest && --found->remaining == 0) faults_.erase(found);
  return action;
}

void FaultPlan::AddOrderScript(OrderScript script) {
  const std::lock_guard lock(mutex_);
  orderScripts_.push_back(script);
}

OrderScript FaultPlan::TakeOrderScript() {
  const std::lock_guard lock(mutex_);
  // The default script has no pending polls and state 1.
  if (orderScripts_.empty()) return {};
  const OrderScript script = orderScripts_.front();
  orderScripts_.pop_front();
  return script;
}

// Orders already made keep their scripts, because CreateOrder has copied the values into their
// rows.
void FaultPlan::Clear() {
  const std::lock_guard lock(mutex_);
  faults_.clear();
  orderScripts_.clear();
}

// "7x2:code:5:busy" splits into the target "7x2", giving id 7 and count 2, and the rest
// "code:5:busy", giving code 5 with the message "busy".
std::optional<FaultPlan::Parsed> FaultPlan::ParseFault(std::string_view text) {
  const auto [target, rest] = SplitFirst(text);
  if (!rest) return std::nullopt;
  Parsed parsed;
  const size_t times = target.find('x');
  // Without an 'x', times is npos and substr takes the whole target; the count then stays 1.
  const std::optional<int32_t> msgType = ParseDecimal<int32_t>(target.substr(0, times));
  if (!msgType) return std::nullopt;
  parsed.msgType = *msgType;
  if (times != std::string_view::npos) {
    const std::string_view count = target.substr(times + 1);
    const std::optional<int32_t> number = ParseDecimal<int32_t>(count);
    if (count == "*")
      parsed.count = kEveryRequest;
    else if (number && *number > 0)
      parsed.count = *number;
    else
      return std::nullopt;
  }
  const auto [kind, argument] = SplitFirst(*rest);
  std::optional<FaultAction> action = ParseAction(kind, argument);
  if (!action) return std::nullopt;
  parsed.action = std::move(*action);
  return parsed;
}

std::optional<OrderScript> FaultPlan::ParseOrderScript(std::string_view text) {
  const auto [polls, state] = SplitFirst(text);
  if (!state) return std::nullopt;
  const std::optional<int32_t> pendingPolls = ParseDecimal<int32_t>(polls);
  const std::optional<int32_t> settled = ParseDecimal<int32_t>(*state);
  // State 0 is refused because CheckOrder reads it as not settled yet, so such an order would
  // never settle.
  if (!pendingPolls || *pendingPolls < 0 || !settled || *settled == 0) return std::nullopt;
  return OrderScript{*pendingPolls, *settled};
}

}  // namespace tv::devserver
