/*
 * Holds the crew collections by id and keeps their badges in step with the roster and the claims.
 * Init adds a login check per collection and subscribes to two events: a new member rechecks every
 * set, a claim just its own. Both paths end in RefreshRedDot, which brings the badge node to the
 * live state. dicRoleCollect has to be filled before Init, since a set added later gets no check
 * there.
 */
#include "crew/RoleCollectManager.h"

#include <string>
#include <utility>

#include "crew/RedDotCrewCollect.h"
#include "crew/UIRoleCollectWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Init and RefreshRedDot both build the path here; if the two differed, a refresh would miss the
// node its check was registered under.
std::string CollectPath(int32_t collectId) {
  return RedDotDefine::CrewCollectItem + std::to_string(collectId);
}

}  // namespace

void RoleCollectManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

void RoleCollectManager::Shutdown() {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  // The same event and handler pairs as in Init: a subscription added there needs its counterpart
  // here, or the bus keeps a handler bound to a module that has shut down.
  events->Unsubscribe(RoleInfoChangeEventArgs::EventId,
                      engine::Bind<&RoleCollectManager::OnRoleInfoChange>(this));
  events->Unsubscribe(RoleCollectEventArgs::EventId, engine::Bind<&RoleCollectManager::OnRoleCollect>(this));
}

void RoleCollectManager::Init() {
  m_bInit = true;
  if (RedDotComponent* redDots = RedDotComponent::instance)
    for (const auto& [collectId, collect] : dicRoleCollect)
      redDots->AddCheck(CollectPath(collectId), RedDotCrewCollect::Create(collectId));
  if (EventComponent* events = EventComponent::instance) {
    events->Subscribe(RoleInfoChangeEventArgs::EventId,
                      engine::Bind<&RoleCollectManager::OnRoleInfoChange>(this), true);
    events->Subscribe(RoleCollectEventArgs::EventId, engine::Bind<&RoleCollectManager::OnRoleCollect>(this),
                      true);
  }
}

// Points at the stored set, not a copy, so a claim made through it changes the module's own flag.
DataRoleCollect* RoleCollectManager::GetRoleCollect(int32_t collectId) {
  auto found = dicRoleCollect.find(collectId);
  return found == dicRoleCollect.end() ? nullptr : &found->second;
}

// A finished set counts whether or not its reward was claimed, as the test is IsFinish and not
// CanClaim.
std::vector<int32_t> RoleCollectManager::GetActivateSkill() const {
  std::vector<int32_t> skills;
  for (const auto& [collectId, collect] : dicRoleCollect)
    if (collect.IsFinish()) skills.push_back(collect.configRoleCollect->skillId);
  return skills;
}

void RoleCollectManager::JumpToRoleCollect(int32_t skillId, std::function<void()> backAction) {
  const ConfigTables* config = ConfigTables::Current();
  if (!config) return;
  const auto row = config->roleCollectList.GetBySkillId(skillId);
  // An unknown skill id leaves before a window is opened, and backAction is then dropped without
  // being run.
  if (!row || !UI::instance) return;
  UIRoleCollectWindow* window = UI::instance->GetWindow<UIRoleCollectWindow>();
  if (!window) return;
  const engine::Ref<UIRoleCollectWindow> kept(window);
  window->ShowWindow(std::move(backAction));
  // Showing may hand control to other code; the window must still be there.
  window = kept.Get();
  if (!window) return;
  if (UIRoleCollecFoldPanel* panel = window->uiRoleCollectFoldPanel.Get())
    panel->JumpToCollect(row->collectId);
}

void RoleCollectManager::OnRoleInfoChange(const std::any& /*sender*/,
                                          const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const RoleInfoChangeEventArgs*>(e.get());
  // Just a new member can complete a set; level or star changes do not alter who is owned, so they
  // are skipped.
  if (!change || change->roleInfoEventType != RoleInfoEventType::ADD_ROLE) return;
  for (const auto& [collectId, collect] : dicRoleCollect) RefreshRedDot(collect);
}

void RoleCollectManager::OnRoleCollect(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* claimed = dynamic_cast<const RoleCollectEventArgs*>(e.get());
  if (!claimed) return;
  if (const DataRoleCollect* collect = GetRoleCollect(claimed->collectId)) RefreshRedDot(*collect);
}

void RoleCollectManager::RefreshRedDot(const DataRoleCollect& collect) {
  RedDotComponent* redDots = RedDotComponent::instance;
  if (!redDots || !collect.configRoleCollect) return;
  const std::shared_ptr<RedDotNode> node =
      redDots->GetNode(CollectPath(collect.configRoleCollect->collectId));
  if (!node) return;
  const int32_t value = collect.CanClaim() ? 1 : 0;
  // The node takes a difference, not a value: after a claim, value 0 against a count of 1 passes
  // -1.
  if (value != node->GetCount()) node->ValueIncrease(value - node->GetCount());
}

}  // namespace tv
