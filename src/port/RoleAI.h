#pragma once
// The behaviour of one actor: its rows of the behaviour table (its own, else its scene's shared rows),
// one state per distinct behaviour id among them, and the framework state machine that runs them, named
// "RoleAI" followed by the runtime's running number (every machine with that name part is shut down on
// an account change). Owned by its actor, which it must not outlive; its destruction takes the machine
// out of the state-machine module. An actor without rows has no machine: switches, stops and look-ups
// then do and answer nothing.
//
// Outside switches and stops are ignored while the actor is stopped (isStopAI), until ResumeAI. Main
// loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FsmManager.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "framework/ModuleRef.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class Role;

class RoleAI {
 public:
  TV_CLASS(RoleAI);

  RoleAI(Role& role, int32_t sceneId);
  virtual ~RoleAI();
  RoleAI(const RoleAI&) = delete;
  RoleAI& operator=(const RoleAI&) = delete;

  // Raises the running number, builds the states and starts the machine in the first row's state.
  void Init();
  // The rows and one state per distinct stateId, in order of first appearance. A row whose stateId is
  // outside 1 to 30 gets no state (a warning names it); a switch or `next` to it gives no next state.
  virtual void InitFsmState();
  // Creates and starts the machine; the states' OnInit and the first state's OnEnter run here.
  virtual void StartAI();

  // The outside switch: the state that was current, or null when ignored (stopped, no machine).
  RoleAIState* ChangeAIState(const engine::TypeInfo* stateType);
  template <class T>
  RoleAIState* ChangeAIState() {
    return ChangeAIState(TypeOf<T>());
  }
  // Ignored while stopped or without a current state. true moves the current state on; false switches to
  // the null state and stops the actor.
  void ForceStopCurrentAIState(bool moveToNextAIState);
  void StopAI() { isStopAI = true; }
  void ResumeAI() { isStopAI = false; }

  // The actor's state of that behaviour id (of the row's stateId), or null.
  RoleAIState* GetAIState(int32_t stateId) const;
  RoleAIState* GetAIState(const ConfigRoleAI& row) const { return GetAIState(row.stateId); }
  template <class T>
  T* GetState() const {
    for (const std::shared_ptr<RoleAIState>& state : roleAIStateList)
      if (T* typed = dynamic_cast<T*>(state.get())) return typed;
    return nullptr;
  }
  // The actor's state of exactly that class, or null.
  RoleAIState* FindState(const engine::TypeInfo& stateType) const;
  RoleAIState* GetCurAIState() const;
  bool ContainsAIState(int32_t stateId) const { return GetAIState(stateId) != nullptr; }
  // The first of the actor's rows with that id, given to its state, whose type is returned; null (logged)
  // when no row of the actor has that id or its state is missing.
  const engine::TypeInfo* GetAIByConfigId(int32_t configId);
  // The actor's state for the row's stateId, now running that row; null when the actor has none.
  RoleAIState* ResetAIState(const AIRow& row);
  // A draw over the actor's random rows of its scene (or scene 0), of its id (or 0) and of room 0 or
  // roomId, by the at-least rule (RoleAIDraw.h); its state now runs the drawn row. Null without
  // candidates.
  const engine::TypeInfo* GetRandomAI(int32_t roomId);
  // The actor's meeting rows (join 1), in order, and one of them drawn by weight (at least rule).
  std::vector<AIRow> GetAllJoinStates() const;
  AIRow GetRandomJoinState();
  // A line of the chat type for the actor, shown when one comes back.
  void RandomChat(int32_t chatType);
  void HideChat();
  void Update() {}
  // Takes the machine out of the state-machine module (when that still exists).
  void DestroyFsm();

  // The descriptor of the state class of a behaviour id; null outside 1 to 30 or when not registered.
  static const engine::TypeInfo* StateTypeOf(int32_t stateId);
  template <class T>
  static const engine::TypeInfo* TypeOf() {
    return RegisteredStateType(typeid(T));
  }
  // The factory: a new state of the row's behaviour id for the actor, running the row; null outside 1 to
  // 30.
  static std::shared_ptr<RoleAIState> GetRoleStateInstance(Role& role, const ConfigRoleAI& row);

  // Counts the state entries nested inside one another (a state moving on from its entry), so that rows
  // that keep doing so are stopped instead of exhausting the stack.
  class NestedEntry {
   public:
    explicit NestedEntry(RoleAI& ai) : ai_(ai) { ++ai_.nestedEntries_; }
    ~NestedEntry() { --ai_.nestedEntries_; }
    NestedEntry(const NestedEntry&) = delete;
    NestedEntry& operator=(const NestedEntry&) = delete;
    bool Allowed() const { return ai_.nestedEntries_ <= kMaxNestedEntries; }

   private:
    RoleAI& ai_;
  };
  static constexpr int32_t kMaxNestedEntries = 64;

  Role* role;
  int32_t sceneId;
  std::vector<AIRow> aIConfigList;
  std::vector<std::shared_ptr<FsmState<RoleAI>>> stateList;
  std::vector<std::shared_ptr<RoleAIState>> roleAIStateList;
  std::shared_ptr<IFsm<RoleAI>> roleStateFSM;
  bool isStopAI = false;

 private:
  ModuleRef<FsmManager> fsmManager_;
  int32_t nestedEntries_ = 0;
};

}  // namespace tv
