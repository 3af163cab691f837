// The proxy pool's two call forms: the void form only on Android, handed to the plug-in's UI thread with
// every error swallowed as a warning; the result form on the calling thread on any platform, errors raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PluginSimulation.h"
#include "framework/AN_ProxyPool.h"
#include "support/TestWorld.h"

namespace {

using engine::BridgeValue;
using engine::CallThread;
using engine::LogLevel;
using engine::SimulatedCall;
using tv::AN_ProxyPool;

constexpr const char* kClass = "com.android.sorvelta.common.CommonManager";
using Args = std::vector<BridgeValue>;

// Manual mode holds UI-thread tasks in a queue until RunPendingUiTasks is called, so a test can
// look at the state between the call and its execution. Ping answers with an empty value and Echo
// with its first argument, so Echo must be given one.
class AN_ProxyPoolTest : public testing_support::WorldTest {
 protected:
  AN_ProxyPoolTest() {
    bridge().SetUiThreadMode(engine::UiThreadMode::Manual);
    simulation().SetHandler(kClass, "Ping", {});
    simulation().SetHandler(kClass, "Echo",
                            [](const Args& args, engine::SimulatedReply&) { return args.at(0); });
  }
  engine::AndroidBridge& bridge() { return runtime().Service<engine::AndroidBridge>(); }
  engine::PluginSimulation& simulation() { return runtime().Service<engine::PluginSimulation>(); }
};

TEST_F(AN_ProxyPoolTest, VoidCallsGoToThePlugInThreadOnlyOnAndroid) {
  // The platform has not been switched yet, so this call leaves no trace: no plug-in object, no
  // queued task and no log line.
  AN_ProxyPool::CallStatic(kClass, "Ping", 1);
  EXPECT_TRUE(simulation().Calls().empty()) << "off Android nothing happens";
  EXPECT_EQ(bridge().PendingUiTaskCount(), 0u);
  EXPECT_TRUE(log().Entries().empty());

  runtime().SetPlatform(engine::PlatformKind::Android);
  AN_ProxyPool::CallStatic(kClass, "Ping", 1, std::string("a"));
  AN_ProxyPool::CallStatic(kClass, "Ping");
  // The void form's log line starts with "R9:", the result form's with "AN:", as the last test
  // expects. It is written at the time of the call, before the queued task runs.
  const std::string line = std::string("R9: Using proxy for class: ") + kClass + " method:Ping";
  EXPECT_EQ(log().Texts(LogLevel::Info), (std::vector<std::string>{line, line}));
  // The plug-in object is made once, on the main loop; the calls wait for the UI thread.
  EXPECT_EQ(
      simulation().Calls(),
      (std::vector<SimulatedCall>{{SimulatedCall::Kind::NewObject, kClass, "", {}, CallThread::Calling}}));
  // Running the queue adds two static calls to the single object creation, in the order they were
  // made and with their own arguments, now marked as on the UI thread.
  EXPECT_EQ(bridge().RunPendingUiTasks(), 2u);
  const std::vector<SimulatedCall> calls = simulation().Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1],
            (SimulatedCall{SimulatedCall::Kind::CallStatic, kClass, "Ping", {1, "a"}, CallThread::Ui}));
  EXPECT_EQ(calls[2], (SimulatedCall{SimulatedCall::Kind::CallStatic, kClass, "Ping", {}, CallThread::Ui}));
}

TEST_F(AN_ProxyPoolTest, VoidCallErrorsOnEitherThreadBecomeWarnings) {
  runtime().SetPlatform(engine::PlatformKind::Android);
  // Creating the plug-in object fails on the calling thread, so the call ends there with a warning
  // and nothing is queued.
  EXPECT_NO_THROW(AN_ProxyPool::CallStatic("com.example.Missing", "AN_Init"));
  EXPECT_EQ(bridge().PendingUiTaskCount(), 0u) << "the class could not be made";
  // Here the class exists, so a task is queued. The missing method is discovered when that task
  // runs, and the second warning appears only then.
  EXPECT_NO_THROW(AN_ProxyPool::CallStatic(kClass, "AN_Nope", 3));
  EXPECT_EQ(bridge().RunPendingUiTasks(), 1u);
  EXPECT_EQ(log().Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Bridge: no class 'com.example.Missing'",
                std::string("Bridge: class '") + kClass + "' has no static method 'AN_Nope'",
            }));
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(AN_ProxyPoolTest, ResultCallsAnswerOnTheCallingThreadOnEveryPlatformAndRaiseTheirErrors) {
  // The platform is left at its default, and the answer still comes back directly with no queue to
  // run.
  EXPECT_EQ(AN_ProxyPool::CallStatic<int32_t>(kClass, "Echo", 5), 5);
  EXPECT_EQ(AN_ProxyPool::CallStatic<std::string>(kClass, "Echo", std::string("x")), "x");
  const std::string line = std::string("AN: Using proxy for class: ") + kClass + " method:Echo";
  EXPECT_EQ(log().Texts(LogLevel::Info), (std::vector<std::string>{line, line}));
  // Two calls share one plug-in object. The list is compared before the failing calls below, which
  // would otherwise have to be accounted for in it.
  EXPECT_EQ(simulation().Calls(),
            (std::vector<SimulatedCall>{
                {SimulatedCall::Kind::NewObject, kClass, "", {}, CallThread::Calling},
                {SimulatedCall::Kind::CallStatic, kClass, "Echo", {5}, CallThread::Calling},
                {SimulatedCall::Kind::CallStatic, kClass, "Echo", {"x"}, CallThread::Calling},
            }));
  EXPECT_THROW((void)AN_ProxyPool::CallStatic<int32_t>(kClass, "AN_Missing"), engine::BridgeError);
  // Echo itself succeeds and returns the integer 5; the error comes from asking for that answer as
  // a bool, since kinds are not converted.
  EXPECT_THROW((void)AN_ProxyPool::CallStatic<bool>(kClass, "Echo", 5), engine::BridgeError) << "wrong kind";
}

}  // namespace
