/*
 * Keeps purchases and products in two separate maps keyed by SKU, so removing a purchase leaves
 * the product's template alone.
 */
#include "platform/AndroidInventory.h"

namespace tv {

void AndroidInventory::AddPurchase(const GooglePurchaseTemplate& purchase) {
  _purchases[purchase.SKU] = purchase;
}

void AndroidInventory::RemovePurchase(const GooglePurchaseTemplate& purchase) {
  _purchases.erase(purchase.SKU);
}

void AndroidInventory::AddProduct(const GoogleProductTemplate& product) {
  _products[product.SKU] = product;
}

bool AndroidInventory::IsProductPurchased(const std::string& sku) const {
  const GooglePurchaseTemplate* purchase = GetPurchaseDetails(sku);
  // A PENDING or UNSPECIFIED_STATE purchase is held but does not count as purchased.
  return purchase && purchase->State == GooglePurchaseState::PURCHASED;
}

GoogleProductTemplate& AndroidInventory::GetProductDetails(const std::string& sku) {
  const auto found = _products.find(sku);
  if (found != _products.end()) return found->second;
  // Looking up an unknown id adds an entry and so raises GetProductsCount; GetPurchaseDetails
  // leaves its map unchanged and answers null instead.
  return _products.try_emplace(sku, GoogleProductTemplate(sku)).first->second;
}

const GooglePurchaseTemplate* AndroidInventory::GetPurchaseDetails(const std::string& sku) const {
  const auto found = _purchases.find(sku);
  return found == _purchases.end() ? nullptr : &found->second;
}

std::vector<GooglePurchaseTemplate> AndroidInventory::Purchases() const {
  std::vector<GooglePurchaseTemplate> list;
  list.reserve(_purchases.size());
  // These are copies, so a caller may add or remove purchases while walking the list.
  for (const auto& [sku, purchase] : _purchases) list.push_back(purchase);
  return list;
}

}  // namespace tv
