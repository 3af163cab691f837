/*
 * Exercises the event pool through small recorders whose bound members append text to one shared
 * log, so an expected list states both who was called and in which order. The fixture's Deliver
 * queues one event with Fire, drains it with Update and returns that log, while FireNow delivers
 * inside the call. A recorder can carry a one-shot action that changes the pool, throws or starts
 * a thread while its handler runs, which is how the tests reach a delivery in progress. The
 * fixture's pool allows ids without handlers and several handlers per id; stricter or looser pools
 * are made locally where a test needs them.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/EventPool.h"
#include "framework/FrameworkException.h"
#include "framework/GameEventArgs.h"
#include "framework/IEventManager.h"

namespace {

using tv::EventPoolMode;
using tv::GameEventArgs;
using Pool = tv::EventPool<GameEventArgs>;
using Handler = tv::GameEventHandler;
using Calls = std::vector<std::string>;

// The id that recorders listen on for tagged payloads. The tests use 9002, the id of
// OtherEventArgs, where an id with no handler is wanted.
constexpr int32_t kId = 9001;

class TestEventArgs final : public tv::GameEventArgsWithId<kId> {
 public:
  // The tag is what tells two events of the same id apart in the log: tag 2 heard by H1 appears as
  // "H1:2".
  static std::shared_ptr<TestEventArgs> Create(int32_t tag) {
    auto e = std::make_shared<TestEventArgs>();
    e->tag = tag;
    return e;
  }
  int32_t tag = 0;
};

class OtherEventArgs final : public tv::GameEventArgsWithId<9002> {};

// Repeating the same handler is still refused under this mode, because AllowDuplicateHandler is
// not part of it.
constexpr EventPoolMode kGameMode = EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler;

// A subscriber with two bound members: OnEvent records "name:tag" and then runs the action it was given
// (once), which may subscribe or unsubscribe; OnOther records "name.other".
struct Recorder {
  // Bindings and the log are held by address, so a recorder must stay where it is while
  // subscribed, and the log must outlive it.
  Recorder(std::string recorderName, Calls& calls) : name(std::move(recorderName)), log(&calls) {}

  // The cast is unchecked, so this member may only be subscribed where TestEventArgs arrive.
  // OnOther ignores its payload and is the one to use for OtherEventArgs.
  void OnEvent(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
    log->push_back(name + ":" + std::to_string(std::static_pointer_cast<TestEventArgs>(e)->tag));
    if (action) {
      // The action is moved to a local before it runs because it may assign a new action to this
      // same recorder, which would otherwise destroy the closure while it executes. It also means
      // that a nested delivery reaching this recorder does not run the same action again.
      const std::function<void()> run = std::move(action);
      // A moved-from std::function is left in an unspecified state, so it is emptied explicitly
      // for the check above to work next time.
      action = nullptr;
      run();
    }
  }
  void OnOther(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
    log->push_back(name + ".other");
  }
  // Builds a fresh binding at each call. Unsubscribing with a second call works because bindings
  // are compared by object and member, not by identity.
  Handler Event() { return engine::Bind<&Recorder::OnEvent>(this); }
  Handler Other() { return engine::Bind<&Recorder::OnOther>(this); }

  std::string name;
  Calls* log;
  std::function<void()> action;
};

// A behaviour subscribed by its member, which never unsubscribes.
class BehaviourRecorder : public engine::Behaviour {
 public:
  void OnEvent(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
    log->push_back(name + ":" + std::to_string(std::static_pointer_cast<TestEventArgs>(e)->tag));
  }
  Handler Event() { return engine::Bind<&BehaviourRecorder::OnEvent>(this); }

  std::string name;
  // Null until the test sets it; OnEvent writes through it without a check, so it has to be set
  // before the first delivery.
  Calls* log = nullptr;
};

// Turns the outcome of a call into a string, so that a missing exception shows up as a mismatch.
// Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

// Public: the case tables' actions reach into the fixture.
class EventPoolTest : public ::testing::Test {
 public:
  // The recorders keep the address of calls, which is declared before them and so is already
  // constructed here.
  EventPoolTest() : h1("H1", calls), h2("H2", calls), h3("H3", calls), h4("H4", calls) {}

  void SubscribeThree() {
    pool.Subscribe(kId, h1.Event());
    pool.Subscribe(kId, h2.Event());
    pool.Subscribe(kId, h3.Event());
  }
  // Fires and drains one event, returning what it called.
  Calls Deliver(int32_t tag) {
    // Clearing first limits the result to this drain. Events that were already queued would be
    // drained and reported as well.
    calls.clear();
    pool.Fire(std::any(), TestEventArgs::Create(tag));
    pool.Update(0, 0);
    return calls;
  }

  // Declared first, so it is destroyed after the recorders its handlers point to; nothing may be
  // delivered during teardown.
  Pool pool{kGameMode};
  Calls calls;
  Recorder h1, h2, h3, h4;
};

// Order of subscription is order of calling, also for two members of one object.
TEST_F(EventPoolTest, HandlersRunInOrderAndBindingsCompareByObjectAndMember) {
  SubscribeThree();
  pool.Subscribe(kId, h1.Other());  // same object, another member: another handler
  EXPECT_EQ(Deliver(1), (Calls{"H1:1", "H2:1", "H3:1", "H1.other"}));
  EXPECT_EQ(pool.Count(kId), 4);
  EXPECT_EQ(pool.EventHandlerCount(), 1) << "counts ids, not handlers";

  EXPECT_TRUE(pool.Check(kId, engine::Bind<&Recorder::OnEvent>(&h2)));
  EXPECT_FALSE(pool.Check(kId, h4.Event()));
  // Nobody subscribed to 9002, and asking about such an id answers false instead of raising.
  EXPECT_FALSE(pool.Check(9002, h1.Event()));
  pool.Unsubscribe(kId, engine::Bind<&Recorder::OnEvent>(&h2));  // a freshly built binding
  EXPECT_EQ(Deliver(2), (Calls{"H1:2", "H3:2", "H1.other"}));

  // A lambda is found again only through its token.
  const uint64_t token = Handler::NewToken();
  pool.Subscribe(
      kId, Handler::FromFunction([this](const std::any&, const auto&) { calls.push_back("lambda"); }, token));
  // The same kind of callable without the token is not recognised as the subscribed one.
  EXPECT_FALSE(pool.Check(kId, Handler::FromFunction([](const std::any&, const auto&) {})));
  // The function given here has an empty body, unlike the subscribed one; the shared token alone
  // makes the two equal.
  pool.Unsubscribe(kId, Handler::FromFunction([](const std::any&, const auto&) {}, token));
  EXPECT_EQ(Deliver(3), (Calls{"H1:3", "H3:3", "H1.other"}));
}

TEST_F(EventPoolTest, MisuseRaisesItsMessage) {
  // Default mode allows neither a second handler for an id nor an event without a handler, so it
  // supplies the two refusals that the fixture's pool would not raise.
  Pool single(EventPoolMode::Default);
  single.Subscribe(kId, h1.Event());
  // Puts H1 in place so that subscribing it again in the "duplicate" case is refused. H2 stays
  // out, for the "unknown handler" case.
  pool.Subscribe(kId, h1.Event());
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // Each call must fail without changing either pool, since the cases run one after another on the
  // same two pools and the counts are checked at the end. The "no handler" case uses FireNow
  // because Fire would only queue the event.
  const std::vector<Case> cases = {
      {"subscribe none", [&] { pool.Subscribe(kId, Handler()); }, "Event handler is invalid."},
      {"check none", [&] { pool.Check(kId, Handler()); }, "Event handler is invalid."},
      {"unsubscribe none", [&] { pool.Unsubscribe(kId, Handler()); }, "Event handler is invalid."},
      {"duplicate", [&] { pool.Subscribe(kId, h1.Event()); }, "Event '9001' not allow duplicate handler."},
      {"second handler", [&] { single.Subscribe(kId, h2.Event()); }, "Event '9001' not allow multi handler."},
      {"unknown handler", [&] { pool.Unsubscribe(kId, h2.Event()); },
       "Event '9001' not exists specified handler."},
      {"unknown id", [&] { pool.Unsubscribe(9002, h1.Event()); },
       "Event '9002' not exists specified handler."},
      {"fire none", [&] { pool.Fire(std::any(), nullptr); }, "Event is invalid."},
      {"fire now none", [&] { pool.FireNow(std::any(), nullptr); }, "Event is invalid."},
      {"no handler", [&] { single.FireNow(std::any(), std::make_shared<OtherEventArgs>()); },
       "Event '9002' not allow no handler."},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
  EXPECT_EQ(pool.EventCount(), 0) << "a refused Fire queues nothing";
  // Still the one handler from the setup: neither the refused subscriptions nor the refused
  // removals changed anything.
  EXPECT_EQ(pool.Count(kId), 1);
  EXPECT_EQ(single.Count(kId), 1);
}

TEST_F(EventPoolTest, ModesDecideAboutMissingAndRepeatedHandlers) {
  // Queued although 9002 has no handler; the question of missing handlers comes up only when the
  // event is delivered.
  pool.Fire(std::any(), std::make_shared<OtherEventArgs>());
  EXPECT_NO_THROW(pool.Update(0, 0)) << "the game's mode drops an event nobody hears";
  EXPECT_EQ(pool.EventCount(), 0);

  Pool duplicates(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler);
  duplicates.Subscribe(kId, h1.Event());
  duplicates.Subscribe(kId, h1.Event());
  // One event, two calls, because the same handler is registered twice.
  duplicates.FireNow(std::any(), TestEventArgs::Create(5));
  EXPECT_EQ(calls, (Calls{"H1:5", "H1:5"}));
  duplicates.Unsubscribe(kId, h1.Event());
  EXPECT_EQ(duplicates.Count(kId), 1) << "removes the first equal handler only";

  // A default handler takes the events of ids without handlers; an empty one clears it.
  Pool strict(EventPoolMode::Default);
  // Other() is used rather than Event() because the payload is an OtherEventArgs, which OnEvent
  // would cast to the wrong type.
  strict.SetDefaultHandler(h4.Other());
  strict.FireNow(std::any(), std::make_shared<OtherEventArgs>());
  EXPECT_EQ(calls.back(), "H4.other");
  // An empty handler is accepted here, while Subscribe refuses one. With it gone, the strict mode
  // raises again for an id without handlers.
  strict.SetDefaultHandler(Handler());
  EXPECT_THROW(strict.FireNow(std::any(), std::make_shared<OtherEventArgs>()), tv::FrameworkException);
}

// Handlers H1, H2, H3 (and H4 when subscribed) on one id; one of them acts during the first event.
TEST_F(EventPoolTest, ChangesDuringADeliveryFollowTheRememberedNode) {
  struct Case {
    const char* what;
    // A pointer to member, because the table is built without a fixture instance bound to it; the
    // loop below applies it to this fixture to pick who acts.
    Recorder EventPoolTest::*actor;
    std::function<void(EventPoolTest&)> action;
    // What event 1 calls, with the action running in the middle of it; second is what event 2
    // calls once the change has settled.
    Calls first;
    Calls second;
  };
  // The two H4 cases differ in what is remembered at the time. While H3 runs, the end is already
  // remembered, so H4 joins only for event 2. While H1 runs, H2 is remembered and the walk still
  // reaches H4 behind H3 in event 1.
  const std::vector<Case> cases = {
      {"H1 unsubscribes H2",
       &EventPoolTest::h1,
       [](EventPoolTest& t) { t.pool.Unsubscribe(kId, t.h2.Event()); },
       {"H1:1", "H3:1"},
       {"H1:2", "H3:2"}},
      {"H1 unsubscribes itself",
       &EventPoolTest::h1,
       [](EventPoolTest& t) { t.pool.Unsubscribe(kId, t.h1.Event()); },
       {"H1:1", "H2:1", "H3:1"},
       {"H2:2", "H3:2"}},
      {"H2 unsubscribes H3, the last",
       &EventPoolTest::h2,
       [](EventPoolTest& t) { t.pool.Unsubscribe(kId, t.h3.Event()); },
       {"H1:1", "H2:1"},
       {"H1:2", "H2:2"}},
      {"the last subscribes H4",
       &EventPoolTest::h3,
       [](EventPoolTest& t) { t.pool.Subscribe(kId, t.h4.Event()); },
       {"H1:1", "H2:1", "H3:1"},
       {"H1:2", "H2:2", "H3:2", "H4:2"}},
      {"H1 subscribes H4",
       &EventPoolTest::h1,
       [](EventPoolTest& t) { t.pool.Subscribe(kId, t.h4.Event()); },
       {"H1:1", "H2:1", "H3:1", "H4:1"},
       {"H1:2", "H2:2", "H3:2", "H4:2"}},
      {"H1 removes everyone",
       &EventPoolTest::h1,
       [](EventPoolTest& t) {
         // Removing the running handler leaves the remembered H2 alone. Removing H2 moves the
         // memory to H3, and removing H3 moves it to the end, so event 1 stops after H1.
         t.pool.Unsubscribe(kId, t.h1.Event());
         t.pool.Unsubscribe(kId, t.h2.Event());
         t.pool.Unsubscribe(kId, t.h3.Event());
       },
       {"H1:1"},
       {}},
      // The id loses its range (and its terminal node goes to the cache) before H4 makes a new one.
      {"H2 removes everyone, then subscribes H4",
       &EventPoolTest::h2,
       [](EventPoolTest& t) {
         t.pool.Unsubscribe(kId, t.h3.Event());
         t.pool.Unsubscribe(kId, t.h1.Event());
         t.pool.Unsubscribe(kId, t.h2.Event());
         // H4 is subscribed to an id that has just lost its last handler, and the delivery in
         // progress must not stray into the newly made range: H4 hears only event 2.
         t.pool.Subscribe(kId, t.h4.Event());
       },
       {"H1:1", "H2:1"},
       {"H4:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty pool; without it, SubscribeThree would be refused for
    // repeating handlers left by the case before.
    pool.Shutdown();
    SubscribeThree();
    (this->*c.actor).action = [this, &c] { c.action(*this); };
    // The action clears itself when it runs, so the second delivery shows only its lasting effect.
    EXPECT_EQ(Deliver(1), c.first);
    EXPECT_EQ(Deliver(2), c.second);
  }
}

// H1 fires a second event from inside the first, so two deliveries walk the same handlers at once,
// each with its own place.
TEST_F(EventPoolTest, ANestedDeliveryKeepsItsOwnRememberedNode) {
  struct Case {
    const char* what;
    std::function<void(EventPoolTest&)> innerAction;  // run by H2 in the inner delivery
    // Fires the very same object in the inner delivery, to show that the two walks stay apart even
    // when their payload cannot tell them apart.
    bool samePayload;
    Calls expected;
  };
  // In the first case the outer walk waits at H2 while the inner one waits at H3. Removing H3 ends
  // the inner walk after H2:2, and the outer one then calls H2:1 and stops.
  const std::vector<Case> cases = {
      // Only the inner delivery remembered H3; the outer one goes on from H2 and then finds H3 gone.
      {"inner H2 unsubscribes H3",
       [](EventPoolTest& t) { t.pool.Unsubscribe(kId, t.h3.Event()); },
       false,
       {"H1:1", "H1:2", "H2:2", "H2:1"}},
      // Both deliveries remembered H2: both move on to H3.
      {"inner H1 unsubscribes H2", nullptr, false, {"H1:1", "H1:2", "H3:2", "H3:1"}},
      {"the same payload again", nullptr, true, {"H1:1", "H1:1", "H2:1", "H3:1", "H2:1", "H3:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pool.Shutdown();
    SubscribeThree();
    const auto outer = TestEventArgs::Create(1);
    // Runs during the outer event and prepares what happens in the inner one. It may assign
    // h1.action because the recorder has already moved the running action out.
    h1.action = [this, &c, outer] {
      if (c.innerAction)
        h2.action = [this, &c] { c.innerAction(*this); };
      else if (!c.samePayload)
        h1.action = [this] { pool.Unsubscribe(kId, h2.Event()); };
      // Returns only after the inner delivery is complete, so all of its entries stand between
      // H1:1 and the rest of the outer event.
      pool.FireNow(std::any(), c.samePayload ? outer : TestEventArgs::Create(2));
    };
    calls.clear();
    pool.FireNow(std::any(), outer);
    EXPECT_EQ(calls, c.expected);
    // Keeps an action that was not used up from running in the next case.
    h1.action = h2.action = nullptr;
  }
}

// A destroyed behaviour's handler is not called; the delivery that meets it unsubscribes it.
TEST_F(EventPoolTest, HandlersOfDestroyedBehavioursAreSkippedAndDropped) {
  engine::RuntimeOptions options;
  options.clocks = engine::Clocks::Manual();
  engine::Runtime runtime(options);
  // Sets the log before handing the component out, since its handler writes through that pointer.
  auto make = [&](const std::string& name) {
    auto* recorder = runtime.CreateObject(name)->AddComponent<BehaviourRecorder>();
    recorder->name = name;
    recorder->log = &calls;
    return recorder;
  };
  // The component sits between H1 and H2, so the log shows whether the walk gets past it to H2.
  auto subscribeAround = [this](BehaviourRecorder* middle) {
    pool.Shutdown();
    pool.Subscribe(kId, h1.Event());
    pool.Subscribe(kId, middle->Event());
    pool.Subscribe(kId, h2.Event());
  };

  BehaviourRecorder* deferred = make("A");
  subscribeAround(deferred);
  // Only requests the destruction. The component still hears event 1, and Step carries the request
  // out.
  runtime.Destroy(&deferred->GetObject());
  EXPECT_EQ(Deliver(1), (Calls{"H1:1", "A:1", "H2:1"})) << "alive until the flush";
  runtime.Step(0.1);
  EXPECT_EQ(Deliver(2), (Calls{"H1:2", "H2:2"}));
  // Two remain of three although nobody called Unsubscribe: delivering event 2 removed the dead
  // handler.
  EXPECT_EQ(pool.Count(kId), 2);

  BehaviourRecorder* now = make("B");
  subscribeAround(now);
  // H1 runs with B as the next handler remembered, so B dies after it was chosen but before it
  // would be called. The object's address is captured beforehand, so the action does not go
  // through the component.
  h1.action = [&runtime, object = &now->GetObject()] { runtime.DestroyNow(object); };
  EXPECT_EQ(Deliver(3), (Calls{"H1:3", "H2:3"})) << "destroyed by an earlier handler of the delivery";
  EXPECT_EQ(pool.Count(kId), 2);
  EXPECT_EQ(Deliver(4), (Calls{"H1:4", "H2:4"}));
}

// An event fired by a handler joins the back of the queue and is still reached by the same Update:
// after 1, the queue holds 2, 3, 4. H1's action runs only once, so event 4 fires nothing further
// and the drain ends.
TEST_F(EventPoolTest, ADrainDeliversInFiringOrderIncludingWhatItsHandlersFire) {
  pool.Subscribe(kId, h1.Event());
  h1.action = [this] { pool.Fire(std::any(), TestEventArgs::Create(4)); };  // Y, fired while X is delivered
  for (int32_t tag : {1, 2, 3}) pool.Fire(std::any(), TestEventArgs::Create(tag));
  EXPECT_EQ(pool.EventCount(), 3);
  EXPECT_TRUE(calls.empty()) << "Fire never delivers";
  pool.Update(0, 0);
  EXPECT_EQ(calls, (Calls{"H1:1", "H1:2", "H1:3", "H1:4"}));
  EXPECT_EQ(pool.EventCount(), 0);
}

// H1's action is cleared before it throws, so only event 1 fails and event 2 can later be
// delivered normally.
TEST_F(EventPoolTest, ARaisingHandlerStopsTheDrainAndLeavesNoDeliveryBehind) {
  SubscribeThree();
  h1.action = [] { throw std::runtime_error("handler failed"); };
  for (int32_t tag : {1, 2}) pool.Fire(std::any(), TestEventArgs::Create(tag));
  EXPECT_THROW(pool.Update(0, 0), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"H1:1"}));
  EXPECT_EQ(pool.EventCount(), 1) << "the failing event is not retried; the rest waits";

  // The failed delivery is forgotten: removing the handler it would have called next touches nothing
  // of it, and the lock was released (another thread can take it).
  pool.Unsubscribe(kId, h2.Event());
  pool.Unsubscribe(kId, h3.Event());
  pool.Subscribe(kId, h4.Event());
  int32_t countSeenByOtherThread = -1;
  // Asked from another thread because handlers can call the pool during a drain, so the lock lets
  // its own thread in again and a check from here would not notice one still held. In that case
  // the join would not return.
  std::thread([&] { countSeenByOtherThread = pool.EventCount(); }).join();
  EXPECT_EQ(countSeenByOtherThread, 1);

  calls.clear();
  pool.Update(0, 0);
  // Event 2 reaches the handlers subscribed now, not those present when it was fired.
  EXPECT_EQ(calls, (Calls{"H1:2", "H4:2"}));
}

// Duplicates show how far a remembered node is moved: one step for each delivery in progress.
TEST_F(EventPoolTest, ADeliveryEndedByAnErrorIsNoLongerInProgress) {
  Pool duplicates(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler);
  // The list is H1, H2, H2, H3, and while H1 runs the first H2 is the remembered node.
  for (Recorder* recorder : {&h1, &h2, &h2, &h3}) duplicates.Subscribe(kId, recorder->Event());
  h1.action = [] { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(duplicates.FireNow(std::any(), TestEventArgs::Create(1)), std::runtime_error);

  calls.clear();
  // Removes the first H2 and moves the memory one step, to the second H2. Had the failed delivery
  // still counted, it would move two steps to H3, and H2:2 would be missing.
  h1.action = [&] { duplicates.Unsubscribe(kId, h2.Event()); };
  duplicates.FireNow(std::any(), TestEventArgs::Create(2));
  EXPECT_EQ(calls, (Calls{"H1:2", "H2:2", "H3:2"})) << "the second H2 runs: only this delivery moved on";
}

TEST_F(EventPoolTest, AFireFromAnotherThreadDuringADrainGoesOutInTheNext) {
  pool.Subscribe(kId, h1.Event());
  // Declared outside the action so that it can be joined after the drain. Joining inside the
  // handler would deadlock, with the drain waiting for a thread that waits for the drain's lock.
  std::thread firing;
  h1.action = [&] {
    // Blocks on the drain's lock until the drain is over.
    firing = std::thread([&] { pool.Fire(std::any(), TestEventArgs::Create(2)); });
  };
  pool.Fire(std::any(), TestEventArgs::Create(1));
  pool.Update(0, 0);
  // Only after the join is event 2 certain to be queued, which the count below relies on.
  firing.join();
  EXPECT_EQ(calls, (Calls{"H1:1"}));
  EXPECT_EQ(pool.EventCount(), 1);
  pool.Update(0, 0);
  EXPECT_EQ(calls, (Calls{"H1:1", "H1:2"}));
}

TEST_F(EventPoolTest, ShutdownDropsHandlersQueueAndDeliveriesInProgress) {
  SubscribeThree();
  pool.Subscribe(9002, h1.Other());
  pool.SetDefaultHandler(h4.Other());
  // Left in the queue on purpose, so that Shutdown has an undelivered event to drop.
  pool.Fire(std::any(), TestEventArgs::Create(7));
  EXPECT_EQ(pool.EventHandlerCount(), 2);

  // Shutdown is called from inside a delivery, with H2 already remembered as next.
  h1.action = [this] { pool.Shutdown(); };
  pool.FireNow(std::any(), TestEventArgs::Create(1));
  EXPECT_EQ(calls, (Calls{"H1:1"})) << "the delivery ends with the running handler";
  EXPECT_EQ(pool.EventHandlerCount(), 0);
  EXPECT_EQ(pool.EventCount(), 0);
  pool.Update(0, 0);
  // Goes through without an exception because the mode allows an id without handlers, and without
  // a call because the default handler was dropped too.
  pool.FireNow(std::any(), std::make_shared<OtherEventArgs>());
  EXPECT_EQ(calls, (Calls{"H1:1"})) << "nothing queued, no handler, no default handler";
}

}  // namespace
