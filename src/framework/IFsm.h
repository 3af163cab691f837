#pragma once
// What states and owners see of a state machine. States are looked up by their exact class, given
// either as a type argument or as a class descriptor; a descriptor must name an FsmState<T> (checked
// through the registry's bases, without creating anything).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkException.h"
#include "framework/FsmBase.h"
#include "framework/Variable.h"

namespace tv {

template <class T>
class FsmState;

template <class T>
class IFsm {
 public:
  using StatePtr = std::shared_ptr<FsmState<T>>;

  virtual ~IFsm() = default;

  virtual const std::string& Name() const = 0;
  virtual std::string FullName() const = 0;
  virtual T* Owner() const = 0;
  virtual int32_t FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual StatePtr CurrentState() const = 0;
  virtual float CurrentStateTime() const = 0;

  // Makes the state current with time 0 and runs its OnEnter. Raises "FSM is running, can not start
  // again." on a running machine and "FSM '{0}' can not start state '{1}' which is not exist." for a
  // class the machine does not hold.
  template <class TState>
  void Start() {
    static_assert(std::is_base_of_v<FsmState<T>, TState>);
    RequireNotRunning();
    StartState(FsmClass::Of<TState>());
  }
  void Start(const engine::TypeInfo* stateType) {
    RequireNotRunning();
    RequireStateType(stateType);
    StartState(FsmClass(*stateType));
  }

  template <class TState>
  bool HasState() const {
    return FindState(typeid(TState)) != nullptr;
  }
  bool HasState(const engine::TypeInfo* stateType) const {
    RequireStateType(stateType);
    return FindState(stateType->type) != nullptr;
  }
  // Empty for a class the machine does not hold.
  template <class TState>
  std::shared_ptr<TState> GetState() const {
    static_assert(std::is_base_of_v<FsmState<T>, TState>);
    return std::static_pointer_cast<TState>(FindState(typeid(TState)));
  }
  StatePtr GetState(const engine::TypeInfo* stateType) const {
    RequireStateType(stateType);
    return FindState(stateType->type);
  }
  // In creation order. The second form clears the list first; null raises "Results is invalid.".
  virtual std::vector<StatePtr> GetAllStates() const = 0;
  virtual void GetAllStates(std::vector<StatePtr>* results) const = 0;

  // Named data. An empty name raises "Data name is invalid."; names compare ordinally.
  virtual bool HasData(std::string_view name) const = 0;
  // Empty for a name never set.
  virtual std::shared_ptr<Variable<>> GetData(std::string_view name) const = 0;
  // As the requested class; a value of another class raises engine::TypeError.
  template <class TData>
  requires std::is_base_of_v<Variable<>, TData> std::shared_ptr<TData> GetData(std::string_view name)
  const {
    std::shared_ptr<Variable<>> data = GetData(name);
    if (!data) return nullptr;
    std::shared_ptr<TData> typed = std::dynamic_pointer_cast<TData>(data);
    if (!typed)
      throw engine::TypeError("Data '" + std::string(name) + "' is no '" +
                              engine::ClassNameOf(typeid(TData)) + "'.");
    return typed;
  }
  // Sets or replaces the value under the name.
  virtual void SetData(std::string_view name, std::shared_ptr<Variable<>> data) = 0;
  // Stores a new variable made from data: SetData<VarInt32> ("CurrentCaseId", 7).
  template <class TData>
  requires std::is_base_of_v<Variable<>, TData>
  void SetData(std::string_view name, TData data) {
    SetData(name, std::shared_ptr<Variable<>>(std::make_shared<TData>(std::move(data))));
  }
  // Whether a value was removed.
  virtual bool RemoveData(std::string_view name) = 0;

 protected:
  friend class FsmState<T>;

  virtual void StartState(const FsmClass& stateClass) = 0;
  virtual StatePtr FindState(std::type_index stateClass) const = 0;
  // Leaves the current state, sets the time to 0 and enters the new one, inside the caller.
  virtual void ChangeState(const FsmClass& stateClass) = 0;

  void RequireNotRunning() const {
    if (IsRunning()) throw FrameworkException("FSM is running, can not start again.");
  }
  static void RequireStateType(const engine::TypeInfo* stateType) {
    if (!stateType) throw FrameworkException("State type is invalid.");
    const std::type_index base = typeid(FsmState<T>);
    if (stateType->type != base && !stateType->IsA(base))
      throw FrameworkException("State type '" + stateType->fullName + "' is invalid.");
  }
};

}  // namespace tv
