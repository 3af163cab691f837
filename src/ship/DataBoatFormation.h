#pragma once
// The seats of one ship room for one formation type: who sits where, in the order they were seated.
// Only the main list of a room is ever filled. Seating sets the member's state to formation and unseating
// sets it free (each saves the crew record and announces the change); the ship scene's figures follow.
// These changes do not refresh the ship by themselves, except ChangeRolePos and QuickAddRole: the ship
// record's operations do. The back reference to the room is set by the room and lives as long as it.
// Main loop only.
#include <cstdint>
#include <vector>

#include "ship/ESeatFormation.h"

namespace tv {

class BaseRole;
class DataBoatRoom;

// One occupied seat.
struct DataBoatRoomRole {
  int32_t roleId = 0;
  int32_t rolePos = 0;
  bool operator==(const DataBoatRoomRole&) const = default;
};

class DataBoatFormation {
 public:
  // The seated count has reached the room's seats (always, without a room).
  bool IsFull() const;
  // Captain room: 1 when free; ordinary room: the lowest free position below the seat count; else -1.
  int32_t GetDefaultEmptyRolePos() const;

  // Nothing when full; a roomPos of -1 takes the default free position. Appends the seat, has the ship
  // scene place the figure, then sets the member's state to formation (whatever isFormation, which only
  // chooses the figure's pose). The id form looks the owned member up first (nothing when not owned).
  void AddRole(BaseRole& role, int32_t roomPos, ESeatFormation isFormation);
  void AddRole(int32_t roleId, int32_t roomPos, ESeatFormation isFormation);
  // Nothing without a seat; else the seat goes, the member (when owned) is set free and the figure parked.
  void RemoveRole(int32_t roleId);
  // Every seated member, one by one in seating order.
  void RemoveAllRole();
  // When both positions hold a seat: exchange them, refresh the ship and re-place the room's figures.
  void ChangeRolePos(int32_t pos1, int32_t pos2);
  // The room's quick fill: its crew and the strongest free crew, up to five, strongest first; a level-3
  // room seats tag-matching crew first, the captain room a captain-skill member first. Then refreshes.
  // Nothing at all when no crew member is free.
  void QuickAddRole();
  // Seats candidates from the shared list while the room has seats (a level-3 room only tag-matching
  // ones while checkTag holds; the captain room one, a captain-skill member first) and removes those it
  // seated from the list. No refresh.
  void AddRoleToMax(std::vector<BaseRole*>& roles, bool checkTag);

  // The seated ids in seating order.
  std::vector<int32_t> GetRoleIds() const;
  // Every seated member's crew-row tags, concatenated in seating order, duplicates kept.
  std::vector<int32_t> GetRoleTags() const;
  // The room skill's required tags at the room's level that the seated crew cover, each tag occurrence
  // covering one requirement; none when the room has no requirement (logged once per room).
  std::vector<int32_t> GetActivateTags() const;

  // --- saved
  std::vector<DataBoatRoomRole> m_listRoles;

  // --- not saved: set by the room
  DataBoatRoom* dataBoatRoom = nullptr;
};

}  // namespace tv
