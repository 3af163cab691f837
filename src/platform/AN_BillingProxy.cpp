/*
 * Forwards each store operation through AN_ProxyPool to the static method of the plug-in class
 * with the matching "AN_" name, passing the arguments on unchanged and in order.
 */
#include "platform/AN_BillingProxy.h"

#include "framework/AN_ProxyPool.h"

namespace tv {

// The target is found by its text name, so the C++ compiler does not notice when a rename or a
// changed argument order stops matching the plug-in.
void AN_BillingProxy::Connect(const std::string& inAppIds, const std::string& subscriptionIds,
                              const std::string& autoConsumeIds, const std::string& publicKey) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Connect", inAppIds, subscriptionIds, autoConsumeIds, publicKey);
}

void AN_BillingProxy::QueryPurchases() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_QueryPurchases");
}

void AN_BillingProxy::Purchase(const std::string& sku, const std::string& developerPayload) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Purchase", sku, developerPayload);
}

void AN_BillingProxy::Subscribe(const std::string& sku, const std::string& developerPayload) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Subscribe", sku, developerPayload);
}

void AN_BillingProxy::Consume(const std::string& sku) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Consume", sku);
}

bool AN_BillingProxy::IsFeatureSupported(const std::string& feature) {
  return AN_ProxyPool::CallStatic<bool>(CLASS_NAME, "AN_IsFeatureSupported", feature);
}

}  // namespace tv
