/*
 * Checks the module that registers state machines by owner class and name, updates them and lets
 * them go. The fixture registers the test classes, takes the module from FrameworkEntry and
 * creates machines whose states write each hook into one global list, which the tests compare as a
 * call trace. Machines are held by shared pointers, so a test can keep using one after the
 * registry has dropped it. The last two tests go through the component, first with the real module
 * and then with an impostor under its name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/DefaultLogHelper.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLog.h"
#include "framework/FsmComponent.h"
#include "framework/FsmManager.h"
#include "framework/FsmTestFixture.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "framework/Variables.h"
#include "support/TestWorld.h"

namespace fake {
// Answers to the state-machine module's name without being one.
struct FsmManager : tv::FrameworkModule {
  // Carries the class name of the real module but does not derive from it, so a lookup by name can
  // find this class and still not deliver a tv::FsmManager.
  TV_CLASS(FsmManager, tv::FrameworkModule);
  void Update(float, float) override {}
  void Shutdown() override {}
};

}  // namespace fake

namespace {

using namespace fsm_test;
using Calls = std::vector<std::string>;

// Is never passed to Register, so there is no descriptor for it and the manager answers as it does
// for a null owner type.
class UnregisteredOwner {};

// Turns the expected exception into its text so that tables of calls can be compared by message. A
// call that does not throw yields a text no case expects, and exceptions of other types pass
// through and fail the test.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

// Public: the case tables' actions reach into the fixture.
class FsmManagerTest : public testing_support::WorldTest {
 public:
  void SetUp() override {
    tv::framework::RegisterTypes();
    RegisterFsmTestTypes();
    // The hook list is a static shared by every test in the program, so records from an earlier
    // test must go first.
    Hooks().clear();
    manager = tv::FrameworkEntry::GetModule<tv::FsmManager>();
  }

  // A machine of one fresh state of class S under the name, started in it.
  template <class S>
  std::shared_ptr<Fsm> Started(std::string_view name, std::shared_ptr<S>* state = nullptr) {
    auto made = std::make_shared<S>();
    // Hands the state out so that the caller can give it an action later, once it is already
    // inside a machine.
    if (state) *state = made;
    auto fsm = manager->CreateFsm<FsmOwner>(name, &owner, States{made});
    fsm->template Start<S>();
    return fsm;
  }

  FsmOwner owner;
  std::shared_ptr<tv::FsmManager> manager;
};

TEST_F(FsmManagerTest, MachinesAreKeyedByOwnerClassAndName) {
  const auto plain = manager->CreateFsm<FsmOwner>(&owner, States{std::make_shared<StateA>()});
  // A different state makes no difference: only the owner class and the name form the key.
  EXPECT_EQ(MessageOf([&] { manager->CreateFsm<FsmOwner>(&owner, States{std::make_shared<StateB>()}); }),
            "Already exist FSM 'FsmOwner'.");
  const auto main = manager->CreateFsm<FsmOwner>("Main", &owner, States{std::make_shared<StateB>()});
  EXPECT_EQ(
      MessageOf([&] { manager->CreateFsm<FsmOwner>("Main", &owner, States{std::make_shared<StateB>()}); }),
      "Already exist FSM 'FsmOwner.Main'.");
  // Two objects of one class clash, because a machine holds its states by class. The failure comes
  // from building the machine, and the check below shows that the registry was not touched before
  // that succeeded.
  EXPECT_EQ(MessageOf([&] {
              manager->CreateFsm<FsmOwner>("Bad", &owner,
                                           States{std::make_shared<StateA>(), std::make_shared<StateA>()});
            }),
            "FSM 'FsmOwner.Bad' state 'StateA' is already exist.");
  EXPECT_FALSE(manager->HasFsm<FsmOwner>("Bad")) << "a failing creation registers nothing";
  EXPECT_EQ(manager->Count(), 2);

  EXPECT_TRUE(manager->HasFsm<FsmOwner>());
  EXPECT_TRUE(manager->HasFsm(TypeOf("FsmOwner"), "Main"));
  EXPECT_FALSE(manager->HasFsm(TypeOf("FsmOwner"), "main"));
  EXPECT_EQ(manager->GetFsm<FsmOwner>(), plain);
  // The typed interface and the base are separate views of one machine, so the pointer is cast
  // before the comparison.
  EXPECT_EQ(manager->GetFsm(TypeOf("FsmOwner"), "Main"), std::dynamic_pointer_cast<tv::FsmBase>(main));
  EXPECT_EQ(manager->GetFsm<FsmOwner>("Other"), nullptr);
  const std::vector<std::shared_ptr<tv::FsmBase>> all = manager->GetAllFsms();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->FullName(), "FsmOwner");
  EXPECT_EQ(all[1]->FullName(), "FsmOwner.Main");
  // Starts with a null entry to show that the call replaces the contents and does not append to
  // them.
  std::vector<std::shared_ptr<tv::FsmBase>> results{nullptr};
  manager->GetAllFsms(&results);
  EXPECT_EQ(results, all);

  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // Null and unregistered owner classes end in the same message. The two empty machine pointers
  // differ in static type, so both kinds of argument DestroyFsm takes are covered.
  const std::vector<Case> cases = {
      {"results", [&] { manager->GetAllFsms(nullptr); }, "Results is invalid."},
      {"has no owner class", [&] { manager->HasFsm(nullptr); }, "Owner type is invalid."},
      {"get no owner class", [&] { manager->GetFsm(nullptr, "Main"); }, "Owner type is invalid."},
      {"destroy no owner class", [&] { manager->DestroyFsm(nullptr); }, "Owner type is invalid."},
      {"destroy no machine", [&] { manager->DestroyFsm(std::shared_ptr<tv::FsmBase>()); }, "FSM is invalid."},
      {"destroy no typed machine", [&] { manager->DestroyFsm(std::shared_ptr<Fsm>()); }, "FSM is invalid."},
      {"unregistered owner class", [&] { manager->HasFsm<UnregisteredOwner>(); }, "Owner type is invalid."},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
}

TEST_F(FsmManagerTest, ThePassWalksASnapshotOfTheRegistry) {
  EXPECT_EQ(manager->Priority(), 1);
  std::shared_ptr<StateA> first;
  Started<StateA>("first", &first);
  Started<StateB>("second");
  // Set only after the machine was started: an action runs once, and one set earlier would have
  // been used up by OnEnter.
  first->action = [this](RecordingState<StateA>&, Fsm*) {
    Started<StateC>("third");
    EXPECT_TRUE(manager->DestroyFsm<FsmOwner>("second"));
  };
  // Drops the OnInit and OnEnter records that starting the two machines left behind.
  Hooks().clear();
  // The pass covers "first" and "second" as they stood at its start. While "first" is updating,
  // "third" is created and entered and "second" is removed, yet StateB is still called and StateC
  // gets no update.
  tv::FrameworkEntry::Update(0.5f, 1);
  EXPECT_EQ(Hooks(), (Calls{"StateA.OnUpdate t=0.5 (0.5, 1)", "StateC.OnInit", "StateC.OnEnter t=0",
                            "StateA.OnUpdate returns", "StateB.OnUpdate t=0.5 (0.5, 1)"}))
      << "the removed machine is still updated in this pass, the new one is not";

  Hooks().clear();
  // The next pass sees the changed registry. StateA's time goes from 0.5 to 0.75, StateC gets its
  // first 0.25, and StateB is gone.
  manager->Update(0.25f, 0.25f);
  EXPECT_EQ(Hooks(), (Calls{"StateA.OnUpdate t=0.75 (0.25, 0.25)", "StateC.OnUpdate t=0.25 (0.25, 0.25)"}));
}

// Destroying through the manager only takes the machine out of the registry. It does not shut the
// machine down, so whoever holds the pointer still finds it running with its state and data.
TEST_F(FsmManagerTest, ARemovedMachineKeepsItsStateAndIsNoLongerUpdated) {
  struct Case {
    const char* what;
    std::function<bool(FsmManagerTest&, const std::shared_ptr<Fsm>&)> destroy;
  };
  const Case cases[] = {
      {"by type argument and name",
       [](FsmManagerTest& t, const auto&) { return t.manager->DestroyFsm<FsmOwner>("x"); }},
      {"by descriptor",
       [](FsmManagerTest& t, const auto&) { return t.manager->DestroyFsm(TypeOf("FsmOwner"), "x"); }},
      {"by machine", [](FsmManagerTest& t, const auto& fsm) { return t.manager->DestroyFsm(fsm); }},
      {"by base",
       [](FsmManagerTest& t, const auto& fsm) {
         return t.manager->DestroyFsm(std::dynamic_pointer_cast<tv::FsmBase>(fsm));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The name is reused in each round, which works only because the round before removed its
    // machine; a duplicate would throw here.
    const auto fsm = Started<StateA>("x");
    fsm->SetData<tv::VarInt32>("CurrentCaseId", 3);
    EXPECT_TRUE(c.destroy(*this, fsm));
    // A second removal reports false and does not throw, in all four forms.
    EXPECT_FALSE(c.destroy(*this, fsm)) << "nothing left to remove";
    EXPECT_EQ(manager->Count(), 0);

    Hooks().clear();
    manager->Update(0.5f, 0.5f);
    EXPECT_TRUE(Hooks().empty());
    EXPECT_TRUE(fsm->IsRunning());
    EXPECT_FALSE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->FsmStateCount(), 1);
    EXPECT_EQ(tv::ValueOf(fsm->GetData<tv::VarInt32>("CurrentCaseId")), 3);
  }
}

TEST_F(FsmManagerTest, RoleMachinesGoOnAnAccountChangeAndShutdownEmptiesTheRegistry) {
  // Its pointer is kept for the check after Shutdown; HasFsm without a name finds this machine
  // below.
  const auto gameCase = Started<StateA>("");
  Started<StateB>("RoleAI3");
  Started<StateB>("RoleAI12");
  Started<StateC>("Other");
  // Takes out the two machines named RoleAI3 and RoleAI12 and leaves the others, so four become
  // two.
  manager->RoleFSMShutDown();
  EXPECT_EQ(manager->Count(), 2);
  EXPECT_TRUE(manager->HasFsm<FsmOwner>());
  EXPECT_TRUE(manager->HasFsm<FsmOwner>("Other"));
  EXPECT_FALSE(manager->HasFsm<FsmOwner>("RoleAI3"));

  // Empties the registry without stopping the machines, so the update after it reaches no state
  // while gameCase still reports that it is running.
  manager->Shutdown();
  EXPECT_EQ(manager->Count(), 0);
  Hooks().clear();
  manager->Update(1, 1);
  EXPECT_TRUE(Hooks().empty());
  EXPECT_TRUE(gameCase->IsRunning()) << "its holder can still use it";
}

TEST_F(FsmManagerTest, TheComponentOffersTheModule) {
  auto* component = runtime().CreateObject("Fsm")->AddComponent<tv::FsmComponent>();
  EXPECT_EQ(tv::FsmComponent::instance, component);
  const auto fsm = component->CreateFsm<FsmOwner>("RoleAI1", &owner, States{std::make_shared<StateA>()});
  // Finding the machine through the manager proves that the component keeps no registry of its
  // own.
  EXPECT_EQ(manager->GetFsm<FsmOwner>("RoleAI1"), fsm);
  EXPECT_EQ(component->Count(), 1);
  EXPECT_EQ(component->GetAllFsms().size(), 1u);
  EXPECT_EQ(MessageOf([&] {
              component->CreateFsm<FsmOwner>("RoleAI1", &owner, States{std::make_shared<StateA>()});
            }),
            "Already exist FSM 'FsmOwner.RoleAI1'.");
  EXPECT_TRUE(component->DestroyFsm(fsm));
  EXPECT_EQ(manager->Count(), 0);
}

// Adding the component logs the error and does not throw; each later use of it throws the same
// message.
TEST_F(FsmManagerTest, WithoutAStateMachineModuleTheComponentIsFatal) {
  engine::TypeRegistry registry;
  tv::Register<tv::DefaultLogHelper>(registry);
  registry.Register<fake::FsmManager, tv::FrameworkModule>("FsmManager");
  // From here on names are resolved in the local registry, where "FsmManager" leads to the fake.
  tv::Utility::Assembly::UseRegistry(&registry);
  tv::FrameworkLog::SetLogHelper(nullptr);
  // Lets go of the module created in SetUp before the framework shuts down, so that the component
  // has to look it up again and meets the fake.
  manager = nullptr;
  tv::FrameworkEntry::Shutdown();

  auto* component = runtime().CreateObject("Fsm")->AddComponent<tv::FsmComponent>();
  const std::vector<std::string> errors = log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Searches within the text, since a logged line may hold more than the message itself.
  EXPECT_NE(errors[0].find("FSM manager is invalid."), std::string::npos);
  EXPECT_EQ(MessageOf([&] { component->Count(); }), "FSM manager is invalid.");
}

}  // namespace
