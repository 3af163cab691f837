#pragma once
// The base of every state of a machine owned by a T. The hooks do nothing unless overridden; the
// machine is passed to each as IFsm<T>. A state moves its machine on with ChangeState, which takes
// effect at once: the current state's OnLeave, the time set to 0 and the new state's OnEnter all run
// before ChangeState returns (changing to the current class leaves and re-enters it).
//
// A state that is to be named by descriptor states FsmState<T> among its bases (TV_CLASS).
#include <memory>
#include <type_traits>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FrameworkException.h"
#include "framework/IFsm.h"

namespace tv {

template <class T>
class Fsm;

template <class T>
class FsmState : public engine::Reflected {
 public:
  ~FsmState() override = 0;

 protected:
  FsmState() = default;

  // Once, when the machine is created, in the order of its states.
  virtual void OnInit(IFsm<T>* /*fsm*/) {}
  virtual void OnEnter(IFsm<T>* /*fsm*/) {}
  // Every frame while current; the state time has already grown by elapseSeconds.
  virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // isShutdown is false on every path the machines take.
  virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
  // Never reached: no path tears a machine down.
  virtual void OnDestroy(IFsm<T>* /*fsm*/) {}

  // Raises "FSM is invalid." without a machine, "Current state is invalid." before the start and "FSM
  // '{0}' can not change state to '{1}' which is not exist." for a class the machine does not hold.
  template <class TState>
  void ChangeState(IFsm<T>* fsm) {
    static_assert(std::is_base_of_v<FsmState<T>, TState>);
    if (!fsm) throw FrameworkException("FSM is invalid.");
    fsm->ChangeState(FsmClass::Of<TState>());
  }
  // Also raises "State type is invalid." and "State type '{0}' is invalid." for a bad descriptor.
  void ChangeState(IFsm<T>* fsm, const engine::TypeInfo* stateType) {
    if (!fsm) throw FrameworkException("FSM is invalid.");
    IFsm<T>::RequireStateType(stateType);
    fsm->ChangeState(FsmClass(*stateType));
  }

 private:
  friend class Fsm<T>;
};

// The registry knows a state class by itself alone: it has no registered bases.
template <class T>
struct RegisteredBases<FsmState<T>> {
  using type = BaseList<>;
};

template <class T>
FsmState<T>::~FsmState() = default;

}  // namespace tv
