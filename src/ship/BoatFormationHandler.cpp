/*
 * Picks the crew members a formation may offer from the player's roster, sorted by capacity;
 * without a roster the list is empty.
 */
#include "ship/BoatFormationHandler.h"

#include <algorithm>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerRecords.h"
#include "ship/ShipRecordSupport.h"

namespace tv {

std::vector<BaseRole*> BoatFormationHandler::GetFormationableRoles() const {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetFormationableSorted(ERoleSortType::Capacity) : std::vector<BaseRole*>{};
}

std::vector<BaseRole*> BoatFormationDungeonHandler::GetFormationableRoles() const {
  const DataCenterRole* roster = records::Roster();
  if (!roster) return {};
  // A copy of the list, so removing members below leaves the roster itself unchanged.
  std::vector<BaseRole*> roles = roster->listRoles();
  std::erase_if(roles,
                [](const BaseRole* role) { return role->roleState.IsInState(ERoleState::dungeonFormation); });
  return DataCenterRole::GetSortedRoles(std::move(roles), ERoleSortType::Capacity);
}

}  // namespace tv
