/*
 * Finds the bond skills a seat change has switched on and shows them in one toast. Init puts
 * OnBoatRoomChange on the event bus, and that handler runs the crew lists from before and after
 * through GetActivateBindingSkills and keeps what only the later one yields. Nothing is remembered
 * between events.
 */
#include "ship/FormationManager.h"

#include <algorithm>
#include <string>

#include "crew/BaseRole.h"
#include "data/ConfigTables.h"
#include "data/RoleBindingSkill.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "framework/UtilityText.h"
#include "ship/ShipRecordSupport.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

void FormationManager::Init() {
  // Does nothing without a bus, so the event component must exist before this is called.
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&FormationManager::OnBoatRoomChange>(this),
                   true);
}

void FormationManager::Shutdown() {
  // The delegate is built anew, so it must name the same method and object as in Init to match the
  // subscription.
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(BoatRoomChangeEventArgs::EventId,
                     engine::Bind<&FormationManager::OnBoatRoomChange>(this));
}

std::vector<std::shared_ptr<const RoleBindingSkill>> FormationManager::GetActivateBindingSkills(
    const std::vector<int32_t>& roleIds) {
  std::vector<std::shared_ptr<const RoleBindingSkill>> active;
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return active;
  for (const int32_t roleId : roleIds) {
    const auto row = tables->roleList.GetRoleById(roleId);
    if (!row) continue;
    // Each skill is tested against the whole list, since a bond depends on who else is seated. An
    // id listed twice would yield its skills twice.
    for (const auto& skill : row->GetBindingSkills())
      if (skill && skill->IsActivate(roleIds)) active.push_back(skill);
  }
  return active;
}

void FormationManager::OnBoatRoomChange(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const BoatRoomChangeEventArgs*>(e.get());
  if (!change) return;
  const auto before = GetActivateBindingSkills(change->originRoleIds);
  std::vector<std::string> texts;
  for (const auto& skill : GetActivateBindingSkills(change->currentRoleIds)) {
    // Compares pointers, not contents: with A and B active before and B and C now, only C is
    // announced.
    if (std::ranges::find(before, skill) != before.end()) continue;
    const std::shared_ptr<const ConfigRole> owner = skill->configRole.lock();
    const BaseRole* role = owner ? ship_record::Member(owner->roleId) : nullptr;
    const int32_t skillId = skill->configSkill ? skill->configSkill->skillId : 0;
    // Level 1 stands in when the skill's owner row is gone or the member is not owned.
    const int32_t level = role ? role->GetSkillLevel(skillId) : 1;
    texts.push_back(Utility::Text::Format("激活技能:{0} Lv.{1}",
                                          skill->configSkill ? skill->configSkill->skillName : "", level));
  }
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(texts, "提示");
}

}  // namespace tv
