/*
 * Looks up crew members, crew tags and the room manager afresh on each call, testing each link on
 * the way so that a missing one ends in null or an empty list.
 */
#include "ship/ShipRecordSupport.h"

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "ship/BoatManager.h"

namespace tv::ship_record {

BaseRole* Member(int32_t roleId) {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetRoleById(roleId) : nullptr;
}

const std::vector<int32_t>& CrewTags(int32_t roleId) {
  // Static because a reference is returned; a local list would be gone by then.
  static const std::vector<int32_t> none;
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  return row ? row->listLabel : none;
}

BoatRoomManager* RoomManager() {
  const BoatManager* manager = BoatManager::instance;
  const Boat* boat = manager ? manager->boat.Get() : nullptr;
  return boat ? boat->boatRoomManager.Get() : nullptr;
}

}  // namespace tv::ship_record
