#pragma once
// Readers of the billing plug-in's callback texts (to the "KRV_PurchaseManager" object). Each warns once
// about what it could not read and never reads past the fields it got; texts and their fields are never
// logged, as they carry purchase tokens and receipts.
#include <string_view>
#include <vector>

#include "platform/BillingResult.h"
#include "platform/GoogleProductTemplate.h"
#include "platform/GooglePurchaseTemplate.h"

namespace tv {

class BillingCallbackText {
 public:
  BillingCallbackText() = delete;

  // code|message (set-up and failure answers). Too short, or a code that is no number:
  // BILLING_HELPER_BAD_RESPONSE "bad response".
  static BillingResult ReadResult(std::string_view text, std::string_view method);

  // code|message|SKU|PackageName|DeveloperPayload|OrderId|State|Token|Signature|Time|OriginalJson (purchased
  // and consumed answers). With code 0 and all eleven fields, the result carries the purchase; OriginalJson
  // takes the rest of the text, so a "|" inside it keeps it whole. Any other code carries none and needs
  // only its two fields; too short, or a code that is no number: "bad response" without a purchase.
  static BillingResult ReadPurchaseResult(std::string_view text, std::string_view method);

  // "" or consecutive records of nine fields (SKU|PackageName|DeveloperPayload|OrderId|State|Token|
  // Signature|Time|OriginalJson). A partial record at the end is dropped with a warning.
  static std::vector<GooglePurchaseTemplate> ReadPurchases(std::string_view text);

  // One record of the product-details list, as read from the text.
  struct ProductDetails {
    std::string SKU;
    std::string LocalizedPrice;
    std::string Title;
    std::string Description;
    int64_t PriceAmountMicros = GoogleProductTemplate::DEFAULT_PRICE_AMOUNT_MICROS;
    std::string PriceCurrencyCode;
    std::string OriginalJson;
    bool operator==(const ProductDetails&) const = default;
  };
  // "" or consecutive records of seven fields (SKU|LocalizedPrice|Title|Description|PriceAmountMicros|
  // PriceCurrencyCode|OriginalJson); micros that are no 64-bit number read as 990000. A partial record at
  // the end is dropped with a warning.
  static std::vector<ProductDetails> ReadProductDetails(std::string_view text);
};

}  // namespace tv
