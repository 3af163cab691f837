/*
 * Pairs a calling actor with a partner and carries both through one meeting. CallParnter takes a
 * point and starts the search; each look goes through LookForPartner, which gives the partner the
 * neighbouring point and lists both actors. Update then waits until both are ready and switches
 * them to one shared row, and LeaveJoin or CallOff clears the pair. `searching_` tells a suspended
 * search whether it is still wanted, and `partners` is what Update works from.
 */
#include "port/AIStateJoinController.h"

#include <string>
#include <utility>

#include "framework/Log.h"
#include "port/AIManager.h"
#include "port/BootRoutines.h"
#include "port/PortRole.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/RoleState_WaitForJoinInPort.h"

namespace tv {

namespace {

// Null without an AI or without that state; the search takes either to mean that the actor cannot
// join.
RoleState_WaitForJoinInPort* WaitState(Role& role) {
  RoleAI* ai = role.GetRoleAI();
  return ai ? ai->GetState<RoleState_WaitForJoinInPort>() : nullptr;
}

}  // namespace

AIStateJoinController::AIStateJoinController(AIManager& manager, engine::Ref<PortMap> map)
    : aiManager(manager), portMap(std::move(map)) {}

ChartPath_Dijkstra* AIStateJoinController::Chart() const {
  PortMap* map = portMap.Get();
  return map ? map->chartPath.Get() : nullptr;
}

PathNode* AIStateJoinController::CallParnter(Role& role) {
  ChartPath_Dijkstra* chart = Chart();
  joinNode = chart ? chart->GetFreeJoinNode() : nullptr;
  if (!joinNode) {
    Log::Error("这是一个错误的地方");
    return nullptr;
  }
  // Kept in a local, because the search's first look runs within the next call and may call the
  // meeting off, which resets joinNode.
  PathNode* point = joinNode.Get();
  InvokeStartCallParnter(role);
  return point;
}

void AIStateJoinController::InvokeStartCallParnter(Role& role) {
  // Set before the routine starts: its first pass compares this handle with the caller and would
  // end at once if it were still empty.
  searching_ = &role;
  BootRoutines(role).StartRoutine(
      SearchPartner(engine::Ref<AIManager>(&aiManager), engine::Ref<Role>(&role)));
}

// Static, with handles passed by value, so the suspended routine keeps no `this`. Manager and
// caller are read again after every wait, since either may have been destroyed meanwhile.
engine::Routine AIStateJoinController::SearchPartner(engine::Ref<AIManager> manager,
                                                     engine::Ref<Role> caller) {
  while (true) {
    AIManager* owner = manager.Get();
    Role* x = caller.Get();
    if (!owner || !x) co_return;
    AIStateJoinController& controller = owner->GetJoinController();
    // Called off, or another search took over: this one is over.
    if (controller.searching_.Get() != x) co_return;
    if (controller.LookForPartner(*x)) co_return;
    co_await engine::WaitSeconds{1};
  }
}

bool AIStateJoinController::LookForPartner(Role& caller) {
  Role* partner = nullptr;
  for (const engine::Ref<PortRole>& listed : aiManager.aiPortRoleList) {
    PortRole* candidate = listed.Get();
    if (!candidate || candidate == &caller || !WaitState(*candidate)) continue;
    RoleAI* ai = candidate->GetRoleAI();
    const RoleAIState* current = ai ? ai->GetCurAIState() : nullptr;
    // Only an actor whose current row has canBreak 1 may be pulled away; one without a current
    // state or row is passed over. The first match in list order wins.
    if (current && current->configAI && current->configAI->canBreak == 1) {
      partner = candidate;
      break;
    }
  }
  if (!partner) return false;
  searching_.Reset();

  ChartPath_Dijkstra* chart = Chart();
  PathNode* callerPoint = joinNode.Get();
  PathNode* partnerPoint = chart && callerPoint ? chart->FindJoinNode(*callerPoint) : nullptr;
  if (!partnerPoint) {
    Log::Error("Meeting of " + std::to_string(caller.GetConfigRoleId()) + ": no meeting point lies next to " +
               (callerPoint ? std::to_string(callerPoint->id) : std::string("the caller's")) +
               "; the meeting is called off");
    // `partners` is still empty at this point, so the caller is passed explicitly; otherwise its
    // wait state would not be told to give up.
    CallOff(&caller);
    return true;
  }
  // Not null, as the loop accepted only actors with this state. The point is set before the switch
  // below, so the state has its target when it starts.
  WaitState(*partner)->joinNode = partnerPoint;
  // Partners before the switch, so that a partner that cannot walk to its point calls the caller off too.
  AddPartner(caller, *partner);
  partner->ChangeAIState<RoleState_WaitForJoinInPort>();
  return true;
}

void AIStateJoinController::AddPartner(Role& a, Role& b) {
  a.AddPartner(b);
  b.AddPartner(a);
  partners.emplace_back(&a);
  partners.emplace_back(&b);
}

void AIStateJoinController::Update() {
  if (partners.empty()) return;
  isAllRoleReady = true;
  for (const engine::Ref<Role>& partner : partners) {
    const Role* role = partner.Get();
    if (!role) {
      CallOff(nullptr);
      // CallOff has emptied `partners`, the very list being walked, so the loop must not go on.
      return;
    }
    if (!role->isReadyForJoin) isAllRoleReady = false;
  }
  // Readiness alone is not enough: once the partners have switched to a state with another id, the
  // second test fails and no further row is drawn on later updates.
  if (isAllRoleReady && IsAllRoleInIdle()) ChangeRandomJoinState();
}

bool AIStateJoinController::IsAllRoleInIdle() const {
  for (const engine::Ref<Role>& partner : partners) {
    const Role* role = partner.Get();
    const RoleAI* ai = role ? role->GetRoleAI() : nullptr;
    const RoleAIState* current = ai ? ai->GetCurAIState() : nullptr;
    if (!current || current->stateId != RoleBehaviourConstant::WAIT_FOR_JOIN_IN_PORT) return false;
  }
  return true;
}

void AIStateJoinController::ChangeRandomJoinState() {
  Role* first = partners.empty() ? nullptr : partners.front().Get();
  RoleAI* firstAI = first ? first->GetRoleAI() : nullptr;
  // Only the first partner's rows are drawn from; AddPartner lists the caller first, so it is the
  // caller who decides.
  const AIRow row = firstAI ? firstAI->GetRandomJoinState() : nullptr;
  // Nothing has changed yet, so the partners go on waiting and the next Update draws again.
  if (!row) return;
  // A copy, because a switch may end the meeting and empty `partners` during the loop.
  const std::vector<engine::Ref<Role>> members = partners;
  for (const engine::Ref<Role>& partner : members) {
    Role* role = partner.Get();
    RoleAI* ai = role ? role->GetRoleAI() : nullptr;
    if (!ai) continue;
    // The row is set before the switch, so the state starts on the shared row.
    if (RoleAIState* state = ai->GetAIState(*row)) state->SetAIConfig(row);
    ai->ChangeAIState(RoleAI::StateTypeOf(row->stateId));
  }
}

void AIStateJoinController::LeaveJoin() {
  const std::vector<engine::Ref<Role>> members = partners;
  for (const engine::Ref<Role>& partner : members) {
    Role* role = partner.Get();
    if (!role) continue;
    // Leave comes before ClearPartner, so the state can still reach its partners while it ends.
    if (RoleAIState* current = role->GetRoleAI() ? role->GetRoleAI()->GetCurAIState() : nullptr)
      current->Leave();
    role->ClearPartner();
  }
  partners.clear();
  isFree = true;
}

void AIStateJoinController::CallOff(Role* caller) {
  std::vector<engine::Ref<Role>> members = partners;
  // During the search the caller is not yet among the partners, so it is added here. One that is
  // already listed is visited twice.
  if (caller) members.insert(members.begin(), engine::Ref<Role>(caller));
  // The shared state is reset before any actor is told. Should GiveUp or Leave lead back here,
  // that inner call finds no partners and no point to release.
  partners.clear();
  searching_.Reset();
  isFree = true;
  ChartPath_Dijkstra* chart = Chart();
  if (PathNode* point = joinNode.Get(); point && chart) chart->ReleaseJoinNode(*point);
  joinNode.Reset();
  for (const engine::Ref<Role>& member : members) {
    Role* role = member.Get();
    if (!role) continue;
    role->ClearPartner();
    if (RoleState_WaitForJoinInPort* wait = WaitState(*role)) wait->GiveUp();
    // An actor already in the meeting chat leaves it (moving on and closing the chat).
    RoleAI* ai = role->GetRoleAI();
    // Read after GiveUp, which may already have moved the actor to another state.
    if (RoleAIState* current = ai ? ai->GetCurAIState() : nullptr;
        current && current->stateId == RoleBehaviourConstant::JOIN_CHAT_IN_PORT)
      current->Leave();
  }
}

}  // namespace tv
