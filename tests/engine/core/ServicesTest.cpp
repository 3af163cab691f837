// Registry, log, signals and delegates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

// Rock shares nothing with Animal beyond Reflected, which makes it the wrong type to ask for as an
// Animal.
struct Animal : Reflected {};
struct Cat : Animal {};
struct Rock : Reflected {};
struct Abstract : Reflected {
  virtual void Pure() = 0;
};

// Built once, on first use, and then shared by the tests that only look things up. Tests that
// register types make their own registry, so they can't disturb this one. The second template
// argument names the direct base, and the second string is another name for the same entry.
TypeRegistry& Registry() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    r.Register<Animal>("Animal", "zoo.Animal");
    r.Register<Cat, Animal>("Cat", "zoo.Cat");
    r.Register<Rock>("Rock");
    r.Register<Abstract>("Abstract");
    return r;
  }();
  return registry;
}

TEST(TypeRegistryTest, FindsCreatesAndChecksBases) {
  TypeRegistry& r = Registry();
  ASSERT_NE(r.Find("Cat"), nullptr);
  EXPECT_EQ(r.Find("zoo.Cat"), r.Find("Cat"));
  EXPECT_EQ(r.Find("cat"), nullptr);  // case-sensitive
  EXPECT_EQ(r.Find("Dog"), nullptr);
  EXPECT_EQ(r.Create("Dog"), nullptr);
  // An abstract class can be registered and found, but it has no factory, so creating it gives
  // null just as an unknown name does.
  EXPECT_EQ(r.Create("Abstract"), nullptr);

  auto cat = r.Create("Cat");
  ASSERT_NE(cat, nullptr);
  // typeid of the dereferenced pointer yields the class of the object itself, not the static type
  // of the pointer.
  EXPECT_EQ(std::type_index(typeid(*cat)), r.Find("Cat")->type);  // exact class identity
  EXPECT_TRUE(r.Find("Cat")->IsA(typeid(Animal)));
  EXPECT_FALSE(r.Find("Animal")->IsA(typeid(Cat)));

  EXPECT_NE(r.CreateAs<Animal>("Cat"), nullptr);
  EXPECT_NE(r.CreateAs<Animal>("Animal"), nullptr);
  EXPECT_EQ(r.CreateAs<Animal>("Nothing"), nullptr);
  // An unknown name is an ordinary miss and returns null, whereas a known name of the wrong class
  // is an error and throws.
  try {
    (void)r.CreateAs<Animal>("Rock");
    FAIL() << "expected a type error";
  } catch (const TypeError& e) {
    EXPECT_STREQ(e.what(), "Type 'Rock' is not a 'Animal'.");
  }
}

TEST(TypeRegistryTest, EveryRegisteredNameCreatesItsClass) {
  for (const TypeInfo* info : Registry().All()) {
    // Skips classes that can't be instantiated, such as Abstract.
    if (!info->factory) continue;
    auto made = Registry().Create(info->name);
    ASSERT_NE(made, nullptr) << info->name;
    EXPECT_EQ(std::type_index(typeid(*made)), info->type) << info->name;
  }
}

// Hull <- Boat <- Ferry <- NightFerry, registered in every order.
struct Hull : Reflected {};
struct Boat : Hull {};
struct Ferry : Boat {};
struct NightFerry : Ferry {};

TEST(TypeRegistryTest, IsAHoldsWhateverOrderBasesAreRegisteredIn) {
  const std::vector<std::function<void(TypeRegistry&)>> registrations = {
      [](TypeRegistry& r) { r.Register<Hull>("Hull"); },
      [](TypeRegistry& r) { r.Register<Boat, Hull>("Boat"); },
      [](TypeRegistry& r) { r.Register<Ferry, Boat>("Ferry"); },
      [](TypeRegistry& r) { r.Register<NightFerry, Ferry>("NightFerry"); },
  };
  // Must start sorted: next_permutation steps upwards and returns false after the last order, so
  // starting here covers all 4! = 24.
  std::vector<size_t> order = {0, 1, 2, 3};
  do {
    std::string trace;
    for (size_t index : order) trace += std::to_string(index);
    SCOPED_TRACE("registration order " + trace);
    TypeRegistry r;
    for (size_t index : order) registrations[index](r);
    // In order 3210, NightFerry names Ferry as its base before Ferry is registered, and reaching
    // Hull takes two more links through Ferry and Boat. The chain therefore can't be fixed at the
    // moment of registration.
    EXPECT_TRUE(r.Find("NightFerry")->IsA(typeid(Hull)));
    EXPECT_TRUE(r.Find("NightFerry")->IsA(typeid(Boat)));
    EXPECT_TRUE(r.Find("Ferry")->IsA(typeid(Hull)));
    EXPECT_FALSE(r.Find("Boat")->IsA(typeid(Ferry)));
    EXPECT_NE(r.CreateAs<Hull>("NightFerry"), nullptr);
    EXPECT_NE(r.CreateAs<Boat>("Ferry"), nullptr);
    EXPECT_THROW((void)r.CreateAs<Ferry>("Boat"), TypeError);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(TypeRegistryTest, DuplicateNamesAreRefused) {
  TypeRegistry r;
  r.Register<Cat>("Cat");
  // Registering the same class again under its name is harmless; another class claiming that name
  // is refused.
  EXPECT_NO_THROW(r.Register<Cat>("Cat"));
  EXPECT_THROW(r.Register<Rock>("Cat"), EngineError);
  EXPECT_EQ(ClassNameOf(typeid(Cat)), "Cat");
}

TEST(LogTest, CapturesInOrderAndNests) {
  LogCapture outer;
  Log::Info("<color=#888888>abc</color>");
  {
    // The innermost capture takes the entries while it lives. Once it is destroyed the outer one
    // receives them again, so "inner" never shows up there.
    LogCapture inner;
    Log::Error("inner");
    EXPECT_EQ(inner.Entries(), (std::vector<LogEntry>{{LogLevel::Error, "inner"}}));
  }
  Log::Warning("w");
  EXPECT_EQ(outer.Entries(), (std::vector<LogEntry>{{LogLevel::Info, "<color=#888888>abc</color>"},
                                                    {LogLevel::Warning, "w"}}));
}

TEST(LogTest, SafeFromOtherThreadsAndSinksReplaceable) {
  struct Counting : LogSink {
    // A plain int without a lock: the count reaches 4 * 100 = 400 reliably because Log doesn't let
    // two threads into Write at once.
    int lines = 0;
    void Write(LogLevel, std::string_view) override { ++lines; }
  };
  auto sink = std::make_shared<Counting>();
  auto previous = Log::SetSink(sink);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) Log::Info("x");
    });
  for (auto& t : threads) t.join();
  // Puts the earlier sink back, so later tests don't log into this one.
  Log::SetSink(previous);
  EXPECT_EQ(sink->lines, 400);
}

// The letter in front of the value tells which method ran, but not which listener.
struct Listener {
  std::vector<std::string>* out;
  void OnValue(int v) { out->push_back("m" + std::to_string(v)); }
  void Other(int v) { out->push_back("o" + std::to_string(v)); }
};

TEST(SignalTest, OrderRemovalAndSnapshotInvoke) {
  std::vector<std::string> out;
  Signal<int> signal;
  Listener a{&out}, b{&out};
  // Two lambdas can't be compared, so this listener can be removed only through the id that Add
  // returns. Bound methods can be removed by an equal binding, which means the same object and the
  // same method.
  const ListenerId lambda = signal.Add([&](int v) { out.push_back("l" + std::to_string(v)); });
  signal.Add(Bind<&Listener::OnValue>(&a));
  signal.Add(Bind<&Listener::OnValue>(&b));
  EXPECT_TRUE(Bind<&Listener::OnValue>(&a) == Bind<&Listener::OnValue>(&a));
  EXPECT_FALSE(Bind<&Listener::OnValue>(&a) == Bind<&Listener::Other>(&a));
  EXPECT_FALSE(Bind<&Listener::OnValue>(&a) == Bind<&Listener::OnValue>(&b));

  signal.Invoke(1);
  // Listeners run in the order they were added; the two "m1" entries come from a and then b.
  EXPECT_EQ(out, (std::vector<std::string>{"l1", "m1", "m1"}));

  EXPECT_TRUE(signal.Remove(Bind<&Listener::OnValue>(&a)));
  EXPECT_FALSE(signal.Remove(Bind<&Listener::Other>(&a)));
  EXPECT_TRUE(signal.Remove(lambda));
  out.clear();
  signal.Invoke(2);
  EXPECT_EQ(out, (std::vector<std::string>{"m2"}));

  // Changes during an invoke take effect next time.
  out.clear();
  // Declared ahead of Add because the lambda needs the id, which is known only once Add has
  // returned; capturing by reference lets it see the assigned value.
  ListenerId self = 0;
  self = signal.Add([&](int v) {
    out.push_back("s" + std::to_string(v));
    signal.Remove(self);
    signal.Add([&](int w) { out.push_back("n" + std::to_string(w)); });
  });
  // Runs over the listeners present at the start: b and the self-removing one. The listener added
  // on the way stays silent until the next invoke, which gives "n4" and no "s4".
  signal.Invoke(3);
  EXPECT_EQ(out, (std::vector<std::string>{"m3", "s3"}));
  out.clear();
  signal.Invoke(4);
  EXPECT_EQ(out, (std::vector<std::string>{"m4", "n4"}));

  // Hands over the two remaining listeners, b and the one added during the invoke, and leaves the
  // signal empty.
  auto moved = signal.TakeAll();
  EXPECT_EQ(moved.size(), 2u);
  EXPECT_TRUE(signal.Empty());
}

}  // namespace
