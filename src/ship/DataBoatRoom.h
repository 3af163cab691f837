#pragma once
// One ship room: its kind, index and level, one seat list per formation type (every seat operation and
// query here uses the main one), and the room-skill rules over its seated crew. List position 0 of the
// ship is the captain room, whose single seat is position 1; the nine ordinary rooms (roomIndex 0 to 8)
// have as many seats as their level at the ship level (0: locked), at positions 0 to seats - 1.
//
// A room keeps its address for its whole life (the ship holds it by shared_ptr, and so may a room
// widget), so it cannot be copied. Its back reference to the ship is set at the ship's load and cleared
// when the ship goes; without a ship a room answers from its own level. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigShip.h"
#include "engine/core/Math.h"
#include "framework/GameEnums.h"
#include "framework/OrderedMap.h"
#include "ship/DataBoatFormation.h"

namespace tv {

class BaseRole;
class DataCenterBoat;

class DataBoatRoom {
 public:
  using RoomSkillRow = std::shared_ptr<const ConfigBoatRoomSkill>;

  static constexpr int32_t kCaptainRoom = 1;
  static constexpr int32_t kOrdinaryRoom = 2;
  // The highest room level.
  static constexpr int32_t kMaxRoomLevel = 3;

  DataBoatRoom() = default;
  DataBoatRoom(const DataBoatRoom&) = delete;
  DataBoatRoom& operator=(const DataBoatRoom&) = delete;

  // Gives the room an empty seat list for each of main, dungeon and role that it lacks, and sets the
  // back reference of all three.
  void InitBoatFomration();
  // Captain room 1; an ordinary room its table level at the ship level.
  void RefreshRoomLevel();

  // The main seat list.
  DataBoatFormation& GetBoatFormation();
  const DataBoatFormation& GetBoatFormation() const;

  // --- seats
  // Captain room 1; ordinary room the table's level at the ship level, read each time (0 without a row
  // or beyond the row's rooms); any other kind 0.
  int32_t GetMaxRoleCount() const;
  bool IsFull() const;
  bool IsEmpty() const;
  // Captain room: position 1 only; ordinary room: below the seat count.
  bool IsRolePosUnlock(int32_t rolePos) const;
  // Captain room, or a level above 2.
  bool IsMaxLevel() const;
  bool HaveRole(const BaseRole& role) const;
  bool HaveRole(int32_t roleId) const;
  // The seat of the member, or null.
  const DataBoatRoomRole* GetRoomRole(int32_t roleId) const;
  // The owned member on the first seat with that position, or null.
  BaseRole* GetRoleByPos(int32_t pos) const;
  const DataBoatRoomRole* GetDataBoatRoomRoleByPos(int32_t pos) const;
  bool IsPosHaveRole(int32_t pos) const;
  // The main seat list itself, in seating order.
  const std::vector<DataBoatRoomRole>& GetRoomRoles() const;
  std::vector<int32_t> GetRoleIds() const;
  // Some seated member has less power than role.
  bool CanChangeMorePowerRole(const BaseRole& role) const;
  // Seated members whose crew row lists the tag.
  int32_t GetRoleCountByTag(int32_t tagId) const;

  // --- room skill
  // Captain room: none; ordinary room: the row with roomId = roomIndex + 1 (none logged once per room).
  RoomSkillRow GetBoatRoomSkillConfig() const;
  // The required tags the seated crew cover (DataBoatFormation::GetActivateTags).
  std::vector<int32_t> GetActivateTags() const;
  // Ordinary room of level 2 or more whose two required tags are both covered.
  bool IsSkillActivate() const;
  // Every member suits the captain room and a room below level 2; otherwise a member whose crew row
  // lists the row's first tag, or any member when the room has no requirement. The id form looks the
  // owned member up first (false when not owned).
  bool IsMatchTag(const BaseRole& role) const;
  bool IsMatchTag(int32_t roleId) const;

  // --- pictures
  // "captain_room", or "room" + (roomIndex + 1).
  std::string GetRoomPath() const;
  std::string GetRoomThingPath() const;
  // The furniture's local position in the room; (0, 0, 0) for an unknown index.
  engine::Vector3 GetRoomThingPos() const;

  // --- seat changes, forwarded to the main list (see DataBoatFormation)
  void AddRole(BaseRole& role, int32_t roomPos, ESeatFormation isFormation);
  void AddRole(int32_t roleId, int32_t roomPos, ESeatFormation isFormation);
  void RemoveRole(int32_t roleId);
  void RemoveAllRole();
  void ChangeRolePos(int32_t pos1, int32_t pos2);
  void QuickAddRole();
  void AddRoleToMax(std::vector<BaseRole*>& roles, bool checkTag);

  bool IsCaptainRoom() const { return roomType == kCaptainRoom; }
  bool IsOrdinaryRoom() const { return roomType == kOrdinaryRoom; }

  // --- saved (roomIndex, level and roomType are recomputed at load)
  int32_t roomIndex = 0;
  int32_t level = 0;
  int32_t roomType = 0;
  OrderedMap<EFormationType, DataBoatFormation> dicBoatFormations;

  // --- not saved
  DataCenterBoat* dataCenterBoat = nullptr;

 private:
  // The row's tags at the room's level; none (logged once) without a row or with too few tags.
  std::optional<std::vector<int32_t>> RequiredTags() const;

  mutable bool reportedNoRow_ = false;
  mutable bool reportedShortRow_ = false;

  friend class DataBoatFormation;
};

}  // namespace tv
