// The platform layer's outside-input paths: reading the store's product-details text (50 records, as the
// store answers for a full price list), alone and as the billing client takes it into its inventory.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/BillingCallbackText.h"
#include "platform/KRV_PurchaseAndroidClient.h"

namespace {

std::string ProductDetailsText(int records) {
  std::string text;
  for (int i = 0; i < records; ++i) {
    const std::string sku = "com.tessily.vale.gem" + std::to_string(i);
    text +=
        (i ? "|" : "") + sku + "|US$" + std::to_string(i) + ".99|Gem pack " + std::to_string(i) +
        "|A bag of gems|" + std::to_string(i * 1000000 + 990000) + "|USD|" + R"({"productId":")" + sku +
        R"(","type":"inapp","price":"US$4.99","price_amount_micros":4990000,"price_currency_code":"USD"})";
  }
  return text;
}

void BM_ReadProductDetails50(benchmark::State& state) {
  const std::string text = ProductDetailsText(50);
  for (auto _ : state) benchmark::DoNotOptimize(tv::BillingCallbackText::ReadProductDetails(text));
}
BENCHMARK(BM_ReadProductDetails50);

void BM_ReceiveProductDetails50(benchmark::State& state) {
  const engine::LogCapture quiet;
  engine::Runtime runtime({engine::Clocks::Manual(0, 0), 1, engine::PlatformKind::Android, "Bench"});
  auto* client = runtime.CreateObject("KRV_PurchaseManager")->AddComponent<tv::KRV_PurchaseAndroidClient>();
  const std::string text = ProductDetailsText(50);
  for (auto _ : state) client->OnProductDetailsReceive(text);
  benchmark::DoNotOptimize(client->Inventory().GetProductsCount());
}
BENCHMARK(BM_ReceiveProductDetails50);

}  // namespace

BENCHMARK_MAIN();
