#pragma once
// A state machine owned by a T: one state object per state class (in the order given at creation), the
// current state and the scaled seconds spent in it, and named typed data. Machines and states are
// shared: a machine removed from the module stays usable (it keeps its states, current state and data)
// and is simply no longer updated. The owner is not owned: it must outlive every use of the machine.
// Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/FrameworkException.h"
#include "framework/FsmBase.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "framework/OrderedMap.h"
#include "framework/TypeNamePair.h"
#include "framework/Variable.h"

namespace tv {

template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
 public:
  using StatePtr = std::shared_ptr<FsmState<T>>;

  // A machine that Create has not set up: destroyed, with no owner and no states.
  Fsm() = default;

  // Initialises the states in order (each OnInit runs before the next state is examined). Raises "FSM
  // owner is invalid.", "FSM states is invalid." (no states, or a missing one) and "FSM '{0}' state '{1}'
  // is already exist." for a repeated class; states initialised before the failure stay initialised.
  static std::shared_ptr<Fsm> Create(std::string_view name, T* owner, std::span<const StatePtr> states) {
    if (!owner) throw FrameworkException("FSM owner is invalid.");
    if (states.empty()) throw FrameworkException("FSM states is invalid.");
    auto fsm = std::make_shared<Fsm>();
    fsm->SetName(name);
    fsm->m_Owner = owner;
    fsm->m_OwnerType = FsmOwnerType(typeid(T));
    fsm->m_IsDestroyed = false;
    for (const StatePtr& state : states) {
      if (!state) throw FrameworkException("FSM states is invalid.");
      const FsmState<T>& stateObject = *state;
      const std::type_index stateClass = typeid(stateObject);
      if (fsm->m_States.contains(stateClass))
        throw FrameworkException("FSM '" + fsm->FullName() + "' state '" +
                                 FsmClass(typeid(stateObject)).FullName() + "' is already exist.");
      fsm->m_States.try_emplace(stateClass, state);
      state->OnInit(fsm.get());
    }
    return fsm;
  }

  const std::string& Name() const override { return m_Name; }
  std::string FullName() const override { return FsmBase::FullName(); }
  T* Owner() const override { return m_Owner; }
  const engine::TypeInfo* OwnerType() const override { return m_OwnerType; }
  int32_t FsmStateCount() const override { return static_cast<int32_t>(m_States.size()); }
  bool IsRunning() const override { return m_CurrentState != nullptr; }
  bool IsDestroyed() const override { return m_IsDestroyed; }
  StatePtr CurrentState() const override { return m_CurrentState; }
  std::string CurrentStateName() const override {
    if (!m_CurrentState) return {};
    const FsmState<T>& current = *m_CurrentState;
    return FsmClass(typeid(current)).FullName();
  }
  float CurrentStateTime() const override { return m_CurrentStateTime; }

  using IFsm<T>::Start;
  using IFsm<T>::HasState;
  using IFsm<T>::GetState;
  using IFsm<T>::GetData;
  using IFsm<T>::SetData;

  std::vector<StatePtr> GetAllStates() const override {
    std::vector<StatePtr> results;
    results.reserve(m_States.size());
    for (const auto& [stateClass, state] : m_States) results.push_back(state);
    return results;
  }
  void GetAllStates(std::vector<StatePtr>* results) const override {
    if (!results) throw FrameworkException("Results is invalid.");
    results->clear();
    for (const auto& [stateClass, state] : m_States) results->push_back(state);
  }

  bool HasData(std::string_view name) const override {
    RequireDataName(name);
    return m_Datas.find(name) != m_Datas.end();
  }
  std::shared_ptr<Variable<>> GetData(std::string_view name) const override {
    RequireDataName(name);
    const auto found = m_Datas.find(name);
    return found == m_Datas.end() ? nullptr : found->second;
  }
  void SetData(std::string_view name, std::shared_ptr<Variable<>> data) override {
    RequireDataName(name);
    const auto found = m_Datas.find(name);
    if (found != m_Datas.end())
      found->second = std::move(data);
    else
      m_Datas.emplace(std::string(name), std::move(data));
  }
  bool RemoveData(std::string_view name) override {
    RequireDataName(name);
    const auto found = m_Datas.find(name);
    if (found == m_Datas.end()) return false;
    m_Datas.erase(found);
    return true;
  }

  // Adds the frame's scaled time, then runs the current state's OnUpdate; nothing before the start.
  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!m_CurrentState) return;
    m_CurrentStateTime += elapseSeconds;
    m_CurrentState->OnUpdate(this, elapseSeconds, realElapseSeconds);
  }

  // Does nothing: a removed machine keeps its states, current state and data, and no state is ever left
  // with isShutdown true nor destroyed.
  void Shutdown() override {}

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  static void RequireDataName(std::string_view name) {
    if (name.empty()) throw FrameworkException("Data name is invalid.");
  }

  void StartState(const FsmClass& stateClass) override {
    const StatePtr state = FindState(stateClass.Type());
    if (!state)
      throw FrameworkException("FSM '" + FullName() + "' can not start state '" + stateClass.FullName() +
                               "' which is not exist.");
    m_CurrentStateTime = 0;
    m_CurrentState = state;
    state->OnEnter(this);
  }

  StatePtr FindState(std::type_index stateClass) const override {
    const auto found = m_States.find(stateClass);
    return found == m_States.end() ? nullptr : found->second;
  }

  void ChangeState(const FsmClass& stateClass) override {
    if (!m_CurrentState) throw FrameworkException("Current state is invalid.");
    const StatePtr state = FindState(stateClass.Type());
    if (!state)
      throw FrameworkException("FSM '" + FullName() + "' can not change state to '" + stateClass.FullName() +
                               "' which is not exist.");
    const StatePtr leaving = m_CurrentState;
    leaving->OnLeave(this, false);
    m_CurrentStateTime = 0;
    m_CurrentState = state;
    state->OnEnter(this);
  }

  T* m_Owner = nullptr;
  const engine::TypeInfo* m_OwnerType = nullptr;
  OrderedMap<std::type_index, StatePtr> m_States;
  std::unordered_map<std::string, std::shared_ptr<Variable<>>, TextHash, std::equal_to<>> m_Datas;
  StatePtr m_CurrentState;
  float m_CurrentStateTime = 0;
  bool m_IsDestroyed = true;
};

}  // namespace tv
