#pragma once
// The plug-in's store billing class. The calls without a result go out on the plug-in's UI thread (only on
// Android) and answer later with callback texts to the "KRV_PurchaseManager" object; IsFeatureSupported
// answers at once on the calling thread and raises engine::BridgeError as the proxy pool does.
#include <string>

namespace tv {

class AN_BillingProxy {
 public:
  AN_BillingProxy() = delete;

  static constexpr const char* CLASS_NAME = "com.android.sorvelta.billing.BillingManager";

  // The first three are store ids joined by ","; the public key is the store's key text.
  static void Connect(const std::string& inAppIds, const std::string& subscriptionIds,
                      const std::string& autoConsumeIds, const std::string& publicKey);
  static void QueryPurchases();
  static void Purchase(const std::string& sku, const std::string& developerPayload);
  static void Subscribe(const std::string& sku, const std::string& developerPayload);
  static void Consume(const std::string& sku);
  static bool IsFeatureSupported(const std::string& feature);
};

}  // namespace tv
