/*
 * Splits the plug-in's billing texts into fields and builds typed results from them by position.
 * Single answers begin with a code and a message, which PluginText::ReadResultHead checks before a
 * purchase is read. List answers have no such head: WholeRecords counts the complete records, and
 * the loops read just that many. ReadPurchase serves both forms, starting after the head in one
 * and at a record's first field in the other.
 */
#include "platform/BillingCallbackText.h"

#include <optional>

#include "engine/core/Log.h"
#include "framework/LenientNumber.h"
#include "platform/PluginText.h"

namespace tv {
namespace {

// These counts tie the readers to the text layout: a new field needs its count, its offset in the
// reader and the plug-in's text changed together.
constexpr size_t kResultFields = 2;
constexpr size_t kPurchaseFields = 9;
constexpr size_t kProductFields = 7;

// The state only when it reads 0, 1 or 2.
GooglePurchaseState ReadState(std::string_view field) {
  const std::optional<int32_t> state = LenientNumber::ParseInt32(field);
  // The range check comes before the cast, so a 7 becomes UNSPECIFIED_STATE, not an enum value
  // without a name.
  if (!state || *state < 0 || *state > 2) return GooglePurchaseState::UNSPECIFIED_STATE;
  return static_cast<GooglePurchaseState>(*state);
}

// Nine fields from `first` on, in record order.
GooglePurchaseTemplate ReadPurchase(const std::vector<std::string_view>& fields, size_t first,
                                    std::string_view method) {
  // The caller must make sure that fields first to first + 8 exist; nothing is checked here.
  GooglePurchaseTemplate purchase;
  purchase.SKU = std::string(fields[first]);
  purchase.PackageName = std::string(fields[first + 1]);
  purchase.DeveloperPayload = std::string(fields[first + 2]);
  purchase.OrderId = std::string(fields[first + 3]);
  purchase.State = ReadState(fields[first + 4]);
  purchase.Token = std::string(fields[first + 5]);
  purchase.Signature = std::string(fields[first + 6]);
  const std::optional<int64_t> time = LenientNumber::ParseInt64(fields[first + 7]);
  if (time)
    purchase.Time = *time;
  else
    engine::Log::Warning(std::string(method) + ": purchase time is no number; 0 is kept");
  purchase.OriginalJson = std::string(fields[first + 8]);
  return purchase;
}

// The whole records of a list text; a partial one at the end is dropped with a warning.
size_t WholeRecords(const std::vector<std::string_view>& fields, size_t recordSize, std::string_view method) {
  // Integer division rounds down: 20 fields in records of 9 give 2 records, and the last 2 fields
  // are dropped.
  const size_t records = fields.size() / recordSize;
  if (fields.size() % recordSize != 0)
    engine::Log::Warning(std::string(method) + ": " + std::to_string(fields.size()) +
                         " fields are no whole number of records of " + std::to_string(recordSize) +
                         "; the partial record is dropped");
  return records;
}

}  // namespace

BillingResult BillingCallbackText::ReadResult(std::string_view text, std::string_view method) {
  PluginText::ResultHead head = PluginText::ReadResultHead(PluginText::Split(text), kResultFields, method);
  return BillingResult(head.code, std::move(head.message));
}

BillingResult BillingCallbackText::ReadPurchaseResult(std::string_view text, std::string_view method) {
  constexpr size_t kFields = kResultFields + kPurchaseFields;
  const std::vector<std::string_view> fields = PluginText::Split(text, kFields);
  PluginText::ResultHead head = PluginText::ReadResultHead(fields, kFields, method);
  // A failed answer such as "1|canceled" stops here with its code and message, since ReadPurchase
  // would index fields 2 to 10, which such an answer need not have.
  if (head.badResponse || head.code != BillingResponseCodes::BILLING_RESPONSE_RESULT_OK)
    return BillingResult(head.code, std::move(head.message));
  return BillingResult(head.code, std::move(head.message), ReadPurchase(fields, kResultFields, method));
}

std::vector<GooglePurchaseTemplate> BillingCallbackText::ReadPurchases(std::string_view text) {
  constexpr std::string_view kMethod = "OnPurchasesReceive";
  std::vector<GooglePurchaseTemplate> purchases;
  // An empty text is a normal answer for no purchases, so it returns before anything can warn.
  if (text.empty()) return purchases;
  const std::vector<std::string_view> fields = PluginText::Split(text);
  const size_t records = WholeRecords(fields, kPurchaseFields, kMethod);
  purchases.reserve(records);
  // Record 1 starts at field 9 and ends at field 17, so the index stays within the records
  // WholeRecords counted.
  for (size_t i = 0; i < records; ++i)
    purchases.push_back(ReadPurchase(fields, i * kPurchaseFields, kMethod));
  return purchases;
}

std::vector<BillingCallbackText::ProductDetails> BillingCallbackText::ReadProductDetails(
    std::string_view text) {
  std::vector<ProductDetails> products;
  if (text.empty()) return products;
  const std::vector<std::string_view> fields = PluginText::Split(text);
  const size_t records = WholeRecords(fields, kProductFields, "OnProductDetailsReceive");
  products.reserve(records);
  for (size_t i = 0; i < records; ++i) {
    const size_t first = i * kProductFields;
    // The record is filled in place; the reference is used only until the next emplace_back.
    ProductDetails& product = products.emplace_back();
    product.SKU = std::string(fields[first]);
    product.LocalizedPrice = std::string(fields[first + 1]);
    product.Title = std::string(fields[first + 2]);
    product.Description = std::string(fields[first + 3]);
    // A price that cannot be read falls back to the default, and the rest of the record is still
    // kept.
    product.PriceAmountMicros = LenientNumber::ParseInt64(fields[first + 4])
                                    .value_or(GoogleProductTemplate::DEFAULT_PRICE_AMOUNT_MICROS);
    product.PriceCurrencyCode = std::string(fields[first + 5]);
    product.OriginalJson = std::string(fields[first + 6]);
  }
  return products;
}

}  // namespace tv
