/*
 * Checks a single state machine without the manager: creation, starting, changing states, lookup
 * by class and named data. The fixture keeps the two states it puts into the machine, so a test
 * can give either one an action that runs inside the next hook. Expected order is checked against
 * the global hook list, which is cleared whenever earlier records would get in the way. Refused
 * calls are gathered in tables and compared by message, followed by checks that the machine is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/Fsm.h"
#include "framework/FsmTestFixture.h"
#include "framework/Variables.h"

namespace {

using namespace fsm_test;
using Calls = std::vector<std::string>;

// Only framework exceptions become text; an engine error passes through and fails the test.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

class FsmTest : public testing_support::WorldTest {
 protected:
  // Members are initialised before SetUp runs, so the framework's classes are registered ahead of
  // the test types.
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);

  void SetUp() override {
    RegisterFsmTestTypes();
    Hooks().clear();
    // New objects for each test, because a state keeps its pending action.
    a = std::make_shared<StateA>();
    b = std::make_shared<StateB>();
  }

  std::shared_ptr<tv::Fsm<FsmOwner>> Make(std::string_view name = {}) {
    // The order given here is the order in which states are initialised and later listed.
    const States states{a, b};
    return tv::Fsm<FsmOwner>::Create(name, &owner, states);
  }

  FsmOwner owner;
  std::shared_ptr<StateA> a;
  std::shared_ptr<StateB> b;
};

TEST_F(FsmTest, CreateInitialisesTheStatesInOrderAndRefusesBadInput) {
  const auto fsm = Make("Main");
  // OnInit runs inside Create, before the machine is started, and no state is entered yet.
  EXPECT_EQ(Hooks(), (Calls{"StateA.OnInit", "StateB.OnInit"}));
  EXPECT_EQ(fsm->Name(), "Main");
  EXPECT_EQ(fsm->FullName(), "FsmOwner.Main");
  EXPECT_EQ(fsm->Owner(), &owner);
  EXPECT_EQ(fsm->OwnerType(), TypeOf("FsmOwner"));
  EXPECT_EQ(fsm->FsmStateCount(), 2);
  EXPECT_FALSE(fsm->IsRunning());
  EXPECT_FALSE(fsm->IsDestroyed());
  EXPECT_TRUE(tv::Fsm<FsmOwner>().IsDestroyed()) << "a machine Create did not set up";
  // Without a name the full name is the owner class alone, with no dot.
  EXPECT_EQ(Make()->FullName(), "FsmOwner");

  Hooks().clear();
  const auto c = std::make_shared<StateC>();
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // The first two cases fail before any state is touched, which is why the hook list below begins
  // with StateC. The last two show that the clash is by class: a new StateA and the same object
  // given twice are refused alike.
  const std::vector<Case> cases = {
      {"no owner", [&] { tv::Fsm<FsmOwner>::Create("", nullptr, States{a}); }, "FSM owner is invalid."},
      {"no states", [&] { tv::Fsm<FsmOwner>::Create("", &owner, States{}); }, "FSM states is invalid."},
      {"a missing state",
       [&] {
         tv::Fsm<FsmOwner>::Create("", &owner, States{c, nullptr});
       },
       "FSM states is invalid."},
      {"A, B, A",
       [&] {
         tv::Fsm<FsmOwner>::Create("", &owner, States{a, b, std::make_shared<StateA>()});
       },
       "FSM 'FsmOwner' state 'StateA' is already exist."},
      {"A, B, A named",
       [&] {
         tv::Fsm<FsmOwner>::Create("x", &owner, States{a, b, a});
       },
       "FSM 'FsmOwner.x' state 'StateA' is already exist."},
  };
  for (const Case& cse : cases) EXPECT_EQ(MessageOf(cse.call), cse.message) << cse.what;
  // The states before the failure were initialised, each before the next was examined.
  EXPECT_EQ(Hooks(),
            (Calls{"StateC.OnInit", "StateA.OnInit", "StateB.OnInit", "StateA.OnInit", "StateB.OnInit"}));
}

TEST_F(FsmTest, StartAndChangeTakeEffectAtOnceInsideTheCaller) {
  const auto fsm = Make();
  Hooks().clear();
  // The state belongs to the machine, but a change needs a current state, and there is none before
  // Start.
  EXPECT_EQ(MessageOf([&] { a->Change<StateB>(fsm.get()); }), "Current state is invalid.");
  fsm->Update(0.5f, 0.5f);
  EXPECT_TRUE(Hooks().empty()) << "a machine never started does nothing";

  fsm->Start<StateA>();
  EXPECT_EQ(fsm->CurrentState(), a);
  EXPECT_EQ(fsm->CurrentStateName(), "StateA");
  EXPECT_EQ(MessageOf([&] { fsm->Start<StateB>(); }), "FSM is running, can not start again.");
  EXPECT_EQ(MessageOf([&] { fsm->Start(TypeOf("StateB")); }), "FSM is running, can not start again.");

  // A change made in OnUpdate enters the next state before OnUpdate returns; its time starts at 0.
  a->action = [](RecordingState<StateA>& self, Fsm* m) { self.Change<StateB>(m); };
  // The state time grows by the first argument before OnUpdate is called, so StateA already sees
  // 0.5. The change then runs in full inside that call, and "returns" is recorded last.
  fsm->Update(0.5f, 0.25f);
  EXPECT_EQ(Hooks(), (Calls{"StateA.OnEnter t=0", "StateA.OnUpdate t=0.5 (0.5, 0.25)",
                            "StateA.OnLeave change", "StateB.OnEnter t=0", "StateA.OnUpdate returns"}));
  // The new state is not updated in the pass that entered it, so its time is still 0.
  EXPECT_EQ(fsm->CurrentStateTime(), 0.0f);
  fsm->Update(0.5f, 0.5f);
  fsm->Update(0.25f, 0.5f);
  // 0.5 and 0.25 add up to 0.75; the second argument, 0.5 both times, does not count towards the
  // state time.
  EXPECT_EQ(fsm->CurrentStateTime(), 0.75f);

  // Changing to the current class leaves and re-enters it; a change inside OnEnter chains at once.
  Hooks().clear();
  b->action = [](RecordingState<StateB>& self, Fsm* m) { self.Change(m, TypeOf("StateA")); };
  // The outer change leaves and re-enters StateB, whose OnEnter runs the action and moves on to
  // StateA before the outer call returns.
  b->Change<StateB>(fsm.get());
  EXPECT_EQ(Hooks(), (Calls{"StateB.OnLeave change", "StateB.OnEnter t=0", "StateB.OnLeave change",
                            "StateA.OnEnter t=0"}));
  // The inner change has to stand once the outer one finishes, so the machine must set its current
  // state before calling OnEnter.
  EXPECT_EQ(fsm->CurrentState(), a);
}

TEST_F(FsmTest, UnknownAndInvalidStateClassesAreRefused) {
  const auto fsm = Make();
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // Two refusals are kept apart: StateC is a proper state class that this machine lacks, while
  // NotAState does not derive from the state class at all.
  const std::vector<Case> beforeStart = {
      {"start absent", [&] { fsm->Start<StateC>(); },
       "FSM 'FsmOwner' can not start state 'StateC' which is not exist."},
      {"start by descriptor absent", [&] { fsm->Start(TypeOf("StateC")); },
       "FSM 'FsmOwner' can not start state 'StateC' which is not exist."},
      {"start no descriptor", [&] { fsm->Start(nullptr); }, "State type is invalid."},
      {"start not a state", [&] { fsm->Start(TypeOf("NotAState")); }, "State type 'NotAState' is invalid."},
      {"has no descriptor", [&] { fsm->HasState(nullptr); }, "State type is invalid."},
      {"get not a state", [&] { fsm->GetState(TypeOf("NotAState")); }, "State type 'NotAState' is invalid."},
      {"results", [&] { fsm->GetAllStates(nullptr); }, "Results is invalid."},
  };
  for (const Case& c : beforeStart) EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
  // A refused start must not leave the machine half started, or the valid start below would throw.
  EXPECT_FALSE(fsm->IsRunning());

  fsm->Start(TypeOf("StateB"));
  // Here the machine is running in b, so each call gets past the check for a current state and
  // fails on its own argument.
  const std::vector<Case> afterStart = {
      {"change absent", [&] { b->Change<StateC>(fsm.get()); },
       "FSM 'FsmOwner' can not change state to 'StateC' which is not exist."},
      {"change no machine", [&] { b->Change<StateA>(nullptr); }, "FSM is invalid."},
      {"change no descriptor", [&] { b->Change(fsm.get(), nullptr); }, "State type is invalid."},
      {"change not a state", [&] { b->Change(fsm.get(), TypeOf("NotAState")); },
       "State type 'NotAState' is invalid."},
  };
  for (const Case& c : afterStart) EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
  EXPECT_EQ(fsm->CurrentState(), b) << "refused changes change nothing";
}

TEST_F(FsmTest, StatesAnswerByClassInCreationOrder) {
  const auto fsm = Make();
  EXPECT_TRUE(fsm->HasState<StateA>());
  EXPECT_FALSE(fsm->HasState<StateC>());
  EXPECT_TRUE(fsm->HasState(TypeOf("StateB")));
  EXPECT_EQ(fsm->GetState<StateB>(), b);
  // Asking for an absent state gives null, unlike starting or changing to it, which throws.
  EXPECT_EQ(fsm->GetState<StateC>(), nullptr);
  EXPECT_EQ(fsm->GetState(TypeOf("StateA")), a);
  EXPECT_EQ(fsm->GetAllStates(), (States{a, b}));
  States results{b};
  fsm->GetAllStates(&results);
  EXPECT_EQ(results, (States{a, b})) << "the list is cleared first";
}

TEST_F(FsmTest, DataIsNamedTypedAndReplaceable) {
  const auto fsm = Make();
  EXPECT_EQ(fsm->GetData("CurrentCaseId"), nullptr);
  EXPECT_FALSE(fsm->HasData("CurrentCaseId"));
  // A missing entry comes back as null, and it is ValueOf that throws on it.
  EXPECT_THROW(tv::ValueOf(fsm->GetData<tv::VarInt32>("CurrentCaseId")), tv::FrameworkException);

  fsm->SetData<tv::VarInt32>("CurrentCaseId", 7);
  // Replaces the 7 through the overload that takes a ready-made variable.
  fsm->SetData("CurrentCaseId", std::make_shared<tv::VarInt32>(9));
  fsm->SetData<tv::VarBoolean>("ReChallenge", true);
  EXPECT_EQ(tv::ValueOf(fsm->GetData<tv::VarInt32>("CurrentCaseId")), 9) << "the second value wins";
  EXPECT_TRUE(tv::ValueOf(fsm->GetData<tv::VarBoolean>("ReChallenge")));
  EXPECT_FALSE(fsm->HasData("currentCaseId")) << "names compare ordinally";
  // An entry of another type is an engine error, not null, so a wrong type cannot pass for a
  // missing entry.
  EXPECT_THROW(fsm->GetData<tv::VarInt32>("ReChallenge"), engine::TypeError);

  EXPECT_TRUE(fsm->RemoveData("CurrentCaseId"));
  EXPECT_FALSE(fsm->RemoveData("CurrentCaseId"));
  // All four data calls refuse this name by throwing, whereas a name that is merely unknown gives
  // null or false.
  for (const std::function<void()>& call : std::vector<std::function<void()>>{
           [&] { fsm->HasData(""); }, [&] { fsm->GetData(""); },
           [&] { fsm->SetData("", std::make_shared<tv::VarInt32>()); }, [&] { fsm->RemoveData(""); }})
    EXPECT_EQ(MessageOf(call), "Data name is invalid.");
}

}  // namespace
