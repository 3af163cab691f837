/*
 * Gives the game billing events that belong to the runtime instead of the client. The event
 * getters and Client share one PurchaseManagerState; when the client is made, each of its six
 * events is connected to the matching one there.
 */
#include "platform/KRV_PurchaseManager.h"

#include "engine/core/Runtime.h"
#include "platform/KRV_PurchaseAndroidClient.h"
#include "platform/PluginManagerClient.h"

namespace tv {
namespace {

// The forwarding handlers keep references to these events, so the state must stay at one address
// for as long as the client can raise anything.
struct PurchaseManagerState {
  KRV_PurchaseManager::ResultEvent actionPurchaseFailed;
  KRV_PurchaseManager::ResultEvent actionProductPurchased;
  KRV_PurchaseManager::ResultEvent actionProductConsumed;
  KRV_PurchaseManager::ResultEvent actionBillingSetupFinished;
  KRV_PurchaseManager::ResultEvent actionQueryPurchasesFinished;
  KRV_PurchaseManager::NoticeEvent actionQueryProductDetailsFinished;
  engine::Ref<KRV_PurchaseAndroidClient> client;
};

PurchaseManagerState& State(engine::Runtime& runtime) {
  return runtime.Service<PurchaseManagerState>();
}

// The client's event raises the manager's event of the same name.
void Forward(KRV_PurchaseClient::ResultEvent& from, KRV_PurchaseManager::ResultEvent& to) {
  // The capture refers to the manager's event itself, not to the parameter, so it stays valid
  // after Forward returns.
  from.Add([&to](const BillingResult& result) { to.Invoke(result); });
}

}  // namespace

KRV_PurchaseManager::ResultEvent& KRV_PurchaseManager::ActionPurchaseFailed(engine::Runtime& runtime) {
  // Like the other getters, this does not make the client, so handlers can be added before the
  // first Client call.
  return State(runtime).actionPurchaseFailed;
}

KRV_PurchaseManager::ResultEvent& KRV_PurchaseManager::ActionProductPurchased(engine::Runtime& runtime) {
  return State(runtime).actionProductPurchased;
}

KRV_PurchaseManager::ResultEvent& KRV_PurchaseManager::ActionProductConsumed(engine::Runtime& runtime) {
  return State(runtime).actionProductConsumed;
}

KRV_PurchaseManager::ResultEvent& KRV_PurchaseManager::ActionBillingSetupFinished(engine::Runtime& runtime) {
  return State(runtime).actionBillingSetupFinished;
}

KRV_PurchaseManager::ResultEvent& KRV_PurchaseManager::ActionQueryPurchasesFinished(
    engine::Runtime& runtime) {
  return State(runtime).actionQueryPurchasesFinished;
}

KRV_PurchaseManager::NoticeEvent& KRV_PurchaseManager::ActionQueryProductDetailsFinished(
    engine::Runtime& runtime) {
  return State(runtime).actionQueryProductDetailsFinished;
}

KRV_PurchaseClient& KRV_PurchaseManager::Client(engine::Runtime& runtime) {
  PurchaseManagerState& state = State(runtime);
  // The callback must run once per client: a second run would add the handlers again and raise
  // each manager event twice per answer.
  return FindOrCreatePluginClient(
      runtime, state.client, kObjectName, [&state](KRV_PurchaseAndroidClient& client) {
        Forward(client.ActionBillingSetupFinished(), state.actionBillingSetupFinished);
        Forward(client.ActionProductConsumed(), state.actionProductConsumed);
        Forward(client.ActionPurchaseFailed(), state.actionPurchaseFailed);
        Forward(client.ActionQueryPurchasesFinished(), state.actionQueryPurchasesFinished);
        Forward(client.ActionProductPurchased(), state.actionProductPurchased);
        // Connected by hand because this event carries no result, which Forward's parameter types
        // require.
        client.ActionQueryProductDetailsFinished().Add(
            [&state] { state.actionQueryProductDetailsFinished.Invoke(); });
      });
}

}  // namespace tv
