// The billing plug-in's callback texts come from outside the game: every reader takes the same bytes, and
// no field but a receipt may hold the field separator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/BillingCallbackText.h"

namespace {

bool HasSplitter(std::string_view field) {
  return field.find('|') != std::string_view::npos;
}

// OriginalJson is left out of the loop because it is the receipt; the flag decides whether it may
// hold '|'.
void CheckPurchase(const tv::GooglePurchaseTemplate& purchase, bool receiptMayHoldSplitter) {
  for (const std::string* field : {&purchase.SKU, &purchase.PackageName, &purchase.DeveloperPayload,
                                   &purchase.OrderId, &purchase.Token, &purchase.Signature})
    if (HasSplitter(*field)) __builtin_trap();
  if (!receiptMayHoldSplitter && HasSplitter(purchase.OriginalJson)) __builtin_trap();
  // Whatever number the text carried, the reader must have brought it into 0 to 2.
  const auto state = static_cast<int32_t>(purchase.State);
  if (state < 0 || state > 2) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  // The capture outlives a single input, so it is emptied here to keep messages from piling up
  // over a long run.
  quiet.Clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const tv::BillingResult result = tv::BillingCallbackText::ReadResult(text, "fuzz");
  // This reader must never attach a purchase, even when the text looks like one.
  if (result.Purchase() || HasSplitter(result.Message)) __builtin_trap();

  const tv::BillingResult purchased = tv::BillingCallbackText::ReadPurchaseResult(text, "fuzz");
  // A purchase may be present only together with response 0.
  if (purchased.Purchase()) {
    if (purchased.Response != 0) __builtin_trap();
    CheckPurchase(*purchased.Purchase(), true);
  }

  // Fields are one more than the separators, counted independently of the readers under test.
  size_t fields = 1;
  for (const char c : text) fields += c == '|';
  const auto purchases = tv::BillingCallbackText::ReadPurchases(text);
  // Nine fields make one purchase and a remainder is dropped: 17 separators are 18 fields and two
  // purchases, 16 are 17 fields and one.
  if (!text.empty() && purchases.size() != fields / 9) __builtin_trap();
  for (const auto& purchase : purchases) CheckPurchase(purchase, false);
  const auto products = tv::BillingCallbackText::ReadProductDetails(text);
  // Products take seven fields each, so 13 separators give 14 fields and two products.
  if (!text.empty() && products.size() != fields / 7) __builtin_trap();
  for (const auto& product : products)
    if (HasSplitter(product.SKU) || HasSplitter(product.OriginalJson)) __builtin_trap();
  return 0;
}
