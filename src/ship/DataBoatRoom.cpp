/*
 * Answers questions about one room and passes seat changes to its main seat list. Kind and index
 * select the rules: the captain room has fixed answers, while an ordinary room looks up its seats
 * by ship level and its skill tags by room number. The room and its seat lists refer to each
 * other, the lists asking back for seat limits and tags, so the back references must be set after
 * a load. roomType has to be set before the level is refreshed or seats are counted.
 */
#include "ship/DataBoatRoom.h"

#include <algorithm>
#include <array>

#include "crew/BaseRole.h"
#include "data/ConfigTables.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"
#include "ship/ShipRecordSupport.h"

namespace tv {
namespace {

constexpr EFormationType kFormationTypes[] = {EFormationType::main, EFormationType::dungeon,
                                              EFormationType::role};

// Furniture of the ordinary rooms by roomIndex.
constexpr std::array<float, 9> kThingX{1.8f, 1.65f, 1.82f, 1.75f, 1.67f, 1.67f, 1.59f, 1.64f, 1.94f};
// Paired with kThingX by index. GetRoomThingPos checks the index against kThingX alone, so both
// arrays must keep the same length.
constexpr std::array<float, 9> kThingY{-0.43f, -0.38f, -0.45f, -0.69f, -0.16f,
                                       -0.37f, -0.49f, -0.61f, -0.82f};

int32_t TableRoomLevel(int32_t boatLevel, int32_t roomIndex) {
  const ConfigTables* tables = ConfigTables::Current();
  // Without tables the level is 0, which makes an ordinary room count as locked.
  return tables ? tables->boatList.GetRoomLevel(boatLevel, roomIndex) : 0;
}

}  // namespace

void DataBoatRoom::InitBoatFomration() {
  // try_emplace leaves a list that is already there untouched, so loaded seats survive.
  for (const EFormationType type : kFormationTypes) dicBoatFormations.try_emplace(type);
  // The pointer is not saved, so it is set again here; a list without it reports itself full and
  // refuses everyone.
  for (auto& [type, formation] : dicBoatFormations) formation.dataBoatRoom = this;
}

void DataBoatRoom::RefreshRoomLevel() {
  // Stores a snapshot. When the ship's level rises, GetMaxRoleCount follows at once, but level and
  // the skill rules that use it wait for this call.
  level = IsCaptainRoom() ? 1 : TableRoomLevel(dataCenterBoat ? dataCenterBoat->m_iBoatLevel : 0, roomIndex);
}

DataBoatFormation& DataBoatRoom::GetBoatFormation() {
  auto [found, added] = dicBoatFormations.try_emplace(EFormationType::main);
  // Set on each access, so seat changes made through the room work even if InitBoatFomration has
  // not run.
  found->second.dataBoatRoom = this;
  return found->second;
}

const DataBoatFormation& DataBoatRoom::GetBoatFormation() const {
  // A const room cannot add the missing list, so it lends this shared empty one. It has no room
  // behind it and therefore no seats or tags, and being static it keeps returned references valid.
  static const DataBoatFormation none;
  const auto found = dicBoatFormations.find(EFormationType::main);
  return found == dicBoatFormations.end() ? none : found->second;
}

// ---------------------------------------------------------------- seats

int32_t DataBoatRoom::GetMaxRoleCount() const {
  if (IsCaptainRoom()) return 1;
  if (!IsOrdinaryRoom()) return 0;
  // A room whose ship has gone keeps the level it last had.
  return dataCenterBoat ? TableRoomLevel(dataCenterBoat->m_iBoatLevel, roomIndex) : level;
}

bool DataBoatRoom::IsFull() const {
  // Uses >= because more members may be seated than the table now allows; such a room still counts
  // as full.
  return static_cast<int64_t>(GetRoomRoles().size()) >= GetMaxRoleCount();
}

bool DataBoatRoom::IsEmpty() const {
  return GetRoomRoles().empty();
}

bool DataBoatRoom::IsRolePosUnlock(int32_t rolePos) const {
  // The captain's seat is numbered 1, so position 0 is refused there although it is the first seat
  // of an ordinary room.
  if (IsCaptainRoom()) return rolePos == 1;
  return rolePos >= 0 && rolePos < GetMaxRoleCount();
}

bool DataBoatRoom::IsMaxLevel() const {
  // The captain room stays at level 1, so its level alone would never reach the maximum.
  return IsCaptainRoom() || level >= kMaxRoomLevel;
}

bool DataBoatRoom::HaveRole(const BaseRole& role) const {
  return HaveRole(role.Id);
}

bool DataBoatRoom::HaveRole(int32_t roleId) const {
  return GetRoomRole(roleId) != nullptr;
}

const DataBoatRoomRole* DataBoatRoom::GetRoomRole(int32_t roleId) const {
  const auto& seats = GetRoomRoles();
  const auto found = std::ranges::find(seats, roleId, &DataBoatRoomRole::roleId);
  // Points into the seat list itself, so the result must not be kept across a seat change.
  return found == seats.end() ? nullptr : &*found;
}

BaseRole* DataBoatRoom::GetRoleByPos(int32_t pos) const {
  const DataBoatRoomRole* seat = GetDataBoatRoomRoleByPos(pos);
  // Null has two causes: nobody sits there, or the seated id is not an owned member. IsPosHaveRole
  // tells them apart.
  return seat ? ship_record::Member(seat->roleId) : nullptr;
}

const DataBoatRoomRole* DataBoatRoom::GetDataBoatRoomRoleByPos(int32_t pos) const {
  const auto& seats = GetRoomRoles();
  const auto found = std::ranges::find(seats, pos, &DataBoatRoomRole::rolePos);
  return found == seats.end() ? nullptr : &*found;
}

bool DataBoatRoom::IsPosHaveRole(int32_t pos) const {
  return GetDataBoatRoomRoleByPos(pos) != nullptr;
}

const std::vector<DataBoatRoomRole>& DataBoatRoom::GetRoomRoles() const {
  return GetBoatFormation().m_listRoles;
}

std::vector<int32_t> DataBoatRoom::GetRoleIds() const {
  return GetBoatFormation().GetRoleIds();
}

bool DataBoatRoom::CanChangeMorePowerRole(const BaseRole& role) const {
  const int32_t power = role.GetPower();
  return std::ranges::any_of(GetRoomRoles(), [power](const DataBoatRoomRole& seat) {
    const BaseRole* seated = ship_record::Member(seat.roleId);
    // Strictly weaker: with 40 and 55 seated, a member of power 50 qualifies and one of power 40
    // does not. An empty room gives false.
    return seated && seated->GetPower() < power;
  });
}

int32_t DataBoatRoom::GetRoleCountByTag(int32_t tagId) const {
  return static_cast<int32_t>(std::ranges::count_if(GetRoomRoles(), [tagId](const DataBoatRoomRole& seat) {
    const std::vector<int32_t>& tags = ship_record::CrewTags(seat.roleId);
    // Counts members, not tags, so one who lists the tag twice still adds 1.
    return std::ranges::find(tags, tagId) != tags.end();
  }));
}

// ---------------------------------------------------------------- room skill

DataBoatRoom::RoomSkillRow DataBoatRoom::GetBoatRoomSkillConfig() const {
  if (!IsOrdinaryRoom()) return nullptr;
  const ConfigTables* tables = ConfigTables::Current();
  // Room numbers in the table start at 1, so roomIndex 0 reads row 1.
  RoomSkillRow row = tables ? tables->boatRoomSkillList.GetConfig(roomIndex + 1) : nullptr;
  if (!row && !reportedNoRow_) {
    reportedNoRow_ = true;
    Log::Warning("ship room " + std::to_string(roomIndex + 1) + " has no boat_room_skill row: no room skill");
  }
  return row;
}

std::optional<std::vector<int32_t>> DataBoatRoom::RequiredTags() const {
  const RoomSkillRow row = GetBoatRoomSkillConfig();
  if (!row) return std::nullopt;
  // An absent result means the row has too few tags for this level, which is different from an
  // empty list of requirements.
  std::optional<std::vector<int32_t>> required = row->GetRoleType(level);
  if (!required && !reportedShortRow_) {
    reportedShortRow_ = true;
    Log::Warning("boat_room_skill row " + std::to_string(row->roomId) + " lists fewer tags than level " +
                 std::to_string(level) + ": no room skill");
  }
  return required;
}

std::vector<int32_t> DataBoatRoom::GetActivateTags() const {
  return GetBoatFormation().GetActivateTags();
}

bool DataBoatRoom::IsSkillActivate() const {
  // Checked before the tags are looked up, so a locked or level 1 room does not cause a warning
  // about its row.
  if (!IsOrdinaryRoom() || level < 2) return false;
  const std::optional<std::vector<int32_t>> required = RequiredTags();
  // Comparing sizes is enough, because GetActivateTags returns only required tags, each occurrence
  // at most once. Required 3, 7 with only 3 covered gives 2 against 1, so the skill is off.
  return required && required->size() == GetActivateTags().size();
}

bool DataBoatRoom::IsMatchTag(const BaseRole& role) const {
  if (IsCaptainRoom() || level < 2) return true;
  const RoomSkillRow row = GetBoatRoomSkillConfig();
  // Reads the level 2 tags even for a level 3 room and uses only the first, so a member may match
  // here without covering the whole requirement. Missing tags make everyone match, whereas in
  // IsSkillActivate a missing row keeps the skill off.
  const std::optional<std::vector<int32_t>> required = row ? row->GetRoleType(2) : std::nullopt;
  if (!required || required->empty()) return true;
  const std::vector<int32_t>& tags = ship_record::CrewTags(role.Id);
  return std::ranges::find(tags, required->front()) != tags.end();
}

bool DataBoatRoom::IsMatchTag(int32_t roleId) const {
  const BaseRole* role = ship_record::Member(roleId);
  // An unknown id fails even for the captain room, which accepts every owned member.
  return role && IsMatchTag(*role);
}

// ---------------------------------------------------------------- pictures

std::string DataBoatRoom::GetRoomPath() const {
  // The same numbering from 1 as the skill rows: roomIndex 0 gives "room1".
  return IsCaptainRoom() ? "captain_room" : "room" + std::to_string(roomIndex + 1);
}

std::string DataBoatRoom::GetRoomThingPath() const {
  return IsCaptainRoom() ? "Boat/Texture/captain_room_thing.png"
                         : "Boat/Texture/room" + std::to_string(roomIndex + 1) + "_thing.png";
}

engine::Vector3 DataBoatRoom::GetRoomThingPos() const {
  // Answered before the arrays are read, so the captain room's roomIndex plays no part.
  if (IsCaptainRoom()) return {1.682f, -0.49f, 0};
  if (roomIndex < 0 || static_cast<size_t>(roomIndex) >= kThingX.size()) return {0, 0, 0};
  // For example, roomIndex 2 gives (1.82, -0.45, 0).
  return {kThingX[static_cast<size_t>(roomIndex)], kThingY[static_cast<size_t>(roomIndex)], 0};
}

// ---------------------------------------------------------------- seat changes

void DataBoatRoom::AddRole(BaseRole& role, int32_t roomPos, ESeatFormation isFormation) {
  // Like the changes below, this goes through the non-const GetBoatFormation, which creates a
  // missing main list and sets its back reference before anyone is seated.
  GetBoatFormation().AddRole(role, roomPos, isFormation);
}

void DataBoatRoom::AddRole(int32_t roleId, int32_t roomPos, ESeatFormation isFormation) {
  GetBoatFormation().AddRole(roleId, roomPos, isFormation);
}

void DataBoatRoom::RemoveRole(int32_t roleId) {
  // Ends the life of seat pointers handed out earlier by GetRoomRole or GetDataBoatRoomRoleByPos.
  GetBoatFormation().RemoveRole(roleId);
}

void DataBoatRoom::RemoveAllRole() {
  GetBoatFormation().RemoveAllRole();
}

void DataBoatRoom::ChangeRolePos(int32_t pos1, int32_t pos2) {
  GetBoatFormation().ChangeRolePos(pos1, pos2);
}

void DataBoatRoom::QuickAddRole() {
  GetBoatFormation().QuickAddRole();
}

void DataBoatRoom::AddRoleToMax(std::vector<BaseRole*>& roles, bool checkTag) {
  // The list is changed in place, so a caller filling several rooms can pass the same one on and
  // nobody is seated twice.
  GetBoatFormation().AddRoleToMax(roles, checkTag);
}

}  // namespace tv
