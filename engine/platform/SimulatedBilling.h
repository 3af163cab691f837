#pragma once
// The desktop stand-in for the plug-in's billing class. Handlers run on the plug-in thread; the answers
// go to "KRV_PurchaseManager" as texts posted for the next frame, the way the plug-in sends them:
// - "AN_Connect" (in-app ids, subscription ids, auto-consume ids, key): "0|…" to
//   OnBillingSetupFinishedCallback, then one OnProductDetailsReceive text with a seven-field record per
//   in-app id from the product table (an id without an entry gets the default entry; ids marked unknown
//   get none). kConnectOutcome set to another code answers "code|…" and no details. The auto-consume
//   list is only recorded: nothing is consumed unasked.
// - "AN_Purchase" (sku, payload): "7|…" to OnPurchaseFailCallback while a purchase of the sku is held;
//   else by kPurchaseOutcome: success (the default) the eleven-field purchase to
//   OnProductPurchasedCallback (State 1, a new token, OriginalJson an object with "orderId",
//   "productId", "purchaseToken" and "developerPayload" = payload), held until consumed; "cancel" "1|…"
//   and "error" "6|…" to OnPurchaseFailCallback.
// - "AN_Consume" (sku): the held purchase's eleven fields to OnConsumeFinishedCallBack, and it is dropped;
//   "8|…" when none is held.
// - "AN_QueryPurchases": the held purchases, nine fields each, or "", to OnPurchasesReceive.
// - "AN_IsFeatureSupported" (feature): at once, kFeatureOutcomePrefix + feature "false" answers false,
//   anything else true.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/platform/SimulatedPurchaseStore.h"

namespace engine {

class Runtime;

class SimulatedBilling {
 public:
  static constexpr const char* kClassName = "com.android.sorvelta.billing.BillingManager";
  static constexpr const char* kReceiver = "KRV_PurchaseManager";
  static constexpr const char* kPackageName = "com.tessily.vale";
  static constexpr const char* kConnectOutcome = "billing.connect";
  static constexpr const char* kPurchaseOutcome = "billing.purchase";
  static constexpr const char* kFeatureOutcomePrefix = "billing.feature.";

  struct Product {
    std::string localizedPrice = "$0.99";
    std::string title;  // empty: the store id
    std::string description;
    int64_t priceAmountMicros = 990000;
    std::string priceCurrencyCode = "USD";
  };

  explicit SimulatedBilling(std::shared_ptr<SimulatedPurchaseStore> store) : store_(std::move(store)) {}

  // Main loop. Adds or replaces the class's handlers on the runtime's PluginSimulation; without a store a
  // new one is made.
  static std::shared_ptr<SimulatedBilling> Install(Runtime& runtime,
                                                   std::shared_ptr<SimulatedPurchaseStore> store = nullptr);

  // Any thread.
  void SetProduct(const std::string& sku, Product product);
  void MarkUnknown(const std::string& sku);
  const std::shared_ptr<SimulatedPurchaseStore>& Store() const { return store_; }

 private:
  // The details text for the comma-joined in-app ids.
  std::string ProductDetailsText(const std::string& inAppIds) const;
  SimulatedPurchaseStore::Purchase NewPurchase(const std::string& sku, const std::string& payload);

  const std::shared_ptr<SimulatedPurchaseStore> store_;
  mutable std::mutex mutex_;
  std::map<std::string, Product> products_;
  std::set<std::string> unknown_;
  int64_t orders_ = 0;
};

}  // namespace engine
