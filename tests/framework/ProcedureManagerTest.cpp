/*
 * Tests the procedure manager directly, without a component or scene. Initialize hands the
 * procedures to the FSM manager as one state machine, StartProcedure enters the first, and
 * FrameworkEntry::Update then drives the changes until Shutdown removes the machine. Calls made
 * out of that order, and procedure lists that cannot form a machine, are checked by their exact
 * exception messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/FsmManager.h"
#include "framework/ProcedureManager.h"
#include "framework/ProcedureTestFixture.h"
#include "framework/UtilityAssembly.h"
#include "net/ProcedureLaunch.h"

namespace {

using namespace procedure_test;
using Procedures = std::vector<std::shared_ptr<tv::ProcedureBase>>;

// Catches only FrameworkException, so an exception of another kind still fails the test. The
// fallback text makes a call that wrongly succeeds show up as a plain mismatch.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

const engine::TypeInfo* TypeOf(std::string_view name) {
  return engine::TypeRegistry::Global().Find(name);
}

// Every test gets its own two procedure objects, so it can check that lookups return the very
// instances it passed in. Both modules are fetched in SetUp, but the procedure manager is left
// uninitialised for the test body to set up.
class ProcedureManagerTest : public testing_support::WorldTest {
 protected:
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);

  void SetUp() override {
    RegisterProcedureTestTypes();
    Calls().clear();
    fsmManager = tv::FrameworkEntry::GetModule<tv::FsmManager>();
    procedures = tv::FrameworkEntry::GetModule<tv::ProcedureManager>();
  }

  std::shared_ptr<tv::FsmManager> fsmManager;
  std::shared_ptr<tv::ProcedureManager> procedures;
  std::shared_ptr<TestLaunch> launch = std::make_shared<TestLaunch>();
  std::shared_ptr<TestNext> next = std::make_shared<TestNext>();
};

TEST_F(ProcedureManagerTest, EveryUseBeforeInitializeRaises) {
  EXPECT_EQ(procedures->Priority(), -2);
  // Covers the template form and the type-info form of each lookup, since both have to make the
  // same check.
  const std::vector<std::function<void()>> uses = {
      [&] { procedures->CurrentProcedure(); },
      [&] { procedures->CurrentProcedureTime(); },
      [&] { procedures->StartProcedure<TestLaunch>(); },
      [&] { procedures->StartProcedure(TypeOf("TestLaunch")); },
      [&] { procedures->HasProcedure<TestLaunch>(); },
      [&] { procedures->HasProcedure(TypeOf("TestLaunch")); },
      [&] { procedures->GetProcedure<TestLaunch>(); },
      [&] { procedures->GetProcedure(TypeOf("TestLaunch")); },
  };
  for (size_t i = 0; i < uses.size(); ++i)
    EXPECT_EQ(MessageOf(uses[i]), "You must initialize procedure first.") << "use " << i;
  // The procedure list is valid here, so only the missing FSM manager can cause the error.
  EXPECT_EQ(MessageOf([&] { procedures->Initialize(nullptr, Procedures{launch}); }),
            "FSM manager is invalid.");
}

TEST_F(ProcedureManagerTest, InitializeMakesOneUnstartedMachineThatShutdownTakesOut) {
  procedures->Initialize(fsmManager, Procedures{launch, next});
  EXPECT_TRUE(fsmManager->HasFsm<tv::IProcedureManager>());
  EXPECT_EQ(procedures->CurrentProcedure(), nullptr) << "nothing is started";
  EXPECT_TRUE(procedures->HasProcedure<TestNext>());
  EXPECT_TRUE(procedures->HasProcedure(TypeOf("TestLaunch")));
  EXPECT_EQ(procedures->GetProcedure<TestNext>(), next);
  EXPECT_EQ(procedures->GetProcedure(TypeOf("TestLaunch")), launch);
  // The machine is registered under the IProcedureManager type, so a second Initialize collides
  // with the first even though it passes a different procedure object.
  EXPECT_EQ(
      MessageOf([&] { procedures->Initialize(fsmManager, Procedures{std::make_shared<TestLaunch>()}); }),
      "Already exist FSM 'IProcedureManager'.");

  procedures->StartProcedure<TestLaunch>();
  EXPECT_EQ(procedures->CurrentProcedure(), launch);
  // The state-machine module runs the chain; a change in OnUpdate enters the next procedure at once.
  tv::FrameworkEntry::Update(0.25f, 0.25f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"TestLaunch.OnEnter", "TestLaunch.OnUpdate",
                                               "TestLaunch.OnLeave", "TestNext.OnEnter"}));
  EXPECT_EQ(procedures->CurrentProcedure(), next);
  // The first update ended by entering TestNext with its time at zero, so this one brings it to
  // exactly 0.25.
  tv::FrameworkEntry::Update(0.25f, 0.25f);
  EXPECT_EQ(procedures->CurrentProcedureTime(), 0.25f);

  procedures->Shutdown();
  // Shutdown takes the machine out of the FSM manager as well, and the procedure manager goes back
  // to refusing calls as it did before Initialize.
  EXPECT_EQ(fsmManager->Count(), 0);
  EXPECT_EQ(MessageOf([&] { procedures->CurrentProcedure(); }), "You must initialize procedure first.");
}

// States are told apart by class, so two separate TestLaunch objects still clash. The count of 0
// shows that the failed Initialize leaves no half-built machine behind.
TEST_F(ProcedureManagerTest, TwoProceduresOfOneClassAreRefused) {
  EXPECT_EQ(MessageOf([&] {
              procedures->Initialize(fsmManager, Procedures{launch, std::make_shared<TestLaunch>()});
            }),
            "FSM 'IProcedureManager' state 'TestLaunch' is already exist.");
  EXPECT_EQ(fsmManager->Count(), 0);
}

TEST_F(ProcedureManagerTest, TheStartUpProceduresAreRegisteredByName) {
  Procedures made;
  for (const char* name : {"ProcedureLaunch", "ProcedureSplash", "ProcedureInitResources", "ProcedurePreload",
                           "ProcedureLobby", "ProcedureChangeScene"}) {
    // Goes through the same kind of name lookup that scene data relies on, so a class that is
    // renamed or left unregistered fails here with its name in the message.
    const engine::TypeInfo* type = tv::Utility::Assembly::GetType(name);
    ASSERT_NE(type, nullptr) << name;
    made.push_back(tv::Utility::Assembly::CreateInstanceAs<tv::ProcedureBase>(*type));
    ASSERT_NE(made.back(), nullptr) << name;
  }
  procedures->Initialize(fsmManager, made);
  EXPECT_TRUE(procedures->HasProcedure<tv::ProcedureLaunch>());
  // ProcedureLaunch is first in the name list, so the lookup by type must return the first object
  // made.
  EXPECT_EQ(procedures->GetProcedure(TypeOf("ProcedureLaunch")), made.front());
}

}  // namespace
