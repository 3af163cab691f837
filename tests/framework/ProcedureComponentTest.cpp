/*
 * Drives the procedure component inside a running world, from scene fields holding class names to
 * the entered procedure. A probe object updates the framework modules each frame and logs the
 * current procedure into the same call list that the test procedures write to, so one sequence
 * shows the order of both. Other cases give the component bad names, a class that is no procedure,
 * or a registry without a real procedure module, and expect logged errors and an uninitialised
 * module.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/DefaultLogHelper.h"
#include "framework/EventManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLog.h"
#include "framework/FsmManager.h"
#include "framework/ProcedureComponent.h"
#include "framework/ProcedureManager.h"
#include "framework/ProcedureTestFixture.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "net/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "support/TestWorld.h"

namespace fake {
// Answers to the procedure module's name without being one.
struct ProcedureManager : tv::FrameworkModule {
  TV_CLASS(ProcedureManager, tv::FrameworkModule);
  void Update(float, float) override {}
  void Shutdown() override {}
};

}  // namespace fake

namespace {

using namespace procedure_test;
using Texts = std::vector<std::string>;

// Runs the module update as the boot object does, and records what the procedure module shows in each
// phase of a frame.
class FrameProbe : public engine::Behaviour {
 protected:
  void Update() override {
    // The modules are updated before recording, so a change of procedure made in this frame
    // already shows in its "Update" entry.
    tv::FrameworkEntry::Update(GetRuntime().DeltaTime(), GetRuntime().UnscaledDeltaTime());
    Record("Update");
  }
  void LateUpdate() override { Record("LateUpdate"); }

 private:
  // Tells three states apart: CurrentProcedure raising leaves "uninitialised", a null result gives
  // "none" for a module that is initialised but not started, and otherwise the class name is
  // recorded. Without a component instance nothing is recorded.
  void Record(const std::string& phase) {
    std::string current = "uninitialised";
    if (!tv::ProcedureComponent::instance) return;
    try {
      const auto procedure = tv::ProcedureComponent::instance->CurrentProcedure();
      current = procedure ? engine::ClassNameOf(typeid(*procedure)) : "none";
    } catch (const tv::FrameworkException&) {
    }
    Calls().push_back("frame " + std::to_string(GetRuntime().FrameCount()) + " " + phase + ": " + current);
  }
};

class ProcedureComponentTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    RegisterClasses();
    RegisterProcedureTestTypes();
    // The call list and the construction counter outlive a single test, so both are reset before
    // each one.
    Calls().clear();
    Constructions() = 0;
  }
  static void RegisterClasses() {
    tv::framework::RegisterTypes();
    tv::net::RegisterTypes();
    tv::platform::RegisterTypes();
  }

  // The component as a scene would make it: fields set before its creation hook runs.
  tv::ProcedureComponent* Make(Texts names, std::string entrance) {
    engine::Object* object = runtime().CreateObject("Procedure");
    // An inactive object holds back the component's creation hook. The fields are filled in first,
    // and SetActive(true) then runs the hook with the names in place.
    object->SetActive(false);
    auto* component = object->AddComponent<tv::ProcedureComponent>();
    component->m_AvailableProcedureTypeNames = std::move(names);
    component->m_EntranceProcedureTypeName = std::move(entrance);
    object->SetActive(true);
    // Without the probe nothing in this fixture would call FrameworkEntry::Update, and an entered
    // procedure would never get its OnUpdate.
    runtime().CreateObject("Probe")->AddComponent<FrameProbe>();
    return component;
  }
};

TEST_F(ProcedureComponentTest, TheEntranceStartsAtTheEndOfTheFirstFrame) {
  tv::FrameworkEntry::GetModule<tv::FsmManager>();
  tv::ProcedureComponent* component = Make({"TestLaunch", "TestNext"}, "TestLaunch");
  EXPECT_EQ(component->GetObject().GetScene(), &runtime().Survivors());
  EXPECT_EQ(tv::ProcedureComponent::instance, component);

  // TestLaunch is entered after the LateUpdate of frame 1. In frame 2 the module update runs its
  // OnUpdate, which moves on to TestNext before the probe records.
  ASSERT_TRUE(Frames(2, 0.1));
  EXPECT_EQ(Calls(), (Texts{"frame 1 Update: none", "frame 1 LateUpdate: none", "TestLaunch.OnEnter",
                            "TestLaunch.OnUpdate", "TestLaunch.OnLeave", "TestNext.OnEnter",
                            "frame 2 Update: TestNext", "frame 2 LateUpdate: TestNext"}))
      << "initialised but not started during the first frame; moved on within the second";
  EXPECT_TRUE(component->HasProcedure<TestLaunch>());
  EXPECT_EQ(component->GetProcedure(engine::TypeRegistry::Global().Find("TestNext")),
            component->CurrentProcedure());
  ASSERT_TRUE(Frames(1, 0.1));
  // TestNext was entered during frame 2 with its time at zero, so one more frame of 0.1 gives 0.1.
  EXPECT_FLOAT_EQ(component->CurrentProcedureTime(), 0.1f);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

// Each case must log exactly one error. The construction count shows how far the setup got: 1 when
// the second name fails after TestLaunch was made, and 2 when both were made and only the entrance
// is wrong.
TEST_F(ProcedureComponentTest, BadSceneDataIsLoggedAndNothingRuns) {
  struct Case {
    const char* what;
    Texts names;
    std::string entrance;
    std::string error;
    int constructions;
  };
  const Case cases[] = {
      {"unknown name",
       {"TestLaunch", "NoSuchProcedure"},
       "TestLaunch",
       "Can not find procedure type 'NoSuchProcedure'.",
       1},
      {"no instance",
       {"TestLaunch", "TestUnmade"},
       "TestLaunch",
       "Can not create procedure instance 'TestUnmade'.",
       1},
      {"entrance not listed", {"TestLaunch", "TestNext"}, "TestMissing", "Entrance procedure is invalid.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh process state, so the framework classes have to be registered
    // again before a component is made.
    testing_support::ResetProcessState();
    RegisterClasses();
    log().Clear();
    Calls().clear();
    Constructions() = 0;
    runtime().SwitchActiveScene("Test");
    tv::ProcedureComponent* component = Make(c.names, c.entrance);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), Texts{c.error});
    EXPECT_EQ(Constructions(), c.constructions);
    EXPECT_THROW(component->CurrentProcedure(), tv::FrameworkException) << "the module stays uninitialised";
    // The component lives among the surviving objects, so it is destroyed by hand before the next
    // case makes its own.
    runtime().DestroyNow(&component->GetObject());
  }
}

// The class can be found by name but is no procedure, so an exception leaves the component's
// routine. It ends up as one error in the engine log that names the class, and the module stays
// uninitialised.
TEST_F(ProcedureComponentTest, AClassThatIsNoProcedureRaisesOutOfTheRoutine) {
  tv::ProcedureComponent* component = Make({"TestLaunch", "TestNotAProcedure"}, "TestLaunch");
  ASSERT_TRUE(Frames(1));
  const Texts errors = log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("routine"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("TestNotAProcedure"), std::string::npos) << errors[0];
  EXPECT_THROW(component->CurrentProcedure(), tv::FrameworkException);
}

TEST_F(ProcedureComponentTest, WithoutAProcedureModuleCreationIsFatal) {
  engine::TypeRegistry registry;
  // The log helper has to be in this registry too, since the fatal message is raised through a
  // helper found by name.
  tv::Register<tv::DefaultLogHelper>(registry);
  registry.Register<fake::ProcedureManager, tv::FrameworkModule>("ProcedureManager");
  tv::Utility::Assembly::UseRegistry(&registry);
  // Clearing the helper makes the next log call look it up in the registry just installed.
  tv::FrameworkLog::SetLogHelper(nullptr);

  tv::ProcedureComponent* component = Make({}, "");
  // No frame has run yet, so the error must come from the creation hook that Make triggers.
  const Texts errors = log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Procedure manager is invalid."), std::string::npos);
  EXPECT_THROW(component->CurrentProcedure(), tv::FrameworkException);
}

}  // namespace
