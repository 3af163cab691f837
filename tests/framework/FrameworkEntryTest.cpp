/*
 * Tests the registry that creates framework modules on request, updates them in priority order,
 * and removes or shuts them down. The modules here report their updates and shutdowns to a
 * file-level list, and a shared hook lets a test add modules, remove them or throw in the middle
 * of a pass. Most checks then compare that list with an expected order, usually through
 * UpdateOrder, which runs one pass and returns what it recorded. Module handles and the log
 * helper's removal at shutdown are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/TypeRegistry.h"
#include "framework/DefaultLogHelper.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/Log.h"
#include "framework/ModuleRef.h"
#include "framework/Register.h"

namespace {

using tv::FrameworkEntry;
using tv::FrameworkModule;

// File-level state, because the registry constructs modules itself and there is no place to hand
// them a log. SetUp resets it before each test.
std::vector<std::string> calls;
// Counted in the modules' base constructor, so a DerivedFoo adds one, not two.
int constructions = 0;
// Run by a module's Update when set; lets each test choose what a module does mid-pass.
std::function<void(const std::string&)> onUpdate;

// Self supplies the name that is recorded and P the priority, so a test module needs no code of
// its own. A class deriving further keeps both: a DerivedFoo records itself as "FooManager".
template <class Self, int32_t P>
class RecordingModule : public FrameworkModule {
 public:
  RecordingModule() { ++constructions; }
  int32_t Priority() const override { return P; }
  void Update(float elapse, float realElapse) override {
    lastElapse = elapse;
    lastRealElapse = realElapse;
    const std::string name(Self::kClassName.name);
    // Recorded before the hook runs, so a module that removes itself appears first by name and
    // then with ".Shutdown".
    calls.push_back(name);
    if (onUpdate) onUpdate(name);
  }
  void Shutdown() override { calls.push_back(std::string(Self::kClassName.name) + ".Shutdown"); }
  float lastElapse = 0;
  float lastRealElapse = 0;
};

// clang-format off
struct ZeroA : RecordingModule<ZeroA, 0> { TV_CLASS(ZeroA, FrameworkModule); };
// Shares priority 0 with ZeroA, so that the order between equals can be tested.
struct ZeroB : RecordingModule<ZeroB, 0> { TV_CLASS(ZeroB, FrameworkModule); };
struct Seven : RecordingModule<Seven, 7> { TV_CLASS(Seven, FrameworkModule); };
struct MinusTwo : RecordingModule<MinusTwo, -2> { TV_CLASS(MinusTwo, FrameworkModule); };
struct One : RecordingModule<One, 1> { TV_CLASS(One, FrameworkModule); };
struct Nine : RecordingModule<Nine, 9> { TV_CLASS(Nine, FrameworkModule); };
struct Three : RecordingModule<Three, 3> { TV_CLASS(Three, FrameworkModule); };
// clang-format on

class IFooManager {
 public:
  // Not a FrameworkModule itself; a request for it has to lead to the class that implements it.
  TV_INTERFACE(IFooManager);
  virtual ~IFooManager() = default;
  virtual int Answer() const = 0;
};
class FooManager : public RecordingModule<FooManager, 0>, public IFooManager {
 public:
  TV_CLASS(FooManager, IFooManager, FrameworkModule);
  int Answer() const override { return 42; }
};
class DerivedFoo : public FooManager {
 public:
  TV_CLASS(DerivedFoo, FooManager);
};

// Deliberately not registered in SetUp, so looking it up fails.
struct NoSuchManager : FrameworkModule {
  TV_CLASS(NoSuchManager, FrameworkModule);
};
// Registered, but abstract because of its pure virtual member: the type is found and creating it
// fails.
struct NoInstanceManager : FrameworkModule {
  TV_CLASS(NoInstanceManager, FrameworkModule);
  virtual void CannotBeMade() = 0;
};
// Registered and findable, but not a FrameworkModule, which makes a request for it a type error.
struct NotAManager : engine::Reflected {
  TV_CLASS(NotAManager);
};

// Gives the runtime type that RemoveModule and the untyped GetModule take.
const engine::TypeInfo* TypeOf(std::string_view name) {
  return engine::TypeRegistry::Global().Find(name);
}

class FrameworkEntryTest : public testing_support::WorldTest {
 protected:
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);

  // Registers the test types except NoSuchManager, then clears the shared state so that nothing
  // recorded by an earlier test counts.
  void SetUp() override {
    tv::Register<ZeroA>();
    tv::Register<ZeroB>();
    tv::Register<Seven>();
    tv::Register<MinusTwo>();
    tv::Register<One>();
    tv::Register<Nine>();
    tv::Register<Three>();
    tv::Register<FooManager>();
    tv::Register<DerivedFoo>();
    tv::Register<NoInstanceManager>();
    tv::Register<NotAManager>();
    calls.clear();
    constructions = 0;
    onUpdate = nullptr;
  }
  // Hooks capture the test's local variables by reference, so none may remain once the test body
  // has ended.
  void TearDown() override { onUpdate = nullptr; }

  // The update order, read by running one pass.
  static std::vector<std::string> UpdateOrder() {
    // Clears before and after the pass: the result holds this pass only, and a following check on
    // calls starts from an empty list. The pass is a real one, so a hook that is set runs too.
    calls.clear();
    FrameworkEntry::Update(0, 0);
    std::vector<std::string> order = calls;
    calls.clear();
    return order;
  }
};

using Names = std::vector<std::string>;

// Requested as 0, 0, 7, -2, 1 and updated as 7, 1, 0, 0, -2, with ZeroA ahead of ZeroB because it
// was created first. Shutdown runs that order backwards.
TEST_F(FrameworkEntryTest, UpdatesByDescendingPriorityThenCreationAndShutsDownInReverse) {
  auto first = FrameworkEntry::GetModule<ZeroA>();
  FrameworkEntry::GetModule<ZeroB>();
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::GetModule<MinusTwo>();
  FrameworkEntry::GetModule<One>();

  FrameworkEntry::Update(0.25f, 0.5f);
  EXPECT_EQ(calls, (Names{"Seven", "One", "ZeroA", "ZeroB", "MinusTwo"}));
  // 0.25 and 0.5 are exact in binary, so comparing the floats for equality is sound.
  EXPECT_EQ(first->lastElapse, 0.25f);
  EXPECT_EQ(first->lastRealElapse, 0.5f);

  calls.clear();
  FrameworkEntry::Shutdown();
  EXPECT_EQ(calls, (Names{"MinusTwo.Shutdown", "ZeroB.Shutdown", "ZeroA.Shutdown", "One.Shutdown",
                          "Seven.Shutdown"}));
  EXPECT_TRUE(UpdateOrder().empty());

  // The shut-down module stays usable by its holder; a new request makes a fresh one.
  first->Update(1, 1);
  // The old module is still held by first, so a new one cannot land at its address and the
  // comparison means what it says.
  EXPECT_NE(FrameworkEntry::GetModule<ZeroA>(), first);
}

TEST_F(FrameworkEntryTest, InterfaceAndClassNameOneInstanceAndDerivedClassesNeverAnswer) {
  std::shared_ptr<IFooManager> byInterface = FrameworkEntry::GetModule<IFooManager>();
  ASSERT_NE(byInterface, nullptr);
  EXPECT_EQ(byInterface->Answer(), 42);
  std::shared_ptr<FooManager> byClass = FrameworkEntry::GetModule<FooManager>();
  // The interface is a second base at its own place inside the object, so both sides are brought
  // to IFooManager before the addresses are compared.
  EXPECT_EQ(dynamic_cast<IFooManager*>(byClass.get()), byInterface.get());
  EXPECT_EQ(FrameworkEntry::GetModule(TypeOf("FooManager")), byClass);
  // Three requests, by interface, by class and by type, made a single object.
  EXPECT_EQ(constructions, 1);

  auto derived = FrameworkEntry::GetModule<DerivedFoo>();
  EXPECT_NE(derived, byClass);
  EXPECT_EQ(constructions, 2);
  EXPECT_EQ(FrameworkEntry::GetModule<FooManager>(), byClass);

  // With only the derived module registered, a request for the base makes a base.
  FrameworkEntry::Shutdown();
  // After the shutdown the registry holds only the derived module, which would do for a FooManager
  // by inheritance but must not be handed out as one.
  auto onlyDerived = FrameworkEntry::GetModule<DerivedFoo>();
  auto base = FrameworkEntry::GetModule<FooManager>();
  EXPECT_NE(std::static_pointer_cast<FooManager>(onlyDerived), base);
  // Compares the exact dynamic type; a dynamic_cast would also accept a DerivedFoo.
  EXPECT_EQ(typeid(*base), typeid(FooManager));
}

TEST_F(FrameworkEntryTest, NameOfAModuleTypeIsTheEmptyNamespaceJoinedWithTheName) {
  EXPECT_EQ(FrameworkEntry::ModuleTypeName(FooManager::kClassName), ".FooManager");
  // The interface loses its leading I, which gives it the same module name as its class.
  EXPECT_EQ(FrameworkEntry::ModuleTypeName(IFooManager::kClassName), ".FooManager");
}

TEST_F(FrameworkEntryTest, FailuresRaiseLogNothingAndLeaveTheRegistryUnchanged) {
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::GetModule<ZeroA>();
  const int madeBefore = constructions;

  struct Failure {
    std::function<void()> action;
    std::string message;  // empty: a type error
  };
  // RemoveModule on an absent module has to create it first, so it fails with the same message as
  // GetModule.
  const Failure failures[] = {
      {[] { FrameworkEntry::GetModule<NoSuchManager>(); },
       "Can not find framework module type '.NoSuchManager'."},
      {[] { FrameworkEntry::GetModule<NoInstanceManager>(); }, "Can not create module 'NoInstanceManager'."},
      {[] { FrameworkEntry::RemoveModule(TypeOf("NoInstanceManager")); },
       "Can not create module 'NoInstanceManager'."},
      {[] { FrameworkEntry::GetModule(nullptr); }, "Type is invalid."},
      {[] { FrameworkEntry::GetModule(TypeOf("NotAManager")); }, ""},
  };
  for (const Failure& failure : failures) {
    if (failure.message.empty()) {
      EXPECT_THROW(failure.action(), engine::TypeError);
      continue;
    }
    try {
      failure.action();
      // Reached only when the action did not throw; without it, a missing exception would go
      // unnoticed.
      ADD_FAILURE() << "no exception for " << failure.message;
    } catch (const tv::FrameworkException& e) {
      EXPECT_EQ(e.what(), failure.message);
    }
  }
  EXPECT_TRUE(log().Entries().empty());
  // The hook-free modules Seven and ZeroA remain the only two made, and the pass below finds just
  // them.
  EXPECT_EQ(constructions, madeBefore);
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "ZeroA"}));
}

TEST_F(FrameworkEntryTest, ModuleRequestedDuringAPassIsMadeAtOnceAndVisitedOnlyAfterTheCurrentOne) {
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::GetModule<One>();
  FrameworkEntry::GetModule<MinusTwo>();
  std::shared_ptr<ZeroA> lateComer;
  std::shared_ptr<Nine> earlyComer;
  onUpdate = [&](const std::string& who) {
    // The second condition makes the hook act only once, so the later pass creates nothing more.
    if (who != "One" || lateComer) return;
    lateComer = FrameworkEntry::GetModule<ZeroA>();  // lands after One: updated in this pass
    earlyComer = FrameworkEntry::GetModule<Nine>();  // lands before One: not in this pass
  };
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "One", "ZeroA", "MinusTwo"}));
  ASSERT_NE(lateComer, nullptr);
  EXPECT_EQ(FrameworkEntry::GetModule<ZeroA>(), lateComer);
  EXPECT_EQ(FrameworkEntry::GetModule<Nine>(), earlyComer);
  // Nine has the highest priority and was placed ahead of the running One, so it waits until this
  // pass to be updated, and then comes first.
  EXPECT_EQ(UpdateOrder(), (Names{"Nine", "Seven", "One", "ZeroA", "MinusTwo"}));
}

TEST_F(FrameworkEntryTest, ExceptionEndsThePassAndTheNextStartsAfresh) {
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::GetModule<Three>();
  FrameworkEntry::GetModule<ZeroA>();
  // Lets the same hook throw in the first pass and stay quiet in the second.
  bool armed = true;
  onUpdate = [&](const std::string& who) {
    if (who == "Three" && armed) throw std::runtime_error("boom");
  };
  calls.clear();
  EXPECT_THROW(FrameworkEntry::Update(0, 0), std::runtime_error);
  EXPECT_EQ(calls, (Names{"Seven", "Three"}));
  armed = false;
  // Starts again from Seven rather than going on after Three, and ZeroA, which the failed pass did
  // not reach, is updated.
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "Three", "ZeroA"}));
}

TEST_F(FrameworkEntryTest, RemovalDuringAPassNeverWalksARecycledNode) {
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::GetModule<Three>();
  FrameworkEntry::GetModule<ZeroA>();
  onUpdate = [&](const std::string& who) {
    if (who != "Three") return;
    // Three's node goes back to the cache, from which MinusTwo's node may come at once.
    FrameworkEntry::RemoveModule(TypeOf("Three"));
    FrameworkEntry::GetModule<MinusTwo>();
  };
  // Three is shut down at once, inside its own update. The pass then goes on with ZeroA and still
  // meets MinusTwo, which was created behind it; following Three's recycled node would have
  // skipped ZeroA.
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "Three", "Three.Shutdown", "ZeroA", "MinusTwo"}));
  onUpdate = nullptr;
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "ZeroA", "MinusTwo"}));

  // The module being updated and the one after it both go: the pass ends there.
  onUpdate = [&](const std::string& who) {
    if (who != "Seven") return;
    FrameworkEntry::RemoveModule(TypeOf("Seven"));
    FrameworkEntry::RemoveModule(TypeOf("ZeroA"));
  };
  // MinusTwo is still registered but is not updated here, because the node remembered as next was
  // ZeroA's and went away with it. It takes part again in the following pass.
  EXPECT_EQ(UpdateOrder(), (Names{"Seven", "Seven.Shutdown", "ZeroA.Shutdown"}));
  onUpdate = nullptr;
  EXPECT_EQ(UpdateOrder(), (Names{"MinusTwo"}));
}

TEST_F(FrameworkEntryTest, RemoveModuleShutsDownAndKeepsTheHoldersInstanceValid) {
  // The caller shares ownership, so removal from the registry does not destroy the object and
  // Answer still works afterwards.
  auto held = FrameworkEntry::GetModule<IFooManager>();
  FrameworkEntry::GetModule<Seven>();
  FrameworkEntry::RemoveModule(TypeOf("FooManager"));
  EXPECT_EQ(calls, (Names{"FooManager.Shutdown"}));
  EXPECT_EQ(held->Answer(), 42);
  EXPECT_EQ(UpdateOrder(), (Names{"Seven"}));

  // An absent module is created only to be shut down and removed.
  FrameworkEntry::RemoveModule(TypeOf("ZeroA"));
  // UpdateOrder left the list empty, so the shutdown is the only trace of a module that was made
  // and removed without an update.
  EXPECT_EQ(calls, (Names{"ZeroA.Shutdown"}));
  EXPECT_EQ(UpdateOrder(), (Names{"Seven"}));
}

TEST_F(FrameworkEntryTest, ModuleHandleReadsEmptyOnceItsModuleLeavesAndFindsTheNewOneWhenAskedAgain) {
  tv::ModuleRef<IFooManager> byInterface = tv::ModuleRef<IFooManager>::Fetch();
  tv::ModuleRef<FooManager> byClass = tv::ModuleRef<FooManager>::Fetch();
  tv::ModuleRef<Seven> seven = tv::ModuleRef<Seven>::Fetch();
  ASSERT_TRUE(byInterface);
  EXPECT_EQ(byInterface->Answer(), 42);
  EXPECT_EQ(dynamic_cast<IFooManager*>(byClass.Get()), byInterface.Get());
  // Three handles, but two modules: the interface and the class lead to the same one.
  EXPECT_EQ(constructions, 2);

  // Empty once it is out, with no other module's handle touched.
  const std::shared_ptr<FooManager> held = FrameworkEntry::GetModule<FooManager>();
  FrameworkEntry::RemoveModule(TypeOf("FooManager"));
  EXPECT_FALSE(byInterface);
  EXPECT_EQ(byClass.Get(), nullptr) << "a holder keeping the module alive does not keep it registered";
  EXPECT_EQ(seven.Get(), FrameworkEntry::GetModule<Seven>().get());

  // Asked again: the module made anew, never the old one.
  tv::ModuleRef<IFooManager> stale = byInterface;
  // Asks the registry again, which creates a new module and points this handle at it.
  IFooManager* remade = byInterface.Resolve();
  ASSERT_NE(remade, nullptr);
  // held keeps the old object alive, so the new one cannot reuse its address and look the same.
  EXPECT_NE(remade, static_cast<IFooManager*>(held.get()));
  EXPECT_EQ(remade, FrameworkEntry::GetModule<IFooManager>().get());
  // Copied while empty, and resolving the original does not fill the copy: each handle finds the
  // new module only for itself.
  EXPECT_EQ(stale, nullptr);
  EXPECT_EQ(constructions, 3);

  FrameworkEntry::Shutdown();
  EXPECT_FALSE(byInterface);
  EXPECT_FALSE(seven);
  // Built directly instead of being requested, so it is a module of the right class that a handle
  // must still refuse.
  FooManager outside;
  EXPECT_FALSE(tv::ModuleRef<FooManager>(&outside)) << "a module the registry never held";
}

TEST_F(FrameworkEntryTest, ShutdownUninstallsTheLogHelperEvenWhenEmpty) {
  auto recorder = std::make_shared<framework_test::RecordingLogHelper>();
  tv::FrameworkLog::SetLogHelper(recorder);
  FrameworkEntry::Shutdown();
  // No module was requested, so none is shut down, yet the helper is removed all the same.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);

  tv::Log::Info("after");
  EXPECT_TRUE(recorder->lines.empty());
  // Logging with no helper in place installs the default one, which writes to the engine's log;
  // the removed recorder hears nothing.
  EXPECT_NE(std::dynamic_pointer_cast<tv::DefaultLogHelper>(tv::FrameworkLog::GetLogHelper()), nullptr);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "after"));
}

}  // namespace
