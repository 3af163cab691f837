/*
 * Keeps the count on each crew member's badge node in step with the roster, the ship and the
 * stored new-crew flags. The event handlers filter what they hear and end in ChangeRedPoint for
 * one member or RefreshAll for the whole roster. ChangeRedPoint asks CheckSailingRoleRedDot for
 * the wanted value and moves the node by the difference. No badge value is kept here; the only
 * state is whether the handlers are subscribed.
 */
#include "crew/RoleRedDotManager.h"

#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/RewardEntry.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "ship/DataCenterBoat.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"

namespace tv {
namespace {

// Null when e is empty or holds another event type, so handlers must test the result before
// reading it.
template <class T>
const T* Payload(const std::shared_ptr<GameEventArgs>& e) {
  return dynamic_cast<const T*>(e.get());
}

}  // namespace

RecordFieldList<RoleRedDotManager> RoleRedDotManager::Fields() {
  return RecordFieldsOf<RoleRedDotManager>();
}

RoleRedDotManager::~RoleRedDotManager() {
  // A copied manager starts with registered_ false, since the copy constructor carries nothing
  // over, so destroying the copy leaves the original's subscriptions alone.
  if (registered_) UnRegisterEvent();
}

std::string RoleRedDotManager::GetPath(int32_t roleId) {
  return RedDotDefine::CrewMainItem + std::to_string(roleId);
}

int32_t RoleRedDotManager::CheckSailingRoleRedDot(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  const BaseRole* role = roster ? roster->GetRoleById(roleId) : nullptr;
  if (!role) return 0;
  // Tested after ownership and before the seat: a flag stored for an id that is not in the roster
  // counts for nothing, while a new member shows 1 even when off the ship.
  if (PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, roleId)) return 1;
  const DataCenterBoat* boat = records::Boat();
  if (boat && boat->IsRoleInBoat(roleId)) return role->HaveRedPoint() ? 1 : 0;
  return 0;
}

void RoleRedDotManager::ChangeRedPoint(int32_t roleId) {
  if (!RedDotComponent::instance) return;
  const std::shared_ptr<RedDotNode> node = RedDotComponent::instance->GetNode(GetPath(roleId));
  if (!node) return;
  const int32_t value = CheckSailingRoleRedDot(roleId);
  const int32_t count = node->GetCount();
  if (value == count) return;
  // The node takes a change, not a value: with 1 shown and 0 wanted it gets 0 - 1 = -1, with 0
  // shown and 1 wanted it gets +1.
  node->ValueIncrease(value - count);
}

void RoleRedDotManager::RefreshAll() {
  const DataCenterRole* roster = records::Roster();
  if (!roster) return;
  for (const BaseRole* role : roster->listRoles()) ChangeRedPoint(role->Id);
}

void RoleRedDotManager::RegisterEvent() {
  EventComponent* bus = EventComponent::instance;
  // Without a bus registered_ stays false, so the destructor has nothing to undo and a later call
  // can still subscribe.
  if (!bus) return;
  bus->Subscribe(RoleInfoChangeEventArgs::EventId, engine::Bind<&RoleRedDotManager::OnRoleInfoChange>(this),
                 true);
  bus->Subscribe(PropChangeEventArgs::EventId, engine::Bind<&RoleRedDotManager::OnPropInfoChange>(this),
                 true);
  bus->Subscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&RoleRedDotManager::BoatRoomChange>(this),
                 true);
  bus->Subscribe(UserExpEventArgs::EventId, engine::Bind<&RoleRedDotManager::UserLevelChange>(this), true);
  registered_ = true;
}

void RoleRedDotManager::UnRegisterEvent() {
  // Cleared before the bus check, so the destructor does not repeat the work even when the bus is
  // already gone.
  registered_ = false;
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  // A handler added to RegisterEvent needs its matching line here, with the same event id, method
  // and object.
  bus->Unsubscribe(RoleInfoChangeEventArgs::EventId,
                   engine::Bind<&RoleRedDotManager::OnRoleInfoChange>(this));
  bus->Unsubscribe(PropChangeEventArgs::EventId, engine::Bind<&RoleRedDotManager::OnPropInfoChange>(this));
  bus->Unsubscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&RoleRedDotManager::BoatRoomChange>(this));
  bus->Unsubscribe(UserExpEventArgs::EventId, engine::Bind<&RoleRedDotManager::UserLevelChange>(this));
}

void RoleRedDotManager::OnRoleInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = Payload<RoleInfoChangeEventArgs>(e);
  if (change && change->roleInfoEventType != RoleInfoEventType::CHANGE_STATE) ChangeRedPoint(change->roleId);
}

void RoleRedDotManager::OnPropInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = Payload<PropChangeEventArgs>(e);
  if (!change) return;
  // Such items are not tied to one member in the event, so every badge is recomputed. As a
  // fragment, 20001 passes and 20000 does not.
  if (change->propType == static_cast<int32_t>(EPropType::RoleUp) ||
      change->propId == static_cast<int32_t>(EPropId::Gold) ||
      change->propId == static_cast<int32_t>(EPropId::UniversalStarUpItem) || IsFragment(change->propId))
    RefreshAll();
}

// The event is not read: a seat change can light the badge of whoever sits down and clear that of
// whoever leaves, so the whole roster is recomputed.
void RoleRedDotManager::BoatRoomChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshAll();
}

void RoleRedDotManager::UserLevelChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = Payload<UserExpEventArgs>(e);
  const ConfigTables* tables = player_data::Tables();
  // Gaining experience is not enough; the level table must report a higher crew-level cap between
  // the two levels.
  if (change && tables && tables->userLevelList.IsRoleLevelLimitUp(change->originLevel, change->currentLevel))
    RefreshAll();
}

}  // namespace tv
