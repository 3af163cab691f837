/*
 * Keeps held purchases in a vector behind one mutex, so every operation is atomic on its own. Hold
 * and Take both match by sku, which keeps at most one purchase per sku. Held returns a copy that
 * later changes do not affect.
 */
#include "engine/platform/SimulatedPurchaseStore.h"

#include <algorithm>
#include <utility>

namespace engine {

std::string SimulatedPurchaseStore::Purchase::Fields() const {
  return sku + "|" + packageName + "|" + developerPayload + "|" + orderId + "|" + std::to_string(state) +
         "|" + token + "|" + signature + "|" + std::to_string(time) + "|" + originalJson;
}

bool SimulatedPurchaseStore::Holds(const std::string& sku) const {
  std::lock_guard lock(mutex_);
  return std::any_of(held_.begin(), held_.end(), [&](const Purchase& held) { return held.sku == sku; });
}

void SimulatedPurchaseStore::Hold(Purchase purchase) {
  std::lock_guard lock(mutex_);
  // A purchase of a sku already held replaces the old one and moves to the end of the order.
  std::erase_if(held_, [&](const Purchase& held) { return held.sku == purchase.sku; });
  held_.push_back(std::move(purchase));
}

std::optional<SimulatedPurchaseStore::Purchase> SimulatedPurchaseStore::Take(const std::string& sku) {
  // Finding and removing under one lock means two callers can never both take the same purchase.
  std::lock_guard lock(mutex_);
  const auto found =
      std::find_if(held_.begin(), held_.end(), [&](const Purchase& held) { return held.sku == sku; });
  if (found == held_.end()) return std::nullopt;
  Purchase taken = std::move(*found);
  held_.erase(found);
  return taken;
}

std::vector<SimulatedPurchaseStore::Purchase> SimulatedPurchaseStore::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace engine
