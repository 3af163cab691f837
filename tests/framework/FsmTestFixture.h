#pragma once
// Shared fixtures of the state-machine tests: an owner class, state classes A, B and C that record their
// hooks (with the state time they see) and can be given one action to run inside a hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "framework/Register.h"
#include "framework/UtilityText.h"

namespace fsm_test {

class FsmOwner {
 public:
  TV_CLASS(FsmOwner);
};

using Fsm = tv::IFsm<FsmOwner>;

inline std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

template <class Self>
class RecordingState : public tv::FsmState<FsmOwner> {
 public:
  // Run once, inside the next OnEnter or OnUpdate (whichever comes first).
  std::function<void(RecordingState&, Fsm*)> action;

  template <class TState>
  void Change(Fsm* fsm) {
    ChangeState<TState>(fsm);
  }
  void Change(Fsm* fsm, const engine::TypeInfo* stateType) { ChangeState(fsm, stateType); }

 protected:
  void OnInit(Fsm* /*fsm*/) override { Record("OnInit"); }
  void OnEnter(Fsm* fsm) override {
    Record("OnEnter t=" + tv::Utility::Text::Format("{0}", fsm->CurrentStateTime()));
    RunAction(fsm);
  }
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override {
    Record("OnUpdate t=" +
           tv::Utility::Text::Format("{0} ({1}, {2})", fsm->CurrentStateTime(), elapse, realElapse));
    if (RunAction(fsm)) Record("OnUpdate returns");
  }
  void OnLeave(Fsm* /*fsm*/, bool isShutdown) override {
    Record(std::string("OnLeave ") + (isShutdown ? "shutdown" : "change"));
  }

 private:
  void Record(const std::string& hook) { Hooks().push_back(std::string(Self::kClassName.name) + "." + hook); }
  bool RunAction(Fsm* fsm) {
    if (!action) return false;
    const auto run = std::move(action);
    action = nullptr;
    run(*this, fsm);
    return true;
  }
};

// clang-format off
class StateA final : public RecordingState<StateA> { public: TV_CLASS(StateA, tv::FsmState<FsmOwner>); };
class StateB final : public RecordingState<StateB> { public: TV_CLASS(StateB, tv::FsmState<FsmOwner>); };
class StateC final : public RecordingState<StateC> { public: TV_CLASS(StateC, tv::FsmState<FsmOwner>); };
// clang-format on

// Registered without FsmState<FsmOwner> among its bases.
class NotAState : public engine::Reflected {
 public:
  TV_CLASS(NotAState);
};

using States = std::vector<std::shared_ptr<tv::FsmState<FsmOwner>>>;

inline void RegisterFsmTestTypes() {
  tv::Register<FsmOwner>();
  tv::Register<StateA>();
  tv::Register<StateB>();
  tv::Register<StateC>();
  tv::Register<NotAState>();
}

inline const engine::TypeInfo* TypeOf(std::string_view name) {
  return engine::TypeRegistry::Global().Find(name);
}

}  // namespace fsm_test
