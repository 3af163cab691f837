#pragma once
// Scripted misbehaviour of the local game server: faults per message id, each good for a number of
// requests, and the outcomes of the next orders. Taking a fault or a script is one locked step, so
// concurrent requests never share one use. Any thread may call it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::devserver {

// A body that answers 200 but does not decode as an answer.
enum class GarbageBody {
  Empty,
  NotBase64,
  CipherOfNonGzip,  // deciphers, but the inner text is no gzip stream
  GzipOfNonJson,    // unpacks, but to a text that is no JSON
};

// What a fault does to one request. The delay comes first; then the first replacement set below, in
// this order, answers instead of the message's handler (which then changes nothing). A delay alone
// leaves the normal answer.
struct FaultAction {
  std::chrono::milliseconds delay{0};
  bool reset = false;                  // the connection is reset without an answer
  std::optional<int32_t> httpStatus;   // this status with a short plain-text body
  std::optional<GarbageBody> garbage;  // status 200 with this body
  std::optional<int32_t> code;         // an answer of the head only: `code` and `errorMsg`
  std::string errorMsg;
};

// How an order is settled once its receipt is in: `pendingPolls` order-state requests answer "not paid
// yet", the next one settles it with `state` (1 paid, any other a failure).
struct OrderScript {
  int32_t pendingPolls = 0;
  int32_t state = 1;
  bool operator==(const OrderScript&) const = default;
};

class FaultPlan {
 public:
  static constexpr int32_t kEveryRequest = -1;

  // The fault applies to the next `count` requests of the id (kEveryRequest: to all of them). Faults of
  // one id are used in the order they were added.
  void Add(int32_t msgType, FaultAction action, int32_t count = 1);
  // Uses up one application of the id's first live fault.
  [[nodiscard]] std::optional<FaultAction> Take(int32_t msgType);

  // Scripts are given to new orders in the order they were added; an order made when none is left is
  // paid at its first poll after the receipt.
  void AddOrderScript(OrderScript script);
  OrderScript TakeOrderScript();

  // Forgets every fault and script.
  void Clear();

  // A command-line fault "ID[xCOUNT]:KIND[:ARG]" with the kinds code:CODE[:MESSAGE], delay:MS,
  // http:STATUS, reset and garbage:empty|not-base64|not-gzip|not-json; COUNT is a number or "*".
  static constexpr std::string_view kFaultForm = "ID[xCOUNT]:KIND[:ARG]";
  static constexpr std::string_view kFaultKinds =
      "code:CODE[:MESSAGE], delay:MS, http:STATUS, reset, garbage:empty|not-base64|not-gzip|not-json";
  struct Parsed {
    int32_t msgType = 0;
    int32_t count = 1;
    FaultAction action;
  };
  [[nodiscard]] static std::optional<Parsed> ParseFault(std::string_view text);
  // A command-line order script "POLLS:STATE".
  [[nodiscard]] static std::optional<OrderScript> ParseOrderScript(std::string_view text);

 private:
  struct Entry {
    int32_t msgType;
    int32_t remaining;
    FaultAction action;
  };
  std::mutex mutex_;
  std::vector<Entry> faults_;
  std::deque<OrderScript> orderScripts_;
};

}  // namespace tv::devserver
