#pragma once
// The purchases the simulated store holds until they are consumed, in the order they were bought. Shared
// by pointer, so a test can hand the store of one runtime's simulation to the next runtime's, as a
// restarted game finds its unconsumed purchases still with the store. Thread-safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SimulatedPurchaseStore {
 public:
  struct Purchase {
    std::string sku;
    std::string packageName;
    std::string developerPayload;
    std::string orderId;
    int32_t state = 1;  // purchased
    std::string token;
    std::string signature;
    int64_t time = 0;  // milliseconds since the epoch
    std::string originalJson;
    bool operator==(const Purchase&) const = default;

    // SKU|PackageName|DeveloperPayload|OrderId|State|Token|Signature|Time|OriginalJson
    std::string Fields() const;
  };

  bool Holds(const std::string& sku) const;
  // Held until taken; one purchase per store id.
  void Hold(Purchase purchase);
  std::optional<Purchase> Take(const std::string& sku);
  std::vector<Purchase> Held() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Purchase> held_;
};

}  // namespace engine
