/*
 * Simulates the billing class of the plug-in by registering handlers with PluginSimulation. Named
 * outcomes choose between success and failure, the product table supplies the details, and the
 * purchase store remembers what is owned between buying and consuming. Apart from the feature
 * query, which returns its result directly, answers are posted as "|"-joined texts to the receiver
 * object. The mutex here guards the products, the unknown ids and the order counter; purchases are
 * kept in the store.
 */
#include "engine/platform/SimulatedBilling.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedAnswer.h"
#include "engine/platform/StableId.h"

namespace engine {
namespace {

using Args = std::vector<BridgeValue>;

// Turns a short argument list into a BridgeError that names the index, instead of reading past the
// end.
const std::string& TextArg(const Args& args, size_t index) {
  if (index >= args.size())
    throw BridgeError("Simulated billing: argument " + std::to_string(index) + " is missing");
  return args[index].AsText();
}

// The non-empty ids of a comma-joined list, in order.
std::vector<std::string> SplitIds(const std::string& ids) {
  std::vector<std::string> list;
  size_t start = 0;
  // For "a,,b" the ranges are 0-1, 2-2 and 3-4: the empty middle one is skipped, and start becomes
  // 5, past the size of 4, which ends the loop. An empty text gives an empty list.
  while (start <= ids.size()) {
    const size_t end = std::min(ids.find(',', start), ids.size());
    if (end > start) list.push_back(ids.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

// The system clock gives wall time since the epoch; it can be set back, so later purchases need
// not have larger times.
int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Each handler that needs the billing object captures the shared pointer, so the object lives as
// long as those handlers, even if the caller drops the returned one. A null store is replaced by a
// new one; a store passed in stays shared with the caller, so purchases it already holds count as
// owned here.
std::shared_ptr<SimulatedBilling> SimulatedBilling::Install(Runtime& runtime,
                                                            std::shared_ptr<SimulatedPurchaseStore> store) {
  auto billing = std::make_shared<SimulatedBilling>(store ? std::move(store)
                                                          : std::make_shared<SimulatedPurchaseStore>());
  PluginSimulation& simulation = runtime.Service<PluginSimulation>();
  simulation.SetHandler(kClassName, "AN_Connect", [billing](const Args& args, SimulatedReply& reply) {
    // Any value but "0" is a failure and is itself sent as the code: "3" gives "3|Billing setup
    // failed", and no product details follow.
    const std::string code = reply.Outcome(kConnectOutcome, "0");
    if (code != "0") {
      reply.Send(kReceiver, "OnBillingSetupFinishedCallback", code, "Billing setup failed");
      return BridgeValue();
    }
    reply.Send(kReceiver, "OnBillingSetupFinishedCallback", "0", "Billing setup finished");
    // Posted after the setup answer for the same frame, so the queue delivers it second.
    reply.Send(kReceiver, "OnProductDetailsReceive", billing->ProductDetailsText(TextArg(args, 0)));
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_Purchase", [billing](const Args& args, SimulatedReply& reply) {
    const std::string& sku = TextArg(args, 0);
    // Ownership is checked before the outcome is read, so an owned item answers 7 even when the
    // outcome asks for a cancel or an error. It can be bought again once AN_Consume has taken it
    // out of the store.
    if (billing->store_->Holds(sku)) {
      reply.Send(kReceiver, "OnPurchaseFailCallback", "7", "Item already owned");
      return BridgeValue();
    }
    switch (ReadSimulatedAnswer(reply, kPurchaseOutcome)) {
      case SimulatedAnswer::Success: {
        SimulatedPurchaseStore::Purchase purchase = billing->NewPurchase(sku, TextArg(args, 1));
        // The text is built before the purchase is moved into the store, as its fields may not be
        // read afterwards.
        const std::string text = "0|Purchase successful|" + purchase.Fields();
        billing->store_->Hold(std::move(purchase));
        reply.Send(kReceiver, "OnProductPurchasedCallback", text);
        break;
      }
      case SimulatedAnswer::Cancel:
        reply.Send(kReceiver, "OnPurchaseFailCallback", "1", "User canceled");
        break;
      case SimulatedAnswer::Error:
        reply.Send(kReceiver, "OnPurchaseFailCallback", "6", "Purchase failed");
        break;
    }
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_Consume", [billing](const Args& args, SimulatedReply& reply) {
    // Take hands over the purchase it removes, so the answer can still list its fields; consuming
    // the same one again answers 8.
    const std::optional<SimulatedPurchaseStore::Purchase> taken = billing->store_->Take(TextArg(args, 0));
    if (taken)
      reply.Send(kReceiver, "OnConsumeFinishedCallBack", "0|Consume successful|" + taken->Fields());
    else
      reply.Send(kReceiver, "OnConsumeFinishedCallBack", "8", "Item not owned");
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_QueryPurchases", [billing](const Args&, SimulatedReply& reply) {
    // Joins the field groups of all held purchases with "|" into one text. With nothing held the
    // text is empty but is still sent, so the game gets an answer either way.
    std::string text;
    for (const SimulatedPurchaseStore::Purchase& purchase : billing->store_->Held())
      text += (text.empty() ? "" : "|") + purchase.Fields();
    reply.Send(kReceiver, "OnPurchasesReceive", text);
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_IsFeatureSupported", [](const Args& args, SimulatedReply& reply) {
    // Only an outcome of exactly "false" turns the feature off; the outcome's name is the prefix
    // followed by the feature argument.
    return BridgeValue(reply.Outcome(kFeatureOutcomePrefix + TextArg(args, 0), "true") != "false");
  });
  return billing;
}

void SimulatedBilling::SetProduct(const std::string& sku, Product product) {
  std::lock_guard lock(mutex_);
  // Undoes an earlier MarkUnknown, which would otherwise keep hiding the product.
  unknown_.erase(sku);
  products_[sku] = std::move(product);
}

void SimulatedBilling::MarkUnknown(const std::string& sku) {
  std::lock_guard lock(mutex_);
  // A product already set stays in the table; ProductDetailsText skips the id because it checks
  // this set first.
  unknown_.insert(sku);
}

// Gives seven fields per product, in the order asked for, with no separator between products other
// than "|": two known ids make 14 fields. Unknown ids are left out, so the result may be empty.
std::string SimulatedBilling::ProductDetailsText(const std::string& inAppIds) const {
  std::lock_guard lock(mutex_);
  std::string text;
  for (const std::string& sku : SplitIds(inAppIds)) {
    if (unknown_.count(sku)) continue;
    const auto found = products_.find(sku);
    // An id never set still gets an entry made from the Product defaults, with the id as its
    // title, so tests need not declare each product.
    const Product product = found == products_.end() ? Product() : found->second;
    const std::string title = product.title.empty() ? sku : product.title;
    const std::string json = JsonObjectWriter()
                                 .Text("productId", sku)
                                 .Text("type", "inapp")
                                 .Text("price", product.localizedPrice)
                                 .Raw("price_amount_micros", std::to_string(product.priceAmountMicros))
                                 .Text("price_currency_code", product.priceCurrencyCode)
                                 .Text("title", title)
                                 .Text("description", product.description)
                                 .Finish();
    text += (text.empty() ? "" : "|") + sku + "|" + product.localizedPrice + "|" + title + "|" +
            product.description + "|" + std::to_string(product.priceAmountMicros) + "|" +
            product.priceCurrencyCode + "|" + json;
  }
  return text;
}

SimulatedPurchaseStore::Purchase SimulatedBilling::NewPurchase(const std::string& sku,
                                                               const std::string& payload) {
  SimulatedPurchaseStore::Purchase purchase;
  {
    std::lock_guard lock(mutex_);
    // Incremented under the lock, so purchases made on different threads get different order ids;
    // the rest of the purchase is local and needs no lock.
    purchase.orderId = "GPA.SIM-" + std::to_string(++orders_);
  }
  purchase.sku = sku;
  purchase.packageName = kPackageName;
  purchase.developerPayload = payload;
  purchase.token = NewRandomId();
  purchase.signature = "simulated-signature";
  purchase.time = NowMilliseconds();
  // Repeats the order id, token and payload set above, so those must be filled in first.
  purchase.originalJson = JsonObjectWriter()
                              .Text("orderId", purchase.orderId)
                              .Text("productId", sku)
                              .Text("purchaseToken", purchase.token)
                              .Text("developerPayload", payload)
                              .Finish();
  return purchase;
}

}  // namespace engine
