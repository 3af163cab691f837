#pragma once
// A world that runs as Android with the plug-in's UI thread in manual mode, a scratch user data folder,
// and helpers to send the plug-in's callback texts and to run its pending calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MessageQueue.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PluginSimulation.h"
#include "platform/KRV_PurchaseManager.h"
#include "support/EngineFixture.h"

namespace plugin_tests {

// Which billing manager events fired, in order, as "name code message store-id" ("-" without a purchase).
class BillingEventRecorder {
 public:
  explicit BillingEventRecorder(engine::Runtime& runtime) {
    using tv::KRV_PurchaseManager;
    Listen(KRV_PurchaseManager::ActionPurchaseFailed(runtime), "failed");
    Listen(KRV_PurchaseManager::ActionProductPurchased(runtime), "purchased");
    Listen(KRV_PurchaseManager::ActionProductConsumed(runtime), "consumed");
    Listen(KRV_PurchaseManager::ActionBillingSetupFinished(runtime), "setup");
    Listen(KRV_PurchaseManager::ActionQueryPurchasesFinished(runtime), "queried");
    KRV_PurchaseManager::ActionQueryProductDetailsFinished(runtime).Add(
        KRV_PurchaseManager::NoticeEvent::Handler::FromFunction([this] { events.push_back("details"); }));
  }
  std::vector<std::string> events;

 private:
  void Listen(tv::KRV_PurchaseManager::ResultEvent& event, std::string name) {
    event.Add(tv::KRV_PurchaseManager::ResultEvent::Handler::FromFunction(
        [this, name](const tv::BillingResult& result) {
          events.push_back(name + " " + std::to_string(result.Response) + " " + result.Message + " " +
                           (result.Purchase() ? result.Purchase()->SKU : std::string("-")));
        }));
  }
};

class PluginTest : public testing_support::EngineTest {
 protected:
  PluginTest() {
    env_.Set("TESSILY_DATA_DIR", scratch_.Path().c_str());
    runtime().SetPlatform(engine::PlatformKind::Android);
    bridge().SetUiThreadMode(engine::UiThreadMode::Manual);
  }

  engine::AndroidBridge& bridge() { return runtime().Service<engine::AndroidBridge>(); }
  engine::PluginSimulation& simulation() { return runtime().Service<engine::PluginSimulation>(); }

  // Posts the text as the plug-in does and runs the frame that delivers it.
  void Receive(const std::string& object, const std::string& method, const std::string& text) {
    runtime().Service<engine::MessageQueue>().PostMessage(object, method, text);
    Frames(1);
  }
  // Runs the plug-in's waiting calls, then the frame that delivers their answers.
  void RunPlugIn() {
    bridge().RunPendingUiTasks();
    Frames(1);
  }

  // The static calls made so far, with their arguments.
  std::vector<engine::SimulatedCall> StaticCalls() {
    std::vector<engine::SimulatedCall> calls = simulation().Calls();
    std::erase_if(calls,
                  [](const auto& call) { return call.kind != engine::SimulatedCall::Kind::CallStatic; });
    return calls;
  }

  // No log line contains the text (ids and tokens must never be logged).
  void ExpectNotLogged(const std::string& secret) {
    for (const engine::LogEntry& entry : log().Entries())
      EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
  }

  platform_test::ScratchFolder scratch_;
  platform_test::ScopedEnv env_;
};

}  // namespace plugin_tests
