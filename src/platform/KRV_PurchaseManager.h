#pragma once
// Store billing for the game: the one billing client, made on first use (see FindOrCreatePluginClient) on
// the "KRV_PurchaseManager" object, whose six events the manager re-raises as its own with the same
// argument. Per runtime. Client is main loop only; the events' handlers may be added and removed from any
// thread (take the event's reference on the main loop first), and they are raised on the main loop on a
// snapshot, so a handler may remove itself while raised.
#include "platform/BillingResult.h"
#include "platform/KRV_PurchaseClient.h"
#include "platform/LockedEvent.h"

namespace engine {
class Runtime;
}

namespace tv {

class KRV_PurchaseManager {
 public:
  KRV_PurchaseManager() = delete;

  static constexpr const char* kObjectName = "KRV_PurchaseManager";

  using ResultEvent = LockedEvent<const BillingResult&>;
  using NoticeEvent = LockedEvent<>;

  static ResultEvent& ActionPurchaseFailed(engine::Runtime& runtime);
  static ResultEvent& ActionProductPurchased(engine::Runtime& runtime);
  static ResultEvent& ActionProductConsumed(engine::Runtime& runtime);
  static ResultEvent& ActionBillingSetupFinished(engine::Runtime& runtime);
  static ResultEvent& ActionQueryPurchasesFinished(engine::Runtime& runtime);
  static NoticeEvent& ActionQueryProductDetailsFinished(engine::Runtime& runtime);

  static KRV_PurchaseClient& Client(engine::Runtime& runtime);
};

}  // namespace tv
