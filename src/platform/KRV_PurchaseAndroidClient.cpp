/*
 * Sends billing calls to AN_BillingProxy and takes the answers as text messages. Each receiver
 * parses its text, updates the flags or the inventory, and raises its event last, so handlers see
 * the new state. Purchase and Subscribe also store the store id, which RaisePurchaseFailed puts
 * into the failure it reports.
 */
#include "platform/KRV_PurchaseAndroidClient.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/FrameworkException.h"
#include "platform/AN_BillingProxy.h"
#include "platform/BillingCallbackText.h"

namespace tv {

KRV_PurchaseAndroidClient::KRV_PurchaseAndroidClient() {
  using Receiver = void (KRV_PurchaseAndroidClient::*)(const std::string&);
  const std::pair<const char*, Receiver> receivers[] = {
      {"OnBillingSetupFinishedCallback", &KRV_PurchaseAndroidClient::OnBillingSetupFinishedCallback},
      {"OnPurchaseFailCallback", &KRV_PurchaseAndroidClient::OnPurchaseFailCallback},
      {"OnProductPurchasedCallback", &KRV_PurchaseAndroidClient::OnProductPurchasedCallback},
      {"OnConsumeFinishedCallBack", &KRV_PurchaseAndroidClient::OnConsumeFinishedCallBack},
      {"OnPurchasesReceive", &KRV_PurchaseAndroidClient::OnPurchasesReceive},
      {"OnProductDetailsReceive", &KRV_PurchaseAndroidClient::OnProductDetailsReceive},
  };
  // The receiver is captured by value because the table is gone once the constructor returns.
  for (const auto& [method, receiver] : receivers)
    OnMessage(method, [this, receiver](const std::string& text) { (this->*receiver)(text); });
}

void KRV_PurchaseAndroidClient::AddProduct(const std::string& sku) {
  _inventory.AddProduct(GoogleProductTemplate(sku));
}

void KRV_PurchaseAndroidClient::AddProduct(const GoogleProductTemplate& product) {
  _inventory.AddProduct(product);
}

void KRV_PurchaseAndroidClient::QueryPurchases() {
  _isQueryPurchasesInProcess = true;
  AN_BillingProxy::QueryPurchases();
}

void KRV_PurchaseAndroidClient::Purchase(const std::string& sku) {
  Purchase(sku, "");
}

void KRV_PurchaseAndroidClient::Purchase(const std::string& sku, const std::string& developerPayload) {
  // Stored before the plug-in is called, so that even a failure arriving during the call is
  // reported under this id.
  _processedSKU = sku;
  AN_BillingProxy::Purchase(sku, developerPayload);
}

void KRV_PurchaseAndroidClient::Subscribe(const std::string& sku) {
  Subscribe(sku, "");
}

void KRV_PurchaseAndroidClient::Subscribe(const std::string& sku, const std::string& developerPayload) {
  // Shares the field with Purchase: a failed subscription is reported through the same path, under
  // this id.
  _processedSKU = sku;
  AN_BillingProxy::Subscribe(sku, developerPayload);
}

void KRV_PurchaseAndroidClient::Consume(const std::string& sku) {
  // Leaves _processedSKU alone, so consuming does not change the id a failed purchase is reported
  // under.
  AN_BillingProxy::Consume(sku);
}

void KRV_PurchaseAndroidClient::Consume(const std::string&, bool) {
  throw FrameworkException("KRV_PurchaseAndroidClient.Consume (id, isSubscription) is not implemented");
}

void KRV_PurchaseAndroidClient::Connect(const std::string& inAppIds, const std::string& subscriptionIds,
                                        const std::string& autoConsumeIds, const std::string& publicKey) {
  // Set before the call; set after it, the flag would overwrite the reset done by an answer that
  // arrives during the call.
  _isConnectingToServiceInProcess = true;
  AN_BillingProxy::Connect(inAppIds, subscriptionIds, autoConsumeIds, publicKey);
}

bool KRV_PurchaseAndroidClient::IsFeatureSupported(const std::string& feature) {
  return AN_BillingProxy::IsFeatureSupported(feature);
}

void KRV_PurchaseAndroidClient::OnBillingSetupFinishedCallback(const std::string& text) {
  const BillingResult result = BillingCallbackText::ReadResult(text, "OnBillingSetupFinishedCallback");
  if (result.IsSuccess()) _isConnected = true;
  // A failed setup ends the connecting state too. Both flags are settled before the event, so its
  // handlers can read them.
  _isConnectingToServiceInProcess = false;
  actionBillingSetupFinished_.Invoke(result);
}

void KRV_PurchaseAndroidClient::OnPurchaseFailCallback(const std::string& text) {
  RaisePurchaseFailed(BillingCallbackText::ReadResult(text, "OnPurchaseFailCallback"));
}

void KRV_PurchaseAndroidClient::OnProductPurchasedCallback(const std::string& text) {
  const BillingResult result = BillingCallbackText::ReadPurchaseResult(text, "OnProductPurchasedCallback");
  if (!result.Purchase()) {
    RaisePurchaseFailed(result);
    return;
  }
  // Added before the event is raised, so a handler can already find the purchase in the inventory.
  _inventory.AddPurchase(*result.Purchase());
  actionProductPurchased_.Invoke(result);
}

void KRV_PurchaseAndroidClient::OnConsumeFinishedCallBack(const std::string& text) {
  const BillingResult result = BillingCallbackText::ReadPurchaseResult(text, "OnConsumeFinishedCallBack");
  // Without a purchase nothing is removed, but the event is still raised, so its handlers must
  // look at the result.
  if (result.Purchase()) _inventory.RemovePurchase(*result.Purchase());
  actionProductConsumed_.Invoke(result);
}

void KRV_PurchaseAndroidClient::OnPurchasesReceive(const std::string& text) {
  if (text.empty()) engine::Log::Info("InAppPurchaseManager, no purchases avaiable");
  // The inventory is not cleared first, so a purchase missing from the text is not dropped by it.
  for (const GooglePurchaseTemplate& purchase : BillingCallbackText::ReadPurchases(text))
    _inventory.AddPurchase(purchase);
  actionQueryPurchasesFinished_.Invoke(BillingResult(BillingResponseCodes::BILLING_RESPONSE_RESULT_OK, ""));
}

void KRV_PurchaseAndroidClient::OnProductDetailsReceive(const std::string& text) {
  // An empty text ends here without the event, unlike in OnPurchasesReceive.
  if (text.empty()) return;
  for (BillingCallbackText::ProductDetails& details : BillingCallbackText::ReadProductDetails(text)) {
    // Bound by reference so that the setters change the inventory's product and not a copy. The
    // strings can be moved because details is not const; its SKU is only read.
    GoogleProductTemplate& product = _inventory.GetProductDetails(details.SKU);
    product.SetLocalizedPrice(std::move(details.LocalizedPrice));
    product.SetTitle(std::move(details.Title));
    product.SetDescription(std::move(details.Description));
    product.SetPriceAmountMicros(details.PriceAmountMicros);
    product.SetPriceCurrencyCode(std::move(details.PriceCurrencyCode));
    product.SetOriginalJson(std::move(details.OriginalJson));
  }
  actionQueryProductDetailsFinished_.Invoke();
}

void KRV_PurchaseAndroidClient::RaisePurchaseFailed(const BillingResult& result) {
  GooglePurchaseTemplate purchase;
  // Purchase("gem") followed by a failure gives a purchase with SKU "gem", Time 0,
  // UNSPECIFIED_STATE and an empty receipt. If nothing was started, the SKU is empty too.
  purchase.SKU = _processedSKU;
  actionPurchaseFailed_.Invoke(BillingResult(result.Response, result.Message, std::move(purchase)));
}

}  // namespace tv
