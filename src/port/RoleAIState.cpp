/*
 * Carries one behaviour from entry to hand-over. The machine calls OnInit, OnEnter and OnUpdate,
 * which guard and then forward to the EnterState and UpdateState of the concrete class. A finished
 * state calls MoveOn, which chooses through GetNextState and switches through ChangeAIState and
 * SwitchTo. All of this rests on selfFsm, set in OnInit: before that, AI() is null and switches
 * fail. The walking, placing and animation helpers start work that ends later, so their callbacks
 * check the actor handle first.
 */
#include "port/RoleAIState.h"

#include <string>
#include <typeindex>
#include <utility>

#include "battle/RoleModel.h"
#include "data/ConfigTables.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilityAssembly.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortRole.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/RoleChatManager.h"

namespace tv {

// Asks each registry in turn; the first one that knows the class wins.
const engine::TypeInfo* RegisteredStateType(std::type_index type) {
  for (const engine::TypeRegistry* registry : Utility::Assembly::GetAssemblies())
    if (const engine::TypeInfo* found = registry->Find(type)) return found;
  return nullptr;
}

RoleAIState::RoleAIState(Role& actor, int32_t configId, int32_t stateId)
    : role(&actor), roleModel(actor.GetRoleModel()), stateId(stateId) {
  SetAIConfig(configId);
}

RoleAIState::~RoleAIState() = default;

void RoleAIState::SetAIConfig(int32_t id) {
  const ConfigTables* tables = ConfigTables::Current();
  // The id is kept even when no row is found, so configId can be set while configAI is null. The
  // overload taking a row sets the id to 0 for a null row instead.
  configId = id;
  configAI = tables ? AIRow(tables->roleAIList.Find(id)) : nullptr;
}

void RoleAIState::SetAIConfig(AIRow row) {
  // The id must be read before the move below empties `row`.
  configId = row ? row->id : 0;
  configAI = std::move(row);
}

void RoleAIState::ShowConfigChat() {
  Role* actor = Actor();
  if (!actor || !configAI) return;
  const auto line = RoleChatManager::Instance(actor->GetRuntime())
                        .GetAIChat(actor->sceneId, configAI->chat, actor->GetConfigRoleId());
  if (line) actor->ShowChat(line->chat);
}

const engine::TypeInfo* RoleAIState::GetNextState(IFsm<RoleAI>* fsm) {
  Role* actor = Actor();
  RoleAI* ai = fsm ? fsm->Owner() : AI();
  if (!actor || !ai) return nullptr;
  AIStateChainController& chain = actor->GetChianController();
  // A queued chain takes precedence over the row's `next`. If it yields no state the answer is
  // null, without falling back to the row.
  if (!chain.IsEmpty()) {
    RoleAIState* chained = chain.NextChainAIState();
    return chained ? chained->StateType() : nullptr;
  }
  if (!configAI) return nullptr;
  // Room 0 limits this draw to random rows that are not tied to a room.
  if (configAI->next == -1) return ai->GetRandomAI(0);
  return ai->GetAIByConfigId(configAI->next);
}

bool RoleAIState::ChangeAIState(IFsm<RoleAI>* fsm, const engine::TypeInfo* stateType) {
  RoleAI* ai = fsm ? fsm->Owner() : nullptr;
  // Testing for the state first makes a type the actor lacks a quiet false; going straight to
  // SwitchTo would log an error for it.
  if (!ai || !stateType || !ai->FindState(*stateType)) return false;
  return SwitchTo(stateType);
}

bool RoleAIState::SwitchTo(const engine::TypeInfo* stateType) {
  if (!selfFsm) return false;
  try {
    // The next state's entry runs inside this call and may itself move on, so the machine can be
    // several states further when it returns.
    ChangeState(selfFsm, stateType);
    return true;
  } catch (const FrameworkException& refused) {
    Log::Error(std::string(refused.what()));
    return false;
  }
}

void RoleAIState::ForceStopCurrentState(bool moveToNextAIState) {
  if (moveToNextAIState) {
    MoveOn();
    return;
  }
  RoleAI* ai = AI();
  if (!ai) return;
  SwitchTo(RoleAI::StateTypeOf(RoleBehaviourConstant::NULL_STATE));
  // Set even when the switch was refused, for instance when the actor has no null state: it then
  // keeps its old state but ignores outside switches until ResumeAI.
  ai->isStopAI = true;
}

int32_t RoleAIState::MoveInPath(const std::vector<PathNode*>& nodes, float speed,
                                std::function<void()> endCall, engine::Sequence& sequence) {
  Role* actor = Actor();
  if (!actor || nodes.empty()) return 0;
  engine::Transform& holder = actor->GetTransform();
  sequence = engine::TweenManager::Of(actor->GetRuntime()).NewSequence();
  // Each pass handles the segment that ends at point i, so n points give n − 1 moves and a single
  // point gives none.
  for (size_t i = 1; i < nodes.size(); ++i) {
    const engine::Vector3 from = nodes[i - 1]->GetTransform().Position();
    const engine::Vector3 to = nodes[i]->GetTransform().Position();
    // Every step is bound to the holder, so its destruction ends the walk without its end step.
    if (from.x < to.x)
      sequence.Append(engine::TransformTween::Scale(holder, PortRole::right, 0));
    else if (from.x > to.x)
      sequence.Append(engine::TransformTween::Scale(holder, PortRole::left, 0));
    // A segment of length 6 at speed 2 takes 3 seconds. A speed of 0 or less gives 0 seconds,
    // which avoids the division and makes the actor jump from point to point.
    const float seconds = speed > 0 ? engine::Vector3::Distance(from, to) / speed : 0;
    sequence.Append(engine::TransformTween::Move(holder, to, seconds).SetEase(engine::Ease::Linear));
  }
  // Bound to nothing (a one-point walk has no other step): it reads the actor afresh when it runs.
  sequence.AppendCall([actorRef = ActorRef(), call = std::move(endCall)] {
    if (actorRef && call) call();
  });
  // Returned at once, while the walk has yet to play; the id tells where it will end.
  return nodes.back()->id;
}

const engine::TypeInfo* RoleAIState::StateType() const {
  const FsmState<RoleAI>& self = *this;
  // Looks up the real class of the object, the same key FindState compares, so a type returned
  // here leads back to this state.
  return RegisteredStateType(typeid(self));
}

bool RoleAIState::IsCurrent() const {
  return selfFsm && selfFsm->CurrentState().get() == this;
}

void RoleAIState::OnInit(IFsm<RoleAI>* fsm) {
  selfFsm = fsm;
}

void RoleAIState::OnEnter(IFsm<RoleAI>* /*fsm*/) {
  RoleAI* ai = AI();
  if (!Actor() || !ai) return;
  // Counted before the nesting check, so a refused entry counts as well.
  ++entries_;
  movedOn_ = false;
  // Rows that keep moving on at once into one another (a chain that queues itself) would never return.
  const RoleAI::NestedEntry nested(*ai);
  // The count belongs to the actor's RoleAI, so it spans different states entering one another: 64
  // levels run and the 65th is refused. It falls again as entries return, so long sequences spread
  // over several frames are not limited.
  if (!nested.Allowed()) {
    Log::Error("RoleAI " + std::to_string(Actor()->GetConfigRoleId()) + ": state " + std::to_string(stateId) +
               " (row " + std::to_string(configId) +
               ") was entered too many times within one step; it stays without running");
    // Keeps MoveOnAfter from moving this entry on; otherwise its timer would start the same run of
    // entries again.
    movedOn_ = true;
    return;
  }
  // The line comes before EnterState, which may move on at once; shown afterwards, it would
  // replace the line of the state that followed.
  if (SaysEntryLine()) ShowConfigChat();
  EnterState();
}

void RoleAIState::OnUpdate(IFsm<RoleAI>* /*fsm*/, float elapseSeconds, float /*realElapseSeconds*/) {
  if (!Actor()) return;
  UpdateState(elapseSeconds);
}

void RoleAIState::MoveOn() {
  // Must be set before the switch. The next row can belong to this same state, whose OnEnter then
  // clears the flag for the new entry; setting it afterwards would mark that new entry as
  // finished. It also stays set when there is no next state, so MoveOnAfter does not try again
  // every frame.
  movedOn_ = true;
  if (const engine::TypeInfo* next = GetNextState(selfFsm)) ChangeAIState(selfFsm, next);
}

void RoleAIState::MoveOnAfter(float elapseSeconds, float limit, LineAtEnd line) {
  // Nothing here or in OnEnter resets stateTime, so a state that is entered again must do so
  // itself. The comparison is strict: with frames of 0.5 and a limit of 2, the actor moves on at
  // 2.5, not at 2.
  stateTime += elapseSeconds;
  if (movedOn_ || !(stateTime > limit)) return;
  // Hiding has to precede MoveOn, or it would remove the line the next state shows on entry.
  // Actor() is used unchecked, so call this from UpdateState, which runs only with a living actor.
  if (line == LineAtEnd::Hide) Actor()->HideChat();
  MoveOn();
}

Role* RoleAIState::Actor() const {
  return role.Get();
}

PortRole* RoleAIState::PortActor() const {
  // Also null for a living actor that is not a PortRole; the walking and placing helpers then do
  // nothing.
  return dynamic_cast<PortRole*>(role.Get());
}

RoleAI* RoleAIState::AI() const {
  return selfFsm ? selfFsm->Owner() : nullptr;
}

PortMap* RoleAIState::Map() const {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  return port ? port->m_portMap.Get() : nullptr;
}

ChartPath_Dijkstra* RoleAIState::Chart() const {
  PortMap* map = Map();
  return map ? map->chartPath.Get() : nullptr;
}

bool RoleAIState::PlayAct(EModelActAnim anim, bool loop) {
  RoleModel* model = roleModel.Get();
  if (!model || !model->HasAnim(ModelActAnimName(anim))) {
    Log::Warning("RoleAI " + std::to_string(Actor() ? Actor()->GetConfigRoleId() : 0) +
                 ": the figure has no animation '" + ModelActAnimName(anim) + "'");
    return false;
  }
  model->PlayRoleActAnim(anim, loop);
  return true;
}

std::shared_ptr<engine::TrackEntry> RoleAIState::PlayNamed(std::string_view name, bool loop) {
  RoleModel* model = roleModel.Get();
  std::shared_ptr<engine::TrackEntry> entry = model ? model->PlayAnim(name, loop) : nullptr;
  if (!entry)
    Log::Warning("RoleAI " + std::to_string(Actor() ? Actor()->GetConfigRoleId() : 0) +
                 ": the figure has no animation '" + std::string(name) + "'");
  return entry;
}

const std::string& RoleAIState::Parma() const {
  // The function returns a reference, so the fallback needs storage that outlives the call. Copy
  // the text if it must last beyond the current row.
  static const std::string kNone;
  return configAI ? configAI->parma : kNone;
}

bool RoleAIState::StartWalk(const std::vector<PathNode*>& path, bool placeFirst, engine::Sequence& sequence,
                            std::function<void()> arrived) {
  PortRole* actor = PortActor();
  if (!actor) return false;
  if (path.empty()) {
    Log::Warning("RoleAI " + std::to_string(actor->GetConfigRoleId()) + ": state " + std::to_string(stateId) +
                 " has no path from point " + std::to_string(actor->nodeId) + "; it goes on without walking");
    return false;
  }
  // The result is ignored: a figure without the move animation still walks.
  PlayAct(EModelActAnim::move, true);
  if (placeFirst) actor->GetTransform().SetPosition(path.front()->GetTransform().Position());
  // nodeId takes the destination at once and is not set back here if the walk is cut short.
  // Segment times are measured between path points, not from where the actor stands.
  actor->nodeId = MoveInPath(path, actor->moveSpeed, std::move(arrived), sequence);
  return true;
}

void RoleAIState::PlaceOn(const PathNode* point) {
  PortRole* actor = PortActor();
  if (!actor) return;
  if (!point) {
    Log::Warning("RoleAI " + std::to_string(actor->GetConfigRoleId()) + ": state " + std::to_string(stateId) +
                 " names no point of the walk graph ('" + Parma() + "'); the actor stays where it is");
    return;
  }
  actor->GetTransform().SetPosition(point->GetTransform().Position());
  actor->nodeId = point->id;
}

void RoleAIState::PerformWin(std::shared_ptr<engine::TrackEntry>& entry) {
  entry = PlayNamed("win", false);
  OnAnimationComplete(entry, [this] { MoveOn(); });
}

void RoleAIState::PlaceOnParmaPoint() {
  const ChartPath_Dijkstra* chart = Chart();
  // A parma of "7" means point 7. Without a walk graph PlaceOn gets null and logs it.
  PlaceOn(chart ? chart->GetPathNode(LenientNumber::ParseInt32(Parma()).value_or(0)) : nullptr);
}

void RoleAIState::OnAnimationComplete(const std::shared_ptr<engine::TrackEntry>& entry,
                                      std::function<void()> step) {
  if (!entry) return;
  // The listener id exists only after Add returns, yet the callback must already hold it. Both
  // share this cell, which is filled in afterwards; a plain copy would stay 0 and remove nothing.
  auto handler = std::make_shared<engine::ListenerId>(0);
  *handler = entry->OnComplete().Add(
      [this, handler, actorRef = ActorRef(), step = std::move(step)](engine::TrackEntry& completed) {
        // Removed even when the step below is skipped, so a looping animation triggers this at
        // most once.
        completed.OnComplete().Remove(*handler);
        // The actor is tested first because IsCurrent reads this state's own members, which may be
        // gone along with the actor.
        if (actorRef && IsCurrent()) step();
      });
}

}  // namespace tv
