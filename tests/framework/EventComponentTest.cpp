/*
 * Checks EventComponent, the scene-side front of the event module, together with the module it
 * fetches from FrameworkEntry when it is created. Fire queues an event until
 * FrameworkEntry::Update drains the queue, while FireNow calls the handlers at once. The component
 * passes over repeated and missing subscriptions that the module itself would refuse. The last
 * test swaps the type registry so that no real event module can be found.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/DefaultLogHelper.h"
#include "framework/EventComponent.h"
#include "framework/EventManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLog.h"
#include "framework/GameEventArgs.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "support/TestWorld.h"

namespace fake {
// Answers to the event module's name without being one.
struct EventManager : tv::FrameworkModule {
  TV_CLASS(EventManager, tv::FrameworkModule);
  void Update(float, float) override {}
  void Shutdown() override {}
};

}  // namespace fake

namespace {

using Calls = std::vector<std::string>;

// The template argument is the event id; it is the 9101 that turns up in the error text below.
class PingEventArgs final : public tv::GameEventArgsWithId<9101> {};

struct Listener {
  void OnPing(const std::any& /*sender*/, const std::shared_ptr<tv::GameEventArgs>& /*e*/) { ++pings; }
  // Builds a new handler on each call. Handlers compare equal when method and object match, so a
  // later call can name the same subscription.
  tv::GameEventHandler Ping() { return engine::Bind<&Listener::OnPing>(this); }
  int pings = 0;
};

class EventComponentTest : public testing_support::WorldTest {
 protected:
  // Has to run before a component is created, since creation looks the event module up among the
  // registered types.
  void SetUp() override { tv::framework::RegisterTypes(); }

  tv::EventComponent* Make() { return runtime().CreateObject("Event")->AddComponent<tv::EventComponent>(); }
};

TEST_F(EventComponentTest, CreationFetchesTheModuleWhichDrainsFirstInGameMode) {
  tv::EventComponent* events = Make();
  EXPECT_EQ(tv::EventComponent::instance, events);
  auto module = tv::FrameworkEntry::GetModule<tv::EventManager>();
  EXPECT_EQ(module->Priority(), 7);

  Listener listener;
  // The last argument asks to skip a handler that is already there; with false a repeat raises.
  events->Subscribe(PingEventArgs::EventId, listener.Ping(), true);
  events->Fire(events, std::make_shared<PingEventArgs>());
  events->Fire(std::any(), std::make_shared<PingEventArgs>());
  // Both events wait in the queue, and the listener has not been called yet.
  EXPECT_EQ(events->EventCount(), 2);
  EXPECT_EQ(listener.pings, 0);
  tv::FrameworkEntry::Update(0.1f, 0.1f);
  EXPECT_EQ(listener.pings, 2);
  EXPECT_EQ(events->EventCount(), 0);

  // Goes past the queue, so no Update is needed for the third ping.
  events->FireNow(std::any(), std::make_shared<PingEventArgs>());
  EXPECT_EQ(listener.pings, 3);

  // Mode 3: several handlers, no duplicates, nobody listening is fine.
  Listener other;
  // Subscribes on the module directly, which has no flag for repeats and so raises on the second
  // try.
  module->Subscribe(PingEventArgs::EventId, other.Ping());
  EXPECT_THROW(module->Subscribe(PingEventArgs::EventId, other.Ping()), tv::FrameworkException);
  // Nobody listens for 9102; the Update below must drain it without an error.
  events->Fire(std::any(), std::make_shared<tv::GameEventArgsWithId<9102>>());
  EXPECT_NO_THROW(tv::FrameworkEntry::Update(0.1f, 0.1f));
}

TEST_F(EventComponentTest, RepeatedAndMissingSubscriptionsAreSilent) {
  tv::EventComponent* events = Make();
  Listener listener;
  events->Subscribe(PingEventArgs::EventId, listener.Ping(), true);
  events->Subscribe(PingEventArgs::EventId, listener.Ping(), true);
  EXPECT_EQ(events->Count(PingEventArgs::EventId), 1);
  EXPECT_EQ(events->EventHandlerCount(), 1);
  try {
    events->Subscribe(PingEventArgs::EventId, listener.Ping(), false);
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Event '9101' not allow duplicate handler.");
  }

  Listener stranger;
  EXPECT_NO_THROW(events->Unsubscribe(PingEventArgs::EventId, stranger.Ping()));
  EXPECT_FALSE(events->Check(PingEventArgs::EventId, stranger.Ping()));
  // A handler bound afresh removes the one subscribed above, because equality goes by method and
  // object.
  events->Unsubscribe(PingEventArgs::EventId, engine::Bind<&Listener::OnPing>(&listener));
  EXPECT_EQ(events->Count(PingEventArgs::EventId), 0);
  EXPECT_EQ(events->EventHandlerCount(), 0);

  // The default handler receives events whose id has no subscriber, as is now the case for this
  // one.
  events->SetDefaultHandler(stranger.Ping());
  events->FireNow(std::any(), std::make_shared<PingEventArgs>());
  EXPECT_EQ(stranger.pings, 1);
  EXPECT_THROW(events->Fire(std::any(), nullptr), tv::FrameworkException);
}

TEST_F(EventComponentTest, WithoutAnEventModuleCreationIsFatalAndEveryUseRaises) {
  // Holds just a log helper and the fake module, so a lookup by name finds a type that is not the
  // real event manager.
  engine::TypeRegistry registry;
  tv::Register<tv::DefaultLogHelper>(registry);
  registry.Register<fake::EventManager, tv::FrameworkModule>("EventManager");
  tv::Utility::Assembly::UseRegistry(&registry);
  tv::FrameworkLog::SetLogHelper(nullptr);

  tv::EventComponent* events = Make();
  // Creation does not throw; it logs one error and leaves a component without a module.
  ASSERT_EQ(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_NE(log().Texts(engine::LogLevel::Error)[0].find("Event manager is invalid."), std::string::npos);
  try {
    // Each use checks for the module first, so the missing one surfaces as an exception and not as
    // a null access.
    events->EventCount();
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Event manager is invalid.");
  }
}

}  // namespace
