#pragma once
// Store billing as the game uses it: products and purchases in an inventory, calls whose answers come
// through the six events.
#include <string>

#include "engine/core/Signal.h"
#include "platform/AndroidInventory.h"
#include "platform/BillingResult.h"
#include "platform/GoogleProductTemplate.h"

namespace tv {

class KRV_PurchaseClient {
 public:
  using ResultEvent = engine::Signal<const BillingResult&>;
  using NoticeEvent = engine::Signal<>;

  virtual ~KRV_PurchaseClient() = default;

  // Raised on the main loop when the plug-in's answers arrive.
  virtual ResultEvent& ActionPurchaseFailed() = 0;
  virtual ResultEvent& ActionProductPurchased() = 0;
  virtual ResultEvent& ActionProductConsumed() = 0;
  virtual ResultEvent& ActionQueryPurchasesFinished() = 0;
  virtual NoticeEvent& ActionQueryProductDetailsFinished() = 0;
  virtual ResultEvent& ActionBillingSetupFinished() = 0;

  virtual void AddProduct(const std::string& sku) = 0;
  virtual void AddProduct(const GoogleProductTemplate& product) = 0;
  virtual void QueryPurchases() = 0;
  virtual void Purchase(const std::string& sku) = 0;
  virtual void Purchase(const std::string& sku, const std::string& developerPayload) = 0;
  virtual void Subscribe(const std::string& sku) = 0;
  virtual void Subscribe(const std::string& sku, const std::string& developerPayload) = 0;
  virtual void Consume(const std::string& sku) = 0;
  virtual void Consume(const std::string& sku, bool isSubscription) = 0;
  // The first three are store ids joined by ","; the public key is the store's key text.
  virtual void Connect(const std::string& inAppIds, const std::string& subscriptionIds,
                       const std::string& autoConsumeIds, const std::string& publicKey) = 0;
  virtual bool IsFeatureSupported(const std::string& feature) = 0;
  virtual AndroidInventory& Inventory() = 0;
  virtual bool IsConnectingToServiceInProcess() const = 0;
  virtual bool IsQueryPurchasesInProcess() const = 0;
  virtual bool IsConnected() const = 0;
};

}  // namespace tv
