#pragma once
// The store products and purchases the billing client knows, each keyed by its store id (adding replaces
// one of the same id in its place). Enumerates in the order the ids first came. Main loop only.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/OrderedMap.h"
#include "platform/GoogleProductTemplate.h"
#include "platform/GooglePurchaseTemplate.h"

namespace tv {

class AndroidInventory {
 public:
  void AddPurchase(const GooglePurchaseTemplate& purchase);
  // Removes the purchase of that purchase's store id, when one is held.
  void RemovePurchase(const GooglePurchaseTemplate& purchase);
  void AddProduct(const GoogleProductTemplate& product);

  // A purchase of the id is held and its state is PURCHASED.
  bool IsProductPurchased(const std::string& sku) const;
  // The template of the id; one with the defaults is made and kept when the id has none yet. The
  // reference stays valid as long as the inventory.
  GoogleProductTemplate& GetProductDetails(const std::string& sku);
  // The purchase of the id, or null.
  const GooglePurchaseTemplate* GetPurchaseDetails(const std::string& sku) const;
  // A new list of every held purchase.
  std::vector<GooglePurchaseTemplate> Purchases() const;
  size_t GetProductsCount() const { return _products.size(); }

 private:
  OrderedMap<std::string, GooglePurchaseTemplate> _purchases;
  OrderedMap<std::string, GoogleProductTemplate> _products;
};

}  // namespace tv
