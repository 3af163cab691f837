#pragma once
// Store billing over the plug-in (AN_BillingProxy), on the "KRV_PurchaseManager" object, where it receives
// the plug-in's six callback texts (read by BillingCallbackText) and turns them into inventory changes and
// events. Main loop only.
//
// A purchased answer with a code other than 0 (or one that cannot be read) carries no purchase: it is
// raised as a failed purchase, like OnPurchaseFailCallback, so the purchase flow ends.
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/KRV_PurchaseClient.h"

namespace tv {

class KRV_PurchaseAndroidClient : public engine::Behaviour, public KRV_PurchaseClient {
 public:
  TV_CLASS(KRV_PurchaseAndroidClient, engine::Behaviour);

  KRV_PurchaseAndroidClient();

  ResultEvent& ActionPurchaseFailed() override { return actionPurchaseFailed_; }
  ResultEvent& ActionProductPurchased() override { return actionProductPurchased_; }
  ResultEvent& ActionProductConsumed() override { return actionProductConsumed_; }
  ResultEvent& ActionQueryPurchasesFinished() override { return actionQueryPurchasesFinished_; }
  NoticeEvent& ActionQueryProductDetailsFinished() override { return actionQueryProductDetailsFinished_; }
  ResultEvent& ActionBillingSetupFinished() override { return actionBillingSetupFinished_; }

  void AddProduct(const std::string& sku) override;
  void AddProduct(const GoogleProductTemplate& product) override;
  // Sets IsQueryPurchasesInProcess, which nothing clears.
  void QueryPurchases() override;
  void Purchase(const std::string& sku) override;
  void Purchase(const std::string& sku, const std::string& developerPayload) override;
  void Subscribe(const std::string& sku) override;
  void Subscribe(const std::string& sku, const std::string& developerPayload) override;
  void Consume(const std::string& sku) override;
  // Not implemented: raises FrameworkException.
  void Consume(const std::string& sku, bool isSubscription) override;
  void Connect(const std::string& inAppIds, const std::string& subscriptionIds,
               const std::string& autoConsumeIds, const std::string& publicKey) override;
  bool IsFeatureSupported(const std::string& feature) override;
  AndroidInventory& Inventory() override { return _inventory; }
  bool IsConnectingToServiceInProcess() const override { return _isConnectingToServiceInProcess; }
  bool IsQueryPurchasesInProcess() const override { return _isQueryPurchasesInProcess; }
  bool IsConnected() const override { return _isConnected; }

  // The receivers of the callback texts.
  void OnBillingSetupFinishedCallback(const std::string& text);
  void OnPurchaseFailCallback(const std::string& text);
  void OnProductPurchasedCallback(const std::string& text);
  void OnConsumeFinishedCallBack(const std::string& text);
  // Fills the inventory, then raises ActionQueryPurchasesFinished (0, ""), also for "".
  void OnPurchasesReceive(const std::string& text);
  void OnProductDetailsReceive(const std::string& text);

 private:
  // The failure of the last purchase started: the result with a purchase holding only its store id.
  void RaisePurchaseFailed(const BillingResult& result);

  ResultEvent actionPurchaseFailed_;
  ResultEvent actionProductPurchased_;
  ResultEvent actionProductConsumed_;
  ResultEvent actionQueryPurchasesFinished_;
  NoticeEvent actionQueryProductDetailsFinished_;
  ResultEvent actionBillingSetupFinished_;

  std::string _processedSKU;  // store id of the last purchase or subscription started
  AndroidInventory _inventory;
  bool _isConnectingToServiceInProcess = false;
  bool _isQueryPurchasesInProcess = false;
  bool _isConnected = false;
};

}  // namespace tv
