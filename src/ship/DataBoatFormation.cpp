/*
 * Seats and unseats crew in one room's list and carries each change through to the member's state
 * and the scene's figure. AddRole and RemoveRole are the two basic steps; quick fill, filling to
 * the maximum and clearing are built on them. The seat limit, the room kind and the wanted tags
 * come from the room behind dataBoatRoom, so that pointer has to be set before anyone can be
 * seated.
 */
#include "ship/DataBoatFormation.h"

#include <algorithm>
#include <utility>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerRecords.h"
#include "ship/BoatRoomManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "ship/ShipRecordSupport.h"

namespace tv {
namespace {

// A room quick fill considers the room's crew and the strongest free crew up to this many.
constexpr size_t kQuickFillPool = 5;

// The first member with a captain skill, else the first (end for an empty list).
std::vector<BaseRole*>::iterator CaptainChoice(std::vector<BaseRole*>& roles) {
  // Gives an iterator so that the caller can read the member and also erase it. Callers check for
  // an empty list first, since the end iterator must not be dereferenced.
  const auto captain =
      std::ranges::find_if(roles, [](const BaseRole* role) { return role->HaveCaptainSkill(); });
  return captain != roles.end() ? captain : roles.begin();
}

}  // namespace

bool DataBoatFormation::IsFull() const {
  // A locked room has 0 seats and so counts as full even when empty. Answering true without a room
  // also lets AddRole use dataBoatRoom freely once this check has passed.
  return !dataBoatRoom || static_cast<int64_t>(m_listRoles.size()) >= dataBoatRoom->GetMaxRoleCount();
}

int32_t DataBoatFormation::GetDefaultEmptyRolePos() const {
  if (!dataBoatRoom) return -1;
  const auto taken = [this](int32_t pos) {
    return std::ranges::any_of(m_listRoles,
                               [pos](const DataBoatRoomRole& seat) { return seat.rolePos == pos; });
  };
  if (dataBoatRoom->IsCaptainRoom()) return taken(1) ? -1 : 1;
  const int32_t seats = dataBoatRoom->GetMaxRoleCount();
  // Gaps are filled first: with three seats and positions 0 and 2 taken, the answer is 1.
  for (int32_t pos = 0; pos < seats; ++pos)
    if (!taken(pos)) return pos;
  return -1;
}

void DataBoatFormation::AddRole(BaseRole& role, int32_t roomPos, ESeatFormation isFormation) {
  if (IsFull()) return;
  // Only -1 is resolved here. Another position is stored as given, so the caller must pass one
  // that is free and unlocked.
  if (roomPos == -1) roomPos = GetDefaultEmptyRolePos();
  if (roomPos == -1) return;
  // Listed before the figure and the state change, so room queries made during those calls already
  // find the seat.
  m_listRoles.push_back({role.Id, roomPos});
  if (BoatRoomManager* figures = ship_record::RoomManager())
    figures->AddRoleModel(role.Id, *dataBoatRoom, isFormation);
  role.ChangeRoleState(ERoleState::formation);
}

void DataBoatFormation::AddRole(int32_t roleId, int32_t roomPos, ESeatFormation isFormation) {
  if (BaseRole* role = ship_record::Member(roleId)) AddRole(*role, roomPos, isFormation);
}

void DataBoatFormation::RemoveRole(int32_t roleId) {
  const auto seat = std::ranges::find(m_listRoles, roleId, &DataBoatRoomRole::roleId);
  if (seat == m_listRoles.end()) return;
  // The seat goes first, so whoever hears of the state change already sees the place empty. The
  // iterator is dead from here on; the rest works by roleId.
  m_listRoles.erase(seat);
  if (BaseRole* role = ship_record::Member(roleId)) role->ChangeRoleState(ERoleState::free);
  if (BoatRoomManager* figures = ship_record::RoomManager(); figures && dataBoatRoom)
    figures->RemoveRoleModel(roleId, *dataBoatRoom);
}

void DataBoatFormation::RemoveAllRole() {
  // GetRoleIds returns a separate list, which is needed because RemoveRole erases from m_listRoles
  // during the loop.
  for (const int32_t roleId : GetRoleIds()) RemoveRole(roleId);
}

void DataBoatFormation::ChangeRolePos(int32_t pos1, int32_t pos2) {
  const auto first = std::ranges::find(m_listRoles, pos1, &DataBoatRoomRole::rolePos);
  const auto second = std::ranges::find(m_listRoles, pos2, &DataBoatRoomRole::rolePos);
  if (first == m_listRoles.end() || second == m_listRoles.end()) return;
  // Only the positions change hands; the entries keep their place, so seating order stays the
  // same. Seats (member 7, position 0) and (member 9, position 2) become (7, 2) and (9, 0).
  std::swap(first->rolePos, second->rolePos);
  if (dataBoatRoom && dataBoatRoom->dataCenterBoat) dataBoatRoom->dataCenterBoat->RefreshBoatRoom();
  if (BoatRoomManager* figures = ship_record::RoomManager(); figures && dataBoatRoom)
    figures->RefreshBoatRoom(*dataBoatRoom);
}

void DataBoatFormation::QuickAddRole() {
  DataCenterRole* roster = records::Roster();
  if (!roster || !dataBoatRoom) return;
  const DataCenterRole::RoleList candidates = roster->GetFormationableSorted(ERoleSortType::Capacity);
  if (candidates.empty()) return;

  // The room's crew first, then the strongest free crew, strongest of all first (equal power: lower id).
  std::vector<std::pair<int32_t, BaseRole*>> pool;
  // The present crew must be collected before RemoveAllRole empties the list. They are not cut off
  // at the pool limit; it only stops free crew from joining. With 50 and 30 seated and 90, 60, 40
  // and 20 free, the pool sorts to 90, 60, 50, 40, 30, and a three-seat room without tag
  // preference takes the first three.
  for (const int32_t roleId : GetRoleIds())
    if (BaseRole* role = roster->GetRoleById(roleId)) pool.emplace_back(role->GetPower(), role);
  for (BaseRole* role : candidates) {
    if (pool.size() >= kQuickFillPool) break;
    pool.emplace_back(role->GetPower(), role);
  }
  std::ranges::sort(pool, [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first > y.first : x.second->Id < y.second->Id;
  });
  // Holds members, not id numbers, in the sorted order; each one seated is taken out.
  std::vector<BaseRole*> ids;
  for (const auto& [power, role] : pool) ids.push_back(role);

  RemoveAllRole();
  const auto seatAndDrop = [&](std::vector<BaseRole*>::iterator chosen) {
    // The member is read before the erase, which invalidates the iterator. Erasing each time also
    // guarantees that the fill loops below end.
    BaseRole* role = *chosen;
    ids.erase(chosen);
    AddRole(*role, -1, ESeatFormation::Inside);
  };
  if (dataBoatRoom->IsCaptainRoom()) {
    if (!ids.empty()) seatAndDrop(CaptainChoice(ids));
  } else if (dataBoatRoom->level == DataBoatRoom::kMaxRoomLevel) {
    const int32_t seats = dataBoatRoom->GetMaxRoleCount();
    for (int32_t seat = 0; seat < seats; ++seat) {
      // Searches from the start each time, because the erase has shifted the list. The strongest
      // match therefore goes first; seats without a match are left to the loop below, which fills
      // them by strength alone.
      const auto match =
          std::ranges::find_if(ids, [this](const BaseRole* role) { return dataBoatRoom->IsMatchTag(*role); });
      if (match != ids.end()) seatAndDrop(match);
    }
    while (!IsFull() && !ids.empty()) seatAndDrop(ids.begin());
  } else {
    while (!IsFull() && !ids.empty()) seatAndDrop(ids.begin());
  }
  if (dataBoatRoom->dataCenterBoat) dataBoatRoom->dataCenterBoat->RefreshBoatRoom();
}

void DataBoatFormation::AddRoleToMax(std::vector<BaseRole*>& roles, bool checkTag) {
  if (roles.empty() || IsFull() || !dataBoatRoom) return;
  std::vector<BaseRole*> seated;
  if (dataBoatRoom->IsCaptainRoom()) {
    BaseRole* chosen = *CaptainChoice(roles);
    AddRole(*chosen, -1, ESeatFormation::Inside);
    seated.push_back(chosen);
  } else if (dataBoatRoom->IsOrdinaryRoom()) {
    const bool tagged = checkTag && dataBoatRoom->level == DataBoatRoom::kMaxRoomLevel;
    // The caller's order decides who goes first. Those skipped for their tags stay in the list,
    // free for another room.
    for (BaseRole* role : roles) {
      if (IsFull()) break;
      if (tagged && !dataBoatRoom->IsMatchTag(*role)) continue;
      AddRole(*role, -1, ESeatFormation::Inside);
      seated.push_back(role);
    }
  }
  // Removal waits until the loop is over, since erasing from roles while walking it would
  // invalidate the iteration.
  std::erase_if(roles, [&seated](BaseRole* role) { return std::ranges::find(seated, role) != seated.end(); });
}

std::vector<int32_t> DataBoatFormation::GetRoleIds() const {
  std::vector<int32_t> ids;
  ids.reserve(m_listRoles.size());
  for (const DataBoatRoomRole& seat : m_listRoles) ids.push_back(seat.roleId);
  return ids;
}

std::vector<int32_t> DataBoatFormation::GetRoleTags() const {
  std::vector<int32_t> tags;
  for (const DataBoatRoomRole& seat : m_listRoles) {
    const std::vector<int32_t>& own = ship_record::CrewTags(seat.roleId);
    tags.insert(tags.end(), own.begin(), own.end());
  }
  return tags;
}

std::vector<int32_t> DataBoatFormation::GetActivateTags() const {
  std::vector<int32_t> covered;
  if (!dataBoatRoom) return covered;
  const std::optional<std::vector<int32_t>> required = dataBoatRoom->RequiredTags();
  if (!required) return covered;
  std::vector<int32_t> pool = GetRoleTags();
  for (const int32_t tagId : *required) {
    const auto found = std::ranges::find(pool, tagId);
    if (found == pool.end()) continue;
    covered.push_back(tagId);
    // A used tag is taken out of the pool so it cannot count twice: required 5, 5 against crew
    // tags 5, 8 covers just one 5, and IsSkillActivate then compares 1 with 2 and says no.
    pool.erase(found);
  }
  return covered;
}

}  // namespace tv
