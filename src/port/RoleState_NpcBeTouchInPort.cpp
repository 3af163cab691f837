/*
 * Plays a stored reaction and then counts its own two seconds; the reaction must be set before
 * entry, or the state ends at once.
 */
#include "port/RoleState_NpcBeTouchInPort.h"

#include "data/ConfigTables.h"
#include "port/PortRole_Npc.h"

namespace tv {

void RoleState_NpcBeTouchInPort::EnterState() {
  if (!parma) {
    MoveOn();
    return;
  }
  auto* npc = dynamic_cast<PortRole_Npc*>(Actor());
  const bool townsperson = npc && npc->NpcType() == static_cast<int32_t>(RoleType::PORT_NPC);
  PlayNamed(parma->animationName, townsperson);
  const ConfigTables* tables = ConfigTables::Current();
  if (const auto line = tables ? tables->roleAIChatList.GetChat(parma->chat) : nullptr)
    Actor()->ShowChat(line->chat);
  stateTime = 0;
}

void RoleState_NpcBeTouchInPort::UpdateState(float elapseSeconds) {
  stateTime += elapseSeconds;
  // The HasMovedOn check keeps a later update from moving the actor on a second time.
  if (!HasMovedOn() && stateTime >= 2) MoveOn();
}

}  // namespace tv
