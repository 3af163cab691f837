// The inventory's operations and the product template's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AndroidInventory.h"

namespace {

using tv::GooglePurchaseState;
using tv::GooglePurchaseTemplate;

// Builds a purchase with just the fields these tests look at. The payload serves to tell two
// purchases of the same id apart.
GooglePurchaseTemplate Purchase(std::string sku, GooglePurchaseState state, std::string payload = "") {
  GooglePurchaseTemplate purchase;
  purchase.SKU = std::move(sku);
  purchase.State = state;
  purchase.DeveloperPayload = std::move(payload);
  return purchase;
}

// The defaults agree with each other: 990000 micros divided by 1,000,000 is the price 0.99.
TEST(GoogleProductTemplateTest, ANewTemplateStandsForAProductTheStoreHasNotDescribed) {
  const tv::GoogleProductTemplate product("gem1");
  EXPECT_EQ(product.SKU, "gem1");
  EXPECT_EQ(product.OriginalJson(), "");
  EXPECT_EQ(product.LocalizedPrice(), "0.99 $");
  EXPECT_EQ(product.PriceAmountMicros(), 990000);
  EXPECT_EQ(product.PriceCurrencyCode(), "USD");
  EXPECT_EQ(product.Description(), "");
  EXPECT_EQ(product.Title(), "New Product");
  EXPECT_FLOAT_EQ(product.Price(), 0.99f);
}

// Purchases are keyed by store id. The second "gem1" replaces the first, so its payload becomes
// "order-9", and only the state PURCHASED counts as bought; pending, unspecified and unknown ids
// do not.
TEST(AndroidInventoryTest, PurchasesByStoreIdInTheOrderTheyCame) {
  tv::AndroidInventory inventory;
  inventory.AddPurchase(Purchase("gem1", GooglePurchaseState::PURCHASED, "order-1"));
  inventory.AddPurchase(Purchase("gem2", GooglePurchaseState::PENDING));
  inventory.AddPurchase(Purchase("gem3", GooglePurchaseState::UNSPECIFIED_STATE));
  inventory.AddPurchase(Purchase("gem1", GooglePurchaseState::PURCHASED, "order-9"));
  EXPECT_TRUE(inventory.IsProductPurchased("gem1"));
  EXPECT_FALSE(inventory.IsProductPurchased("gem2"));
  EXPECT_FALSE(inventory.IsProductPurchased("gem3"));
  EXPECT_FALSE(inventory.IsProductPurchased("gem4"));
  std::vector<std::string> order;
  for (const GooglePurchaseTemplate& held : inventory.Purchases())
    order.push_back(held.SKU + held.DeveloperPayload);
  EXPECT_EQ(order, (std::vector<std::string>{"gem1order-9", "gem2", "gem3"}))
      << "a replaced id keeps its place";
  // Removal goes by id alone: the state given here differs from the held PENDING, and "gem2" still
  // goes. Removing the unknown "gem7" changes nothing, so 3 purchases become 2.
  inventory.RemovePurchase(Purchase("gem2", GooglePurchaseState::UNSPECIFIED_STATE));
  inventory.RemovePurchase(Purchase("gem7", GooglePurchaseState::UNSPECIFIED_STATE));
  EXPECT_EQ(inventory.GetPurchaseDetails("gem2"), nullptr);
  EXPECT_EQ(inventory.Purchases().size(), 2u);
}

// A lookup is not read-only: asking for an unknown id adds a default template, so the count rises
// to 2.
TEST(AndroidInventoryTest, LookingUpAnUndescribedProductMakesAndKeepsADefaultTemplate) {
  tv::AndroidInventory inventory;
  tv::GoogleProductTemplate described("gem1");
  described.SetLocalizedPrice("US$4.99");
  inventory.AddProduct(described);
  EXPECT_EQ(inventory.GetProductDetails("gem1").LocalizedPrice(), "US$4.99");
  tv::GoogleProductTemplate& made = inventory.GetProductDetails("gem2");
  EXPECT_EQ(made.SKU, "gem2");
  EXPECT_EQ(made.LocalizedPrice(), "0.99 $");
  // The lookup returns a reference to the held template, so a title set through it is found by the
  // next lookup.
  made.SetTitle("Gold");
  EXPECT_EQ(inventory.GetProductDetails("gem2").Title(), "Gold");
  EXPECT_EQ(inventory.GetProductsCount(), 2u);
}

}  // namespace
