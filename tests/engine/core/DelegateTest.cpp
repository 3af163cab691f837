// Member bindings whose owner is a behaviour: called while it lives, skipped and dropped once it is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineTest;
using Calls = std::vector<std::string>;

// Records "name" + value for each call; may unbind itself from a signal when destroyed.
class Listener : public Behaviour {
 public:
  // Must point at a list before the first OnValue call, which writes through it unchecked; Make
  // sets it.
  Calls* out = nullptr;
  std::string name;
  // Null means the listener leaves its binding in place when destroyed.
  Signal<int>* unbindOnDestroy = nullptr;

  void OnValue(int value) { out->push_back(name + std::to_string(value)); }
  int Twice(int value) const { return 2 * value; }

 protected:
  void OnDestroy() override {
    // No id is kept: a fresh binding of the same method and object compares equal to the stored
    // one, so Remove finds it.
    if (unbindOnDestroy) unbindOnDestroy->Remove(Bind<&Listener::OnValue>(this));
  }
};

// An owner that is no engine object: it must outlive its bindings.
struct Plain {
  Calls* out;
  void OnValue(int value) { out->push_back("plain" + std::to_string(value)); }
};

class DelegateTest : public EngineTest {
 protected:
  Listener* Make(const std::string& name) {
    auto* listener = runtime().CreateObject(name)->AddComponent<Listener>();
    listener->out = &out;
    listener->name = name;
    return listener;
  }
  Calls Invoke(int value) {
    // Starts from an empty list, so the result holds the calls of this invoke alone.
    out.clear();
    signal.Invoke(value);
    return out;
  }

  Calls out;
  Signal<int> signal;
};

TEST_F(DelegateTest, BindingOfADestroyedBehaviourIsSkippedFromTheFlushOn) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Plain plain{&out};
  signal.Add(Bind<&Listener::OnValue>(a));
  signal.Add(Bind<&Plain::OnValue>(&plain));
  signal.Add(Bind<&Listener::OnValue>(b));
  // Kept outside the signal, to show that a delegate called directly follows the same rule as a
  // bound listener.
  const auto twice = Bind<&Listener::Twice>(a);

  runtime().Destroy(&a->GetObject());  // never unbound
  EXPECT_EQ(Invoke(1), (Calls{"a1", "plain1", "b1"})) << "alive until the flush";
  EXPECT_EQ(twice(4), 8);

  Frames(1);
  EXPECT_TRUE(twice.IsOwnerDestroyed());
  EXPECT_EQ(twice(4), 0) << "a value-initialised result";
  EXPECT_EQ(Invoke(2), (Calls{"plain2", "b2"}));
  // Nobody removed the binding of a. The count fell from three to two during Invoke(2), leaving
  // plain and b.
  EXPECT_EQ(signal.Count(), 2u) << "dropped by the walk that met it";
  EXPECT_TRUE(signal.Contains(Bind<&Listener::OnValue>(b)));
  EXPECT_TRUE(signal.Remove(Bind<&Listener::OnValue>(b)));
  EXPECT_EQ(Invoke(3), (Calls{"plain3"}));
}

TEST_F(DelegateTest, DestroyNowFromAnEarlierListenerOfTheSameInvoke) {
  struct Case {
    const char* what;
    bool unbindsInOnDestroy;
    bool destroyComponentOnly;
  };
  const std::vector<Case> cases = {
      {"object, never unbound", false, false},
      {"object, unbinds itself in OnDestroy", true, false},
      {"behaviour alone, unbinds itself in OnDestroy", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    signal.Clear();
    Listener* victim = Make("v");
    Listener* after = Make("w");
    if (c.unbindsInOnDestroy) victim->unbindOnDestroy = &signal;
    // Declared before the lambda, which captures it by reference and reads the id that Add has
    // assigned by the time the signal is invoked.
    ListenerId killer = 0;
    killer = signal.Add([&, victim](int) {
      out.push_back("killer");
      signal.Remove(killer);  // still runs this once: the snapshot rule
      if (c.destroyComponentOnly)
        runtime().DestroyNow(victim);
      else
        runtime().DestroyNow(&victim->GetObject());
    });
    signal.Add(Bind<&Listener::OnValue>(victim));
    signal.Add(Bind<&Listener::OnValue>(after));

    // The victim is bound after the killer, so it is already gone when the walk reaches its
    // binding, and "v1" must not appear in any of the cases.
    EXPECT_EQ(Invoke(1), (Calls{"killer", "w1"}));
    EXPECT_EQ(Invoke(2), (Calls{"w2"}));
    // Just the binding of w is left: the killer removed itself, and the victim's went either
    // through OnDestroy or by being dropped.
    EXPECT_EQ(signal.Count(), 1u);
    // Removes the surviving object before the next case builds its own pair.
    runtime().DestroyNow(&after->GetObject());
  }
}

}  // namespace
