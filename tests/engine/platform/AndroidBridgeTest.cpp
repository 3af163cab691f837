/*
 * Exercises the bridge between game code and Android plug-ins against a simulated plug-in side.
 * Tests register handlers by class and method on the simulation, call them through the bridge
 * directly or from UI tasks, then compare results, recorded calls or the texts that came back.
 * Replies travel as named messages to an object and arrive only as frames are stepped. UI tasks
 * run on another thread unless the manual mode is set, in which case they wait until the test runs
 * them, making their order exact.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/MessageQueue.h"
#include "engine/platform/PluginSimulation.h"
#include "support/EngineFixture.h"

namespace {

using engine::AndroidBridge;
using engine::BridgeError;
using engine::BridgeValue;
using engine::BridgeValueKind;
using engine::CallThread;
using engine::LogLevel;
using engine::PluginSimulation;
using engine::SimulatedCall;
using engine::SimulatedReply;
using engine::UiThreadMode;

constexpr const char* kCommon = "com.android.sorvelta.common.CommonManager";
constexpr const char* kBilling = "com.android.sorvelta.billing.BillingManager";

using Args = std::vector<BridgeValue>;

// Adds nothing of its own: it is a component to hang message handlers on, which Receive registers
// one by one.
class Receiver : public engine::Behaviour {};

class AndroidBridgeTest : public testing_support::EngineTest {
 protected:
  AndroidBridge& bridge() { return runtime().Service<AndroidBridge>(); }
  PluginSimulation& simulation() { return runtime().Service<PluginSimulation>(); }

  // An object of that name whose handlers for the methods record the texts they get.
  void Receive(const std::string& object, const std::vector<std::string>& methods) {
    // The handlers capture the fixture and a copy of the method name, because the loop variable is
    // gone by the time a message arrives.
    auto* receiver = runtime().CreateObject(object)->AddComponent<Receiver>();
    for (const std::string& method : methods)
      receiver->OnMessage(method,
                          [this, method](const std::string& text) { texts_.push_back(method + ":" + text); });
  }

  // One list for all methods, in order of arrival, each entry as "method:text", so a test can
  // check the order across methods too.
  std::vector<std::string> texts_;
};

TEST_F(AndroidBridgeTest, UnknownClassesAndMethodsRaiseBridgeErrorsAndAreStillRecorded) {
  // Registering this one method is enough to make the class known, so creating the object succeeds
  // while the unregistered class fails.
  simulation().SetHandler(kCommon, "AN_GetCutout",
                          [](const Args&, SimulatedReply&) -> BridgeValue { return {}; });
  EXPECT_EQ(bridge().NewPluginObject(kCommon).ClassName(), kCommon);
  EXPECT_THROW(bridge().NewPluginObject("com.example.Missing"), BridgeError);
  EXPECT_THROW(bridge().CallStatic("com.example.Missing", "AN_Init"), BridgeError);
  // Written as try and catch because the message is checked as well as the type; ADD_FAILURE
  // covers the case where nothing is thrown.
  try {
    bridge().CallStatic(kCommon, "AN_Nope", {1});
    ADD_FAILURE() << "no error";
  } catch (const BridgeError& e) {
    EXPECT_STREQ(e.what(),
                 "Bridge: class 'com.android.sorvelta.common.CommonManager' has no static method 'AN_Nope'");
  }
  // The list is compared whole, so it also fixes the order and shows that a call is recorded even
  // when it throws. All four were made straight from the test, hence CallThread::Calling.
  const std::vector<SimulatedCall> expected{
      {SimulatedCall::Kind::NewObject, kCommon, "", {}, CallThread::Calling},
      {SimulatedCall::Kind::NewObject, "com.example.Missing", "", {}, CallThread::Calling},
      {SimulatedCall::Kind::CallStatic, "com.example.Missing", "AN_Init", {}, CallThread::Calling},
      {SimulatedCall::Kind::CallStatic, kCommon, "AN_Nope", {1}, CallThread::Calling},
  };
  EXPECT_EQ(simulation().Calls(), expected);
}

TEST_F(AndroidBridgeTest, ArgumentsAndResultsKeepTheirKinds) {
  // Handing back the first argument sends each value through the bridge both ways.
  simulation().SetHandler(kCommon, "Echo", [](const Args& args, SimulatedReply&) { return args.at(0); });
  // The 64-bit case is 1,099,511,627,776, which does not fit in 32 bits, so a detour through Int32
  // would change it.
  const std::vector<std::pair<BridgeValue, BridgeValueKind>> cases{
      {BridgeValue(), BridgeValueKind::None},
      {true, BridgeValueKind::Flag},
      {int32_t{-7}, BridgeValueKind::Int32},
      {int64_t{1} << 40, BridgeValueKind::Int64},
      {1.5f, BridgeValueKind::Float},
      {"text|with|bars", BridgeValueKind::Text},
      {std::vector<int32_t>{88, 0}, BridgeValueKind::IntArray},
  };
  for (const auto& [value, kind] : cases) {
    const BridgeValue result = bridge().CallStatic(kCommon, "Echo", {value});
    EXPECT_EQ(result.Kind(), kind) << value.Describe();
    EXPECT_EQ(result, value);
  }
  EXPECT_EQ(BridgeValue(std::vector<int32_t>{88, 0}).AsIntArray()[0], 88);
  EXPECT_EQ(BridgeValue(int64_t{5}).AsInt64(), 5);
  EXPECT_THROW(BridgeValue(int64_t{5}).AsInt32(), BridgeError);  // no silent narrowing or widening
  EXPECT_THROW(BridgeValue(int32_t{5}).AsInt64(), BridgeError);
  EXPECT_THROW(BridgeValue().AsFlag(), BridgeError);
  EXPECT_THROW(BridgeValue("1").AsInt32(), BridgeError);
  // Equality takes the kind into account: the number 1 is not the flag true.
  EXPECT_NE(BridgeValue(int32_t{1}), BridgeValue(true));
}

TEST_F(AndroidBridgeTest, ManualUiThreadRunsTasksInOrderOnlyWhenAsked) {
  // Set before anything is posted, so that the tasks stay queued for the checks below.
  bridge().SetUiThreadMode(UiThreadMode::Manual);
  simulation().SetHandler(kCommon, "NotificationInit",
                          [](const Args&, SimulatedReply&) { return BridgeValue(); });
  std::vector<std::string> ran;
  auto activity = bridge().CurrentActivity();
  activity.RunOnUiThread([&] {
    ran.push_back("first");
    bridge().CallStatic(kCommon, "NotificationInit", {true});
    // Posted while the queue is being run, so it belongs to the next run. That is why the runs
    // return 2, then 1, then 0.
    bridge().CurrentActivity().RunOnUiThread([&] { ran.push_back("queued by a task"); });
  });
  activity.RunOnUiThread([&] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(bridge().PendingUiTaskCount(), 2u);

  EXPECT_EQ(bridge().RunPendingUiTasks(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(bridge().RunPendingUiTasks(), 1u);
  EXPECT_EQ(ran.back(), "queued by a task");
  EXPECT_EQ(bridge().RunPendingUiTasks(), 0u);

  // A call from a UI task is recorded as such; a direct call (the ones with a result) on the caller's.
  bridge().CallStatic(kCommon, "NotificationInit", {false});
  const auto calls = simulation().Calls();
  // One call came from the first task and one from the line above; creating activities and posting
  // tasks adds no record.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].thread, CallThread::Ui);
  EXPECT_EQ(calls[1].thread, CallThread::Calling);
  // The UI mark ends with the run and does not stick to the thread of the test.
  EXPECT_FALSE(AndroidBridge::IsOnUiThread());
}

TEST_F(AndroidBridgeTest, ManualRunIsRefusedInThreadedModeAndAThrowingTaskIsContained) {
  // No mode has been set yet, so this also shows that the threaded mode is the default.
  EXPECT_THROW(bridge().RunPendingUiTasks(), engine::EngineError);
  bridge().SetUiThreadMode(UiThreadMode::Manual);
  bool after = false;
  bridge().RunOnUiThread([this] { bridge().CallStatic("com.example.Missing", "AN_Init"); });
  bridge().RunOnUiThread([&] { after = true; });
  // The throwing task counts as run. Its error goes to the log instead of the caller, and the task
  // behind it still gets its turn.
  EXPECT_EQ(bridge().RunPendingUiTasks(), 2u);
  EXPECT_TRUE(after);
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Exception in a UI thread task: Bridge: no class 'com.example.Missing'"));
}

TEST_F(AndroidBridgeTest, ThreadedUiTasksRunInOrderOnOneOtherThread) {
  // The list is filled on the UI thread and read by the test, so both sides take the lock.
  std::mutex mutex;
  std::vector<std::pair<int, std::thread::id>> ran;
  std::promise<void> done;
  constexpr int kTasks = 50;
  for (int i = 0; i < kTasks; ++i) {
    bridge().RunOnUiThread([&, i] {
      // Thrown before the entry is added, so 50 tasks leave 49 entries; the tasks after it show
      // that the thread survives.
      if (i == 3) throw std::runtime_error("one bad task");
      {
        std::lock_guard lock(mutex);
        ran.emplace_back(i, std::this_thread::get_id());
      }
      // Tasks run in order, so when the last one signals, the entries of all the earlier ones are
      // in place.
      if (i == kTasks - 1) done.set_value();
    });
  }
  done.get_future().wait();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), static_cast<size_t>(kTasks - 1));
  for (size_t k = 0; k < ran.size(); ++k) {
    // Entries after the gap are shifted by one: k = 2 holds task 2, k = 3 holds task 4 and k = 48
    // holds task 49.
    EXPECT_EQ(ran[k].first, static_cast<int>(k < 3 ? k : k + 1));
    EXPECT_EQ(ran[k].second, ran[0].second);
  }
  EXPECT_NE(ran[0].second, std::this_thread::get_id());
}

TEST_F(AndroidBridgeTest, WaitingForUiTasksEndsOnlyOnceTheLastTaskHasFinished) {
  EXPECT_TRUE(bridge().WaitForUiTasks(std::chrono::milliseconds(0))) << "no task: none is left";
  // Holds the first task until the test lets it go, which keeps the second one queued however fast
  // the machine is. The task takes its own copy of the shared future.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> secondRan{false};
  bridge().RunOnUiThread([released] { released.wait(); });
  bridge().RunOnUiThread([&secondRan] { secondRan = true; });
  EXPECT_FALSE(bridge().WaitForUiTasks(std::chrono::milliseconds(50))) << "the first task still runs";

  // Has to come before the long wait, which would otherwise run into its deadline with the first
  // task still blocked.
  release.set_value();
  EXPECT_TRUE(bridge().WaitForUiTasks(std::chrono::seconds(20)));
  EXPECT_TRUE(secondRan) << "the queued task ran before the wait ended";
  EXPECT_EQ(bridge().UnfinishedUiTaskCount(), 0u);

  // The manual mode runs tasks only when asked: the wait tells at once whether any is left.
  bridge().SetUiThreadMode(UiThreadMode::Manual);
  bridge().RunOnUiThread([] {});
  EXPECT_FALSE(bridge().WaitForUiTasks(std::chrono::seconds(20)));
  bridge().RunPendingUiTasks();
  EXPECT_TRUE(bridge().WaitForUiTasks(std::chrono::milliseconds(0)));
}

TEST_F(AndroidBridgeTest, SimulatedAnswersArriveAsNamedMessagesLikeThePlugInsTexts) {
  // The receiving object is set up before any call, so the messages find their target.
  Receive("KRV_PurchaseManager", {"OnBillingSetupFinishedCallback", "OnProductDetailsReceive"});
  // One call gives two messages: the first on the next frame, the second two frames on. Outcome
  // returns its fallback "0" until the test sets another value, and the fields are joined with a
  // bar, giving "0|ok".
  simulation().SetHandler(kBilling, "AN_Connect", [](const Args& args, SimulatedReply& reply) {
    reply.Send("KRV_PurchaseManager", "OnBillingSetupFinishedCallback", reply.Outcome("billing.setup", "0"),
               "ok");
    reply.SendAfterFrames(2, "KRV_PurchaseManager", "OnProductDetailsReceive", args.at(0).AsText());
    return BridgeValue();
  });
  bridge().SetUiThreadMode(UiThreadMode::Manual);
  bridge().CurrentActivity().RunOnUiThread([this] {
    bridge().CallStatic(kBilling, "AN_Connect", {"a,b", "", "a,b", ""});
  });
  bridge().RunPendingUiTasks();
  // The handler has run by now, but its messages wait for a frame.
  EXPECT_TRUE(texts_.empty());
  Frames(1);
  EXPECT_EQ(texts_, (std::vector<std::string>{"OnBillingSetupFinishedCallback:0|ok"}));
  Frames(1);
  EXPECT_EQ(texts_.back(), "OnProductDetailsReceive:a,b");

  // Outcomes steer the next answers; a handler can be swapped while the game runs.
  texts_.clear();
  // The outcome is read while the handler runs, so it must be set before the call it is meant to
  // steer.
  simulation().SetOutcome("billing.setup", "3");
  bridge().CallStatic(kBilling, "AN_Connect", {"c", "", "", ""});
  // Delivers "3|ok"; the message carrying "c" still has one frame to go.
  Frames(1);
  // Swapping the handler does not cancel what the old one scheduled: "c" still arrives, ahead of
  // the new handler's answer. The number -1005 becomes text in the joined fields.
  simulation().SetHandler(kBilling, "AN_Connect", [](const Args&, SimulatedReply& reply) {
    reply.Send("KRV_PurchaseManager", "OnBillingSetupFinishedCallback", -1005, reply.Method());
    return BridgeValue();
  });
  bridge().CallStatic(kBilling, "AN_Connect", {"d", "", "", ""});
  Frames(3);
  EXPECT_EQ(texts_,
            (std::vector<std::string>{"OnBillingSetupFinishedCallback:3|ok", "OnProductDetailsReceive:c",
                                      "OnBillingSetupFinishedCallback:-1005|AN_Connect"}));
}

TEST_F(AndroidBridgeTest, AReplyWithoutFieldsIsAnEmptyText) {
  Receive("KRV_PurchaseManager", {"OnPurchasesReceive"});
  simulation().SetHandler(kBilling, "AN_QueryPurchases", [](const Args&, SimulatedReply& reply) {
    // With no fields the message is still delivered, so the recorded entry ends right after the
    // colon.
    reply.Send("KRV_PurchaseManager", "OnPurchasesReceive");
    return BridgeValue();
  });
  bridge().CallStatic(kBilling, "AN_QueryPurchases");
  Frames(1);
  EXPECT_EQ(texts_, (std::vector<std::string>{"OnPurchasesReceive:"}));
}

}  // namespace
