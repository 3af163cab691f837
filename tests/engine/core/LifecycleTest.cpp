/*
 * Checks when the runtime calls behaviour hooks, in which order, and what is left after objects,
 * components or scenes go away. Most tests attach `Recorder` behaviours that write "name.Hook"
 * into one list shared through the fixture, step some frames, and compare the whole list, so a
 * missing, repeated or misplaced hook fails. Hooks caused by creation or activation appear at
 * once, while a plain Destroy waits for the flush at the end of the frame and DestroyNow does not.
 * Clearing the list after a first frame keeps Awake, OnEnable and Start out of the later
 * comparisons.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineTest;
using testing_support::HookRecorder;

// Records every hook into a shared list; optional actions run inside chosen hooks.
class Recorder : public Behaviour {
 public:
  // Picked up at construction, so Awake inside AddComponent is recorded too.
  static inline HookRecorder* nextRec = nullptr;
  // Static like nextRec, because AddComponent takes no arguments through which a name could be
  // passed.
  static inline std::string nextWho = "r";
  // The static values are copied when the recorder is built, so a later Make call does not rename
  // recorders that already exist.
  HookRecorder* rec = nextRec;
  std::string who = nextWho;
  // Runs on every Update until it is replaced or cleared, unlike onDestroy, which runs once.
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onDestroy;

 protected:
  void Awake() override {
    Add("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override {
    Add("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  // The action runs once, from a copy, so it may free this recorder.
  void OnDestroy() override {
    Add("OnDestroy");
    if (!onDestroy) return;
    const auto action = std::move(onDestroy);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly to
    // keep the action from running a second time.
    onDestroy = nullptr;
    action(*this);
  }
  void OnPause(bool paused) override { Add(paused ? "OnPause(true)" : "OnPause(false)"); }
  void OnQuit() override { Add("OnQuit"); }

 private:
  void Add(const char* hook) {
    // Without a list the recorder stays silent.
    if (rec) rec->Add(who, hook);
  }
};

using Calls = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  Recorder* Make(Object* o, const std::string& who) {
    // Both statics must be set before AddComponent, since on an active object Awake and OnEnable
    // run inside that call.
    Recorder::nextRec = &rec;
    Recorder::nextWho = who;
    return o->AddComponent<Recorder>();
  }
  // Another name for the hook list of the base fixture, not a second list.
  HookRecorder& rec = hooks_;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateNextFrame) {
  Object* o = runtime().CreateObject("o");
  Make(o, "a");
  EXPECT_EQ(rec.calls, (Calls{"a.Awake", "a.OnEnable"}));
  Frames(2);
  // Start comes once, in the first frame and before the first Update; the second frame brings only
  // Update and LateUpdate.
  EXPECT_EQ(rec.calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                              "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation) {
  Object* parent = runtime().CreateObject("p");
  Object* child = runtime().CreateObject("c", parent);
  parent->SetActive(false);
  Make(child, "c");
  Frames(1);
  EXPECT_TRUE(rec.calls.empty());
  // The child's own flag stays set. It counts as inactive only because its parent is, and that
  // alone holds back even Awake.
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_FALSE(child->IsActiveInTree());

  parent->SetActive(true);
  // Activation runs the waiting hooks inside SetActive, without a frame in between.
  EXPECT_EQ(rec.calls, (Calls{"c.Awake", "c.OnEnable"}));
  rec.Clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // Awake belongs to the first activation only; later switches give just the OnDisable and
  // OnEnable pair.
  EXPECT_EQ(rec.calls, (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsStartWhenFirstEnabled) {
  Object* o = runtime().CreateObject("o");
  // The object is switched off first so that the behaviour can be disabled before any hook has
  // run.
  o->SetActive(false);
  Recorder* r = Make(o, "a");
  r->SetEnabled(false);
  o->SetActive(true);
  // Awake depends on the object being active, not on the behaviour being enabled. OnEnable and
  // Start wait until the behaviour is enabled too.
  EXPECT_EQ(rec.calls, (Calls{"a.Awake"}));
  Frames(2);
  EXPECT_EQ(rec.calls, (Calls{"a.Awake"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(rec.calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateRunsFromNextFrame) {
  Object* o = runtime().CreateObject("o");
  Recorder* a = Make(o, "a");
  Frames(1);
  rec.Clear();
  a->onUpdate = [this](Recorder& self) {
    self.onUpdate = nullptr;
    Make(&self.GetObject(), "b");
  };
  Frames(1);
  // b awakes inside a's Update, but gets neither Start, Update nor LateUpdate in the frame that
  // created it.
  EXPECT_EQ(rec.calls, (Calls{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  rec.Clear();
  Frames(1);
  // The pending Start of b runs before any Update of the frame, even that of a, which was added
  // earlier.
  EXPECT_EQ(rec.calls, (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheFlush) {
  Object* parent = runtime().CreateObject("p");
  Object* child = runtime().CreateObject("c", parent);
  Make(parent, "p");
  Make(child, "c");
  Frames(1);
  rec.Clear();

  // These references turn empty when their target is destroyed, so they can be tested after the
  // flush, when the raw pointers must no longer be followed.
  Ref<Object> parentRef(parent);
  Ref<Object> childRef(child);
  Ref<Recorder> recorderRef(child->GetComponent<Recorder>());
  runtime().Destroy(parent);
  runtime().Destroy(parent);  // twice is harmless
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(runtime().FindObject("p"), parent);
  EXPECT_TRUE(parent->IsDestroyPending());

  Frames(1);
  // The frame still runs in full for the doomed objects. At the flush the whole subtree gets
  // OnDisable first, parent before child, and only then OnDestroy. The second Destroy call adds no
  // further hooks.
  EXPECT_EQ(rec.calls, (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                              "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(runtime().FindObject("p"), nullptr);
  EXPECT_TRUE(runtime().ActiveScene().Roots().empty());
}

TEST_F(LifecycleTest, DestroyedChildLeavesParentOnlyAtFlush) {
  Object* parent = runtime().CreateObject("p");
  Object* child = runtime().CreateObject("c", parent);
  runtime().Destroy(child);
  // Until the flush the child is still attached and counted.
  EXPECT_EQ(parent->GetTransform().ChildCount(), 1u);
  Frames(1);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
}

TEST_F(LifecycleTest, DestroyNowInsideUpdateLeavesNothingDangling) {
  Object* a = runtime().CreateObject("a");
  Object* b = runtime().CreateObject("b");
  Recorder* ra = Make(a, "a");
  Make(b, "b");
  Frames(1);
  rec.Clear();
  ra->onUpdate = [b](Recorder& self) {
    self.GetRuntime().DestroyNow(b);
    self.GetRuntime().DestroyNow(&self.GetObject());
  };
  Frames(2);
  // b was due after a in this frame, so its Update never comes, and a gets no LateUpdate after
  // destroying itself. The second frame adds nothing.
  EXPECT_EQ(rec.calls, (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(runtime().ObjectCount(), 0u);
}

// r > p > (c, s), each with a recorder of its name. c's OnDestroy destroys or tears down again, then makes
// a root "n" with a recorder: every hook runs once, the destruction under way absorbs the second request,
// and n survives with its own hooks.
TEST_F(LifecycleTest, DestroyFromADestroyHookRunsEachHookOnce) {
  // Raw pointers that are valid only as long as the case has not destroyed their objects; they are
  // passed on but not followed afterwards.
  struct Tree {
    Object* r;
    Object* p;
    Object* c;
    Object* s;
  };
  struct Case {
    const char* what;
    // start begins the destruction from outside; fromHook is the second request, made inside c's
    // OnDestroy.
    std::function<void(Runtime&, const Tree&)> start;
    std::function<void(Runtime&, const Tree&)> fromHook;
    Calls expected;
    std::vector<std::string> roots;  // alive afterwards
    size_t objects;
  };
  // One full frame of hooks for the four recorders, which precedes the destruction in the case
  // that waits for the flush.
  const Calls updates = {"r.Update",     "p.Update",     "c.Update",     "s.Update",
                         "r.LateUpdate", "p.LateUpdate", "c.LateUpdate", "s.LateUpdate"};
  // Takes the first list by value, so appending leaves the shared updates list unchanged.
  auto after = [](Calls first, const Calls& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  // The position of n.Awake shows how nested requests behave. A request for an ancestor not yet
  // being destroyed finishes before DestroyNow returns, so n comes last. If the parent is already
  // being destroyed, the request returns at once, n is made, and s.OnDestroy follows when the
  // outer walk goes on. c never gets its hooks twice.
  const std::vector<Case> cases = {
      {"child now, its hook destroys the parent",
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.c); },
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.p); },
       {"c.OnDisable", "c.OnDestroy", "p.OnDisable", "s.OnDisable", "p.OnDestroy", "s.OnDestroy", "n.Awake",
        "n.OnEnable"},
       {"r", "n"},
       2},
      {"child at the flush, its hook destroys the root",
       [this](Runtime& rt, const Tree& t) {
         // Destroy only marks c. Its hooks run in the flush of the frame that follows, which is
         // why this case expects the updates first.
         rt.Destroy(t.c);
         Frames(1);
       },
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.r); },
       after(updates, {"c.OnDisable", "c.OnDestroy", "r.OnDisable", "p.OnDisable", "s.OnDisable",
                       "r.OnDestroy", "p.OnDestroy", "s.OnDestroy", "n.Awake", "n.OnEnable"}),
       {"n"},
       1},
      {"parent now, the child's hook destroys it again",
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.p); },
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.p); },
       {"p.OnDisable", "c.OnDisable", "s.OnDisable", "p.OnDestroy", "c.OnDestroy", "n.Awake", "n.OnEnable",
        "s.OnDestroy"},
       {"r", "n"},
       2},
      {"root now, the child's hook switches the scene",
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.r); },
       [](Runtime& rt, const Tree&) { rt.SwitchActiveScene("Next"); },
       {"r.OnDisable", "p.OnDisable", "c.OnDisable", "s.OnDisable", "r.OnDestroy", "p.OnDestroy",
        "c.OnDestroy", "n.Awake", "n.OnEnable", "s.OnDestroy"},
       {"n"},
       1},
      {"the child's behaviour now, its hook destroys its object",
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.c->GetComponent<Recorder>()); },
       [](Runtime& rt, const Tree& t) { rt.DestroyNow(t.c); },
       {"c.OnDisable", "c.OnDestroy", "n.Awake", "n.OnEnable"},
       {"r", "n"},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case in a fresh scene, which also clears away what the previous case left, such
    // as r and n. The object counts rely on this.
    runtime().SwitchActiveScene("Test");
    Tree t;
    t.r = runtime().CreateObject("r");
    t.p = runtime().CreateObject("p", t.r);
    t.c = runtime().CreateObject("c", t.p);
    t.s = runtime().CreateObject("s", t.p);
    for (Object* o : {t.r, t.p, t.c, t.s}) Make(o, o->Name());
    // The tree is copied into the action, while the case is captured by reference, because it
    // lives in the vector for the whole loop.
    t.c->GetComponent<Recorder>()->onDestroy = [this, &c, t](Recorder& self) {
      Runtime& rt = self.GetRuntime();
      c.fromHook(rt, t);
      // Made only after fromHook has returned, so in the scene switch case n becomes a root of the
      // new scene and survives.
      Make(rt.CreateObject("n"), "n");
    };
    // Uses up Start for the four recorders, so that the list below begins with the destruction.
    Frames(1);
    rec.Clear();

    c.start(runtime(), t);
    EXPECT_EQ(rec.calls, c.expected);
    std::vector<std::string> roots;
    for (Object* root : runtime().ActiveScene().Roots()) roots.push_back(root->Name());
    EXPECT_EQ(roots, c.roots);
    EXPECT_EQ(runtime().ObjectCount(), c.objects);

    rec.Clear();
    Frames(1);
    // Only searched for, since objects that survived beside n record their own hooks in the same
    // frame.
    EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "n.Start"), rec.calls.end());
    EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "n.Update"), rec.calls.end());
  }
}

TEST_F(LifecycleTest, DestroyOfNeverAwokenObjectCallsNoOnDestroy) {
  Object* o = runtime().CreateObject("o");
  o->SetActive(false);
  Make(o, "a");
  runtime().Destroy(o);
  Frames(1);
  // OnDestroy is the counterpart of Awake: a behaviour that never awoke gets neither OnDisable nor
  // OnDestroy.
  EXPECT_TRUE(rec.calls.empty());
}

// An interface reached through a component in one case and through a plain object in the other.
class Receiver {
 public:
  virtual ~Receiver() = default;
  virtual int Answer() const = 0;
};
// Has two unrelated bases, so a Receiver pointer to it does not show by its type that a component
// lies behind it.
class ReceiverBehaviour : public Behaviour, public Receiver {
 public:
  int Answer() const override { return 1; }
};
class PlainReceiver : public Receiver {
 public:
  int Answer() const override { return 2; }
};

TEST_F(LifecycleTest, AnInterfaceReferenceToAComponentReadsEmptyOnceItIsDestroyedAndAnyOtherTargetStands) {
  Object* o = runtime().CreateObject("o");
  Receiver* component = o->AddComponent<ReceiverBehaviour>();
  // Lives on the stack and outlasts the references below. Nothing in the runtime tracks it.
  PlainReceiver plain;
  const InterfaceRef<Receiver> toComponent(component);
  const InterfaceRef<Receiver> toPlain(&plain);
  ASSERT_TRUE(toComponent);
  EXPECT_EQ(toComponent->Answer(), 1);

  // Receiver and Component are unrelated types, so only a dynamic_cast can cross from one to the
  // other through the full object.
  runtime().Destroy(dynamic_cast<Component*>(component));
  EXPECT_TRUE(toComponent) << "a deferred destroy leaves it in use until the flush";
  Frames(1);
  EXPECT_FALSE(toComponent);
  EXPECT_EQ(toComponent.Get(), nullptr);
  // The reference to the plain object is unaffected by the destruction and still gives back the
  // same address.
  EXPECT_EQ(toPlain.Get(), &plain);
  EXPECT_FALSE(InterfaceRef<Receiver>(nullptr));
}

TEST_F(LifecycleTest, DestroyComponentOnlyRemovesIt) {
  Object* o = runtime().CreateObject("o");
  Recorder* r = Make(o, "a");
  Frames(1);
  rec.Clear();
  runtime().Destroy(r);
  // The component can still be found until the flush, as a destroyed object can.
  EXPECT_EQ(o->GetComponent<Recorder>(), r);
  Frames(1);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(rec.calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  // The object outlives its destroyed component.
  EXPECT_NE(runtime().FindObject("o"), nullptr);
}

TEST_F(LifecycleTest, HookExceptionIsReportedAndTheFrameGoesOn) {
  Object* o = runtime().CreateObject("bad");
  Recorder* a = Make(o, "a");
  Make(o, "b");
  Frames(1);
  rec.Clear();
  // Thrown on each Update, so two frames give two reports.
  a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  EXPECT_TRUE(Frames(2));
  // The exception costs only the rest of that one hook. b still updates, and a itself still gets
  // LateUpdate and the next frame's Update.
  EXPECT_EQ(rec.calls, (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.Update", "b.Update",
                              "a.LateUpdate", "b.LateUpdate"}));
  const auto errors = log().Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // The report names the class and hook, the object and the exception text.
  EXPECT_NE(errors[0].find("Recorder.Update"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'bad'"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveEnabledBehaviours) {
  Object* o = runtime().CreateObject("o");
  Object* off = runtime().CreateObject("off");
  Make(o, "a");
  Make(off, "x");
  Frames(1);
  off->SetActive(false);
  rec.Clear();

  runtime().SetPaused(true);
  // SetPaused only takes note of the change; OnPause arrives at the beginning of the next frame.
  EXPECT_TRUE(rec.calls.empty());
  Frames(1);
  EXPECT_EQ(rec.calls.front(), "a.OnPause(true)");
  rec.Clear();

  runtime().RequestQuit();
  // Step returns false for the frame that quits, yet that frame still runs its updates, which also
  // shows that pausing does not stop Update.
  EXPECT_FALSE(runtime().Step(0.1));
  // x is inactive, so it gets no OnQuit and no second OnDisable, but it did awake earlier and so
  // gets OnDestroy.
  EXPECT_EQ(rec.calls,
            (Calls{"a.Update", "a.LateUpdate", "a.OnQuit", "a.OnDisable", "a.OnDestroy", "x.OnDestroy"}));
  // Further steps after the shutdown still return false and run nothing.
  EXPECT_FALSE(runtime().Step(0.1));
  EXPECT_EQ(runtime().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ScenesKeepSurvivorsAcrossSwitches) {
  Object* keep = runtime().CreateObject("keep");
  Object* child = runtime().CreateObject("child", keep);
  Object* drop = runtime().CreateObject("drop");
  Make(drop, "d");
  runtime().KeepAcrossScenes(child);  // only roots
  // The request for a child is refused with a warning and changes nothing.
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
  runtime().KeepAcrossScenes(keep);
  Ref<Object> dropRef(drop);
  runtime().SwitchActiveScene("Lobby");
  EXPECT_EQ(runtime().ActiveScene().Name(), "Lobby");
  EXPECT_FALSE(dropRef);
  // The switch destroys the old scene at once. No frame has run, so there is no Start in the list.
  EXPECT_EQ(rec.calls, (Calls{"d.Awake", "d.OnEnable", "d.OnDisable", "d.OnDestroy"}));
  EXPECT_EQ(runtime().FindObject("keep/child"), child);
  // The root now belongs to the survivors' scene, and its child came along and is still found by
  // path.
  EXPECT_EQ(keep->GetScene(), &runtime().Survivors());
}

TEST_F(LifecycleTest, ObjectBasics) {
  Object* a = runtime().CreateObject("a");
  Object* b = runtime().CreateObject("b");
  EXPECT_LT(a->InstanceId(), b->InstanceId());
  EXPECT_EQ(a->Tag(), "Untagged");
  EXPECT_EQ(a->Layer(), 0);
  EXPECT_EQ(runtime().LayerName(0), "Default");
  EXPECT_EQ(runtime().NameToLayer("UI"), 5);
  a->SetLayer(32);
  // 32 is refused, and the earlier layer stays.
  EXPECT_EQ(a->Layer(), 0);
  a->SetLayer(5);
  EXPECT_EQ(a->Layer(), 5);
}

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};

TEST_F(LifecycleTest, ComponentQueries) {
  Object* root = runtime().CreateObject("root");
  Object* mid = runtime().CreateObject("mid", root);
  Object* hidden = runtime().CreateObject("hidden", root);
  Object* leaf = runtime().CreateObject("leaf", mid);
  hidden->SetActive(false);
  // The Derived component goes on first, so a query for Base that returns d shows both that
  // subclasses match and that the order of adding decides.
  auto* d = mid->AddComponent<Derived>();
  auto* b = mid->AddComponent<Base>();
  auto* h = hidden->AddComponent<Base>();
  auto* l = leaf->AddComponent<Other>();

  EXPECT_EQ(mid->GetComponent<Base>(), d);
  EXPECT_EQ(mid->GetComponents<Base>(), (std::vector<Base*>{d, b}));
  EXPECT_EQ(root->FindComponentBelow<Base>(), d);
  // h is left out because its object is inactive; the next line asks for it explicitly.
  EXPECT_EQ(root->FindComponentsBelow<Base>(), (std::vector<Base*>{d, b}));
  EXPECT_EQ(root->FindComponentsBelow<Base>(Inactive::Include), (std::vector<Base*>{d, b, h}));
  EXPECT_EQ(leaf->FindComponentAbove<Base>(), d);
  // The upward search starts at the object itself, so leaf finds its own component.
  EXPECT_EQ(leaf->FindComponentAbove<Other>(), l);
  EXPECT_EQ(root->FindComponentAbove<Other>(), nullptr);
}

TEST_F(LifecycleTest, RuntimeSettings) {
  runtime().SetTimeScale(-1);
  // A negative scale is refused with a warning, and the scale stays at 1.
  EXPECT_EQ(runtime().TimeScale(), 1.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
  runtime().SetTimeScale(0.5f);
  Frames(2, 0.1);
  EXPECT_EQ(runtime().FrameCount(), 2);
  // Scaled time is 0.1 * 0.5 = 0.05 per frame, so 0.1 after two frames, while the unscaled time
  // and the monotonic clock both reach 0.2.
  EXPECT_FLOAT_EQ(runtime().DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(runtime().UnscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(runtime().Time(), 0.1, 1e-6);
  EXPECT_NEAR(runtime().UnscaledTime(), 0.2, 1e-6);
  EXPECT_NEAR(runtime().GetClocks().monotonic->Seconds(), 0.2, 1e-9);
  EXPECT_FALSE(runtime().IsEditor());
  runtime().SetPlatform(PlatformKind::WindowsEditor);
  EXPECT_TRUE(runtime().IsEditor());

  int lowMemory = 0;
  const ListenerId id = runtime().AddLowMemoryListener([&] { ++lowMemory; });
  runtime().NotifyLowMemory();
  EXPECT_TRUE(runtime().RemoveLowMemoryListener(id));
  runtime().NotifyLowMemory();
  // The second notification comes after the removal and must not be counted.
  EXPECT_EQ(lowMemory, 1);
}

TEST_F(LifecycleTest, PhaseHandlersRunInFrameOrder) {
  Object* o = runtime().CreateObject("o");
  Make(o, "a");
  Frames(1);
  rec.Clear();
  runtime().AddPhaseHandler(Phase::Input, [this] { rec.Add("phase", "Input"); });
  runtime().AddPhaseHandler(Phase::Tweens, [this] { rec.Add("phase", "Tweens"); });
  runtime().AddPhaseHandler(Phase::Animations, [this] { rec.Add("phase", "Animations"); });
  runtime().AddPhaseHandler(Phase::Canvas, [this] { rec.Add("phase", "Canvas"); });
  Frames(1);
  // Tweens and animations run between Update and LateUpdate, so LateUpdate already sees their
  // results; the canvas phase comes after it.
  EXPECT_EQ(rec.calls, (Calls{"phase.Input", "a.Update", "phase.Tweens", "phase.Animations", "a.LateUpdate",
                              "phase.Canvas"}));
}

}  // namespace
