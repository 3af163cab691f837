/*
 * Builds an actor's behaviour from its table rows and chooses which row runs next. Init raises the
 * shared running number, then builds the states, then starts the machine; each step reads what the
 * one before it left. Several rows can share one state object, so choosing a next state means
 * handing the chosen row to that object and returning its type, which the caller then passes to
 * the machine. Outside switches go through the current state, which holds the machine that
 * performs them.
 */
#include "port/RoleAI.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "data/ConfigTables.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"
#include "port/Role.h"
#include "port/RoleAIDraw.h"
#include "port/RoleAIStatics.h"
#include "port/RoleChatManager.h"
#include "port/RoleStates.h"

namespace tv {

namespace {

using StateMaker = std::shared_ptr<RoleAIState> (*)(Role& role, int32_t rowId);

struct StateKind {
  const std::type_info* type;
  StateMaker make;
};

// RoleState_Chat takes the actor's config id as a third constructor argument. The branch is
// resolved at compile time, so each class needs only the constructor that its own branch calls.
template <class S>
std::shared_ptr<RoleAIState> Make(Role& role, int32_t rowId) {
  if constexpr (std::is_same_v<S, RoleState_Chat>)
    return std::make_shared<S>(role, rowId, role.GetConfigRoleId());
  else
    return std::make_shared<S>(role, rowId);
}

// Position i must hold id i + 1, and the list must end at NPC_BE_TOUCH_IN_PORT. KindOf indexes by
// id − 1, so a state inserted out of order would build the wrong class; the assertion below turns
// that into a compile error.
template <class... States>
constexpr bool InIdOrder(RoleStateList<States...>) {
  const int32_t ids[] = {States::kStateId...};
  for (int32_t i = 0; i < static_cast<int32_t>(sizeof...(States)); ++i)
    if (ids[i] != i + 1) return false;
  return sizeof...(States) == RoleBehaviourConstant::NPC_BE_TOUCH_IN_PORT;
}
static_assert(InIdOrder(AllRoleStates{}), "the state list runs through the behaviour ids in order");

template <class... States>
std::array<StateKind, sizeof...(States)> KindsOf(RoleStateList<States...>) {
  return {StateKind{&typeid(States), &Make<States>}...};
}

// Entry id − 1 is the state of behaviour id `id`.
const std::array<StateKind, 30>& Kinds() {
  // Built on first use, so it does not depend on the initialisation order of other files. A list
  // of any length other than 30 does not convert to this array type and fails to compile.
  static const std::array<StateKind, 30> kinds = KindsOf(AllRoleStates{});
  return kinds;
}

const StateKind* KindOf(int32_t stateId) {
  // The check has to come before the subtraction: id 0 would become −1 and, as size_t, a huge
  // index.
  if (!RoleBehaviourConstant::IsStateId(stateId)) return nullptr;
  return &Kinds()[static_cast<size_t>(stateId - 1)];
}

}  // namespace

RoleAI::RoleAI(Role& actor, int32_t scene) : role(&actor), sceneId(scene) {}

RoleAI::~RoleAI() {
  DestroyFsm();
}

void RoleAI::Init() {
  // Raised before StartAI reads it: a counter at 4 becomes 5 and the machine is named "RoleAI5".
  ++RoleAIStatics::Of(role->GetRuntime()).fsmId;
  InitFsmState();
  StartAI();
}

// Clears all three lists first, so a second call does not duplicate rows. Without tables or rows
// they stay empty, and StartAI then creates no machine.
void RoleAI::InitFsmState() {
  aIConfigList.clear();
  stateList.clear();
  roleAIStateList.clear();
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  std::optional<std::vector<ConfigRoleAIList::RowPtr>> rows =
      tables->roleAIList.GetAIList(sceneId, role->GetConfigRoleId());
  if (!rows) return;
  for (const ConfigRoleAIList::RowPtr& row : *rows) {
    aIConfigList.push_back(row);
    // The row is kept even when its state already exists. Rows with state ids 3, 5, 3 give three
    // rows but two states; the third row runs only once ResetAIState hands it to state 3.
    if (GetAIState(row->stateId)) continue;
    std::shared_ptr<RoleAIState> state = GetRoleStateInstance(*role, *row);
    if (!state) {
      Log::Warning("RoleAI " + std::to_string(role->GetConfigRoleId()) + ": row " + std::to_string(row->id) +
                   " has behaviour id " + std::to_string(row->stateId) +
                   ", which no state has; it is skipped");
      // The row itself stays in aIConfigList, so a draw or a `next` can still choose it;
      // ResetAIState then finds no state and the answer is null.
      continue;
    }
    // Both lists share ownership of the same object, in the same order. The copy must come before
    // the move on the next line, which empties `state`.
    stateList.push_back(state);
    roleAIStateList.push_back(std::move(state));
  }
}

void RoleAI::StartAI() {
  if (stateList.empty()) return;
  const std::string name = "RoleAI" + std::to_string(RoleAIStatics::Of(role->GetRuntime()).fsmId);
  try {
    const std::shared_ptr<FsmManager> manager = FrameworkEntry::GetModule<FsmManager>();
    roleStateFSM = manager->CreateFsm<RoleAI>(name, this, stateList);
    fsmManager_ = ModuleRef<FsmManager>(manager.get());
    // roleStateFSM is assigned before Start because the first state's entry runs inside this call
    // and may ask for the current state. If Start throws, the machine and its manager are already
    // recorded, so DestroyFsm can still remove it.
    roleStateFSM->Start(roleAIStateList.front()->StateType());
  } catch (const FrameworkException& refused) {
    Log::Error("RoleAI " + std::to_string(role->GetConfigRoleId()) + ": " + refused.what());
  }
}

RoleAIState* RoleAI::ChangeAIState(const engine::TypeInfo* stateType) {
  if (isStopAI) return nullptr;
  RoleAIState* current = GetCurAIState();
  if (!current) return nullptr;
  // The result is not passed on: the caller gets the previous state even when the machine refused
  // the switch.
  current->SwitchTo(stateType);
  return current;
}

void RoleAI::ForceStopCurrentAIState(bool moveToNextAIState) {
  if (isStopAI) return;
  if (RoleAIState* current = GetCurAIState()) current->ForceStopCurrentState(moveToNextAIState);
}

RoleAIState* RoleAI::GetAIState(int32_t stateId) const {
  for (const std::shared_ptr<RoleAIState>& state : roleAIStateList)
    if (state->stateId == stateId) return state.get();
  return nullptr;
}

RoleAIState* RoleAI::FindState(const engine::TypeInfo& stateType) const {
  for (const std::shared_ptr<RoleAIState>& state : roleAIStateList) {
    const FsmState<RoleAI>& base = *state;
    // typeid on a reference to a polymorphic base gives the object's real class, so only an exact
    // match counts, whereas GetState also accepts derived classes.
    if (std::type_index(typeid(base)) == stateType.type) return state.get();
  }
  return nullptr;
}

RoleAIState* RoleAI::GetCurAIState() const {
  if (!roleStateFSM) return nullptr;
  return dynamic_cast<RoleAIState*>(roleStateFSM->CurrentState().get());
}

const engine::TypeInfo* RoleAI::GetAIByConfigId(int32_t configId) {
  for (const AIRow& row : aIConfigList)
    if (row->id == configId) {
      // The state receives the row here, before any switch, so the call has an effect even if the
      // caller never uses the returned type.
      RoleAIState* state = ResetAIState(row);
      return state ? state->StateType() : nullptr;
    }
  Log::Warning("RoleAI " + std::to_string(role->GetConfigRoleId()) + ": no row " + std::to_string(configId) +
               " to go on with; it stays in its state");
  return nullptr;
}

RoleAIState* RoleAI::ResetAIState(const AIRow& row) {
  if (!row) return nullptr;
  RoleAIState* state = GetAIState(row->stateId);
  if (state) state->SetAIConfig(row);
  return state;
}

const engine::TypeInfo* RoleAI::GetRandomAI(int32_t roomId) {
  const int32_t scene = sceneId;
  const int32_t id = role->GetConfigRoleId();
  std::vector<const AIRow*> candidates;
  std::vector<int32_t> weights;
  for (const AIRow& row : aIConfigList) {
    if (row->isRandom != 1) continue;
    // In scene, roleId and roomId a 0 in the row matches everything. With roomId 0 as the
    // argument, only rows whose own roomId is 0 pass.
    if (row->scene != 0 && row->scene != scene) continue;
    if (row->roleId != 0 && row->roleId != id) continue;
    if (row->roomId != 0 && row->roomId != roomId) continue;
    candidates.push_back(&row);
    weights.push_back(row->randomWeight);
  }
  // weights and candidates run in parallel, so the index fits both. Weights 2, 3, 5 give r from 0
  // to 9: 0 to 2 choose the first, 3 to 5 the second, 6 to 9 the third, which slightly favours the
  // first candidate over its plain share.
  const int32_t chosen = DrawIndexAtLeast(weights, role->GetRuntime().GetRandom());
  if (chosen < 0) return nullptr;
  RoleAIState* state = ResetAIState(*candidates[static_cast<size_t>(chosen)]);
  return state ? state->StateType() : nullptr;
}

std::vector<AIRow> RoleAI::GetAllJoinStates() const {
  std::vector<AIRow> rows;
  for (const AIRow& row : aIConfigList)
    if (row->join == 1) rows.push_back(row);
  return rows;
}

// Returns just the row, or null without meeting rows; unlike GetRandomAI it leaves the states
// untouched, so the caller has to apply the row.
AIRow RoleAI::GetRandomJoinState() {
  const std::vector<AIRow> rows = GetAllJoinStates();
  std::vector<int32_t> weights;
  weights.reserve(rows.size());
  for (const AIRow& row : rows) weights.push_back(row->randomWeight);
  const int32_t chosen = DrawIndexAtLeast(weights, role->GetRuntime().GetRandom());
  return chosen < 0 ? nullptr : rows[static_cast<size_t>(chosen)];
}

void RoleAI::RandomChat(int32_t chatType) {
  const auto line =
      RoleChatManager::Instance(role->GetRuntime()).GetAIChat(sceneId, chatType, role->GetConfigRoleId());
  if (line) role->ShowChat(line->chat);
}

void RoleAI::HideChat() {
  role->HideChat();
}

// Dropping the manager reference at the end makes a repeated call, such as the destructor's after
// an explicit one, leave the module alone.
void RoleAI::DestroyFsm() {
  if (!roleStateFSM) return;
  if (FsmManager* manager = fsmManager_.Get()) manager->DestroyFsm<RoleAI>(roleStateFSM);
  fsmManager_.Reset();
}

const engine::TypeInfo* RoleAI::StateTypeOf(int32_t stateId) {
  const StateKind* kind = KindOf(stateId);
  return kind ? RegisteredStateType(*kind->type) : nullptr;
}

std::shared_ptr<RoleAIState> RoleAI::GetRoleStateInstance(Role& actor, const ConfigRoleAI& row) {
  const StateKind* kind = KindOf(row.stateId);
  return kind ? kind->make(actor, row.id) : nullptr;
}

}  // namespace tv
