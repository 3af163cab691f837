#pragma once
// The base of the 30 behaviour states of the crew and port characters (one class per behaviour id,
// RoleBehaviourConstant). A state runs the row it was entered for (configAI; several rows of one
// stateId share the actor's one state) and, once it has finished, moves its actor on: the next state is
// the front of the actor's chain queue, else a draw over the random rows when the row's `next` is −1,
// else the row `next` names, and none leaves the actor where it is.
//
// A state type is the class descriptor its class was registered with (under its own name, with
// RoleAIState, FsmState<RoleAI> and engine::Reflected as bases). A switch to a class the actor lacks is
// refused by the machine; the switch paths log that refusal at error level and the actor stays.
//
// stateTime is each state's own clock, reset only where a state says so; the machine keeps its own.
// The hooks run only while the actor lives: a state's walk, animation and timer steps reach the actor
// through safe handles and do nothing once it is gone. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/ConfigBehaviour.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"

namespace tv {

class ChartPath_Dijkstra;
class PathNode;
class PortMap;
class PortRole;
class Role;
class RoleAI;
class RoleModel;

using AIRow = std::shared_ptr<const ConfigRoleAI>;

// The descriptor a class is registered with, in the registry the framework's machines read; null when
// it is not registered.
const engine::TypeInfo* RegisteredStateType(std::type_index type);

// The registry knows the characters' states with the reflected base their machine makes them as.
template <>
struct RegisteredBases<FsmState<RoleAI>> {
  using type = BaseList<engine::Reflected>;
};

class RoleAIState : public FsmState<RoleAI> {
 public:
  TV_CLASS(RoleAIState, FsmState<RoleAI>);

  // Takes the row `configId` of the whole behaviour table and the actor's figure.
  RoleAIState(Role& role, int32_t configId, int32_t stateId);
  ~RoleAIState() override;

  void SetAIConfig(int32_t configId);
  void SetAIConfig(AIRow row);
  const AIRow& GetConfig() const { return configAI; }

  // The entry line: a chat line of the row's chat type for the actor, shown when one comes back.
  void ShowConfigChat();
  // The next state (Algorithm 2); the chosen row is already this state's or the next state's row.
  const engine::TypeInfo* GetNextState(IFsm<RoleAI>* fsm);
  // The guarded switch: nothing for a type the actor has no state of. True when the machine changed.
  bool ChangeAIState(IFsm<RoleAI>* fsm, const engine::TypeInfo* stateType);
  // The machine's change to the type, from whatever state is current; a refusal (a type the actor
  // lacks, or no state type) is logged at error level and changes nothing.
  bool SwitchTo(const engine::TypeInfo* stateType);
  // true: moves on as when finished; false: the null state and the actor stopped.
  void ForceStopCurrentState(bool moveToNextAIState);
  // Walks the actor along the points with one tween sequence bound to its holder: per segment it faces
  // the way it goes (holder scale PortRole::right or left; equal x keeps the facing) and moves linearly
  // at `speed` world units a second; then endCall. The sequence plays from the next tween phase, so even
  // a one-point walk ends there, not inside the caller. The id of the last point (0 for no points).
  int32_t MoveInPath(const std::vector<PathNode*>& nodes, float speed, std::function<void()> endCall,
                     engine::Sequence& sequence);
  // Called by the meeting controller when a meeting ends; nothing here.
  virtual void Leave() {}

  // The descriptor of this state's class; null when it is not registered.
  const engine::TypeInfo* StateType() const;
  // The actor's machine has this state as its current one.
  bool IsCurrent() const;

  int32_t configId = 0;
  AIRow configAI;
  engine::Ref<Role> role;
  engine::Ref<RoleModel> roleModel;
  int32_t stateId = 0;
  float stateTime = 0;
  IFsm<RoleAI>* selfFsm = nullptr;

 protected:
  void OnInit(IFsm<RoleAI>* fsm) override;
  // The entry line (unless SaysEntryLine is false), then EnterState.
  void OnEnter(IFsm<RoleAI>* fsm) final;
  // UpdateState with the scaled frame time, while the actor lives.
  void OnUpdate(IFsm<RoleAI>* fsm, float elapseSeconds, float realElapseSeconds) final;

  virtual bool SaysEntryLine() const { return true; }
  virtual void EnterState() {}
  virtual void UpdateState(float /*elapseSeconds*/) {}

  // Moves the actor on (Algorithm 4), once per entry for the states that finish by themselves.
  void MoveOn();
  bool HasMovedOn() const { return movedOn_; }
  enum class LineAtEnd { Keep, Hide };
  // stateTime grows by the frame; the first frame it is above the limit, the actor moves on (hiding its
  // line first when asked).
  void MoveOnAfter(float elapseSeconds, float limit, LineAtEnd line = LineAtEnd::Keep);
  // Counts the entries into this state, so a step can tell whether it was left and entered again.
  uint32_t Entries() const { return entries_; }

  Role* Actor() const;
  PortRole* PortActor() const;
  RoleAI* AI() const;
  // PortManager's port map and its walk graph; null without them.
  PortMap* Map() const;
  ChartPath_Dijkstra* Chart() const;
  // The act animation on the figure, logged when the figure lacks it.
  bool PlayAct(EModelActAnim anim, bool loop);
  // The named animation; null (logged) when the figure lacks it.
  std::shared_ptr<engine::TrackEntry> PlayNamed(std::string_view name, bool loop);
  // Calls the step when its entry completes a pass, for the state's current entry: the step runs only
  // while the actor lives and this state is still current, and the handler is removed first.
  void OnAnimationComplete(const std::shared_ptr<engine::TrackEntry>& entry, std::function<void()> step);
  // Plays "win" once into `entry`; its completion moves the actor on (a figure without it stays).
  void PerformWin(std::shared_ptr<engine::TrackEntry>& entry);
  // A handle that reads empty once the actor is gone, for steps that run later.
  engine::Ref<Role> ActorRef() const { return role; }
  // The row's loopTime in seconds (0 without a row).
  float LoopTime() const { return configAI ? static_cast<float>(configAI->loopTime) : 0.0f; }
  // The row's parma ("" without a row).
  const std::string& Parma() const;
  // Starts the port actor's walk along the path, playing move (placed on its first point first when
  // placeFirst); the walk's end runs `arrived`, and nodeId is the destination from now on. False, with a
  // warning and nothing else done, for an empty path.
  bool StartWalk(const std::vector<PathNode*>& path, bool placeFirst, engine::Sequence& sequence,
                 std::function<void()> arrived);
  // The port actor stands on the point (the holder at its world position, nodeId its id); a missing point
  // is logged and changes nothing.
  void PlaceOn(const PathNode* point);
  // PlaceOn the point whose id parma holds (an unreadable parma reads 0).
  void PlaceOnParmaPoint();

 private:
  bool movedOn_ = false;
  uint32_t entries_ = 0;
};

}  // namespace tv
