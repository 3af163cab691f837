// The platform layer's hot paths: reading the store's product-details text (50 records, as the store
// answers for a full price list), alone and as the billing client takes it into its inventory; and the
// analytics report of an item grant, which runs on every grant and spend, over a 300-item inventory (a
// plain item, and a treasure box whose count sums every held box).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "SaveWorld.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "platform/AnalyticsTools.h"
#include "platform/BillingCallbackText.h"
#include "platform/KRV_PurchaseAndroidClient.h"

namespace {

constexpr int32_t kHeldItems = 300;
// Every tenth item is a treasure box (6000-6029); the others are plain items from 100 on.
constexpr int32_t ItemId(int32_t i) {
  return i % 10 == 0 ? 6000 + i / 10 : 100 + i;
}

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

// The tables and a data centre holding kHeldItems items, and the analytics SDK object.
class InventoryWorld {
 public:
  InventoryWorld() : save_(engine::PreferenceStore::InMemory()) {
    tables_.propList.LoadContent(
        bench_support::Rows(
            "propId\tpropName\tquality\ttype", kHeldItems,
            [](int32_t i) { return std::to_string(ItemId(i)) + "\titem\t1\t" + (i % 10 == 0 ? "18" : "3"); }),
        runtime_);
    bench_support::LinkAll({&tables_.propList});
    dataCenter_ = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    dataCenter_->m_dataCenterUser->SetUserId(1234);
    for (int32_t i = 0; i < kHeldItems; ++i)
      dataCenter_->m_dataCenterProp->AddProp(ItemId(i), 1 + i, tv::PropSource::Init, 0, true);
    sdk_ = &engine::AnalyticsSdk::Create(runtime_);
  }
  engine::Runtime& runtime() { return runtime_; }
  engine::AnalyticsSdk& sdk() { return *sdk_; }

 private:
  bench_support::SaveWorld save_;
  engine::Runtime& runtime_ = save_.runtime();
  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
  engine::AnalyticsSdk* sdk_ = nullptr;
};

void SendAddPropOver300Items(benchmark::State& state, int32_t propId) {
  InventoryWorld world;
  int64_t sent = 0;
  for (auto _ : state) {
    tv::AnalyticsTools::SendAddProp(world.runtime(), propId, "item", 1, tv::PropSource::MainTask);
    // The stand-in SDK keeps every call; drop them now and then so memory stays flat.
    if (++sent % 256 == 0) world.sdk().ClearCalls();
  }
  state.SetItemsProcessed(sent);
}

void BM_SendAddPropPlainItem300(benchmark::State& state) {
  SendAddPropOver300Items(state, ItemId(1));
}
BENCHMARK(BM_SendAddPropPlainItem300)->Unit(benchmark::kMicrosecond);

void BM_SendAddPropTreasureBox300(benchmark::State& state) {
  SendAddPropOver300Items(state, ItemId(0));
}
BENCHMARK(BM_SendAddPropTreasureBox300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
