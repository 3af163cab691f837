/*
 * Turns the ship record into JSON and back, and carries out seat changes, crew queries and
 * level-ups on the rooms it holds. Load gathers the stored rooms, InitData completes and repairs
 * them, and only then are the tag counts and the remembered seats derived. The seat methods change
 * a room and then call RefreshBoatRoom, which rebuilds the id copy and the power, fires the events
 * and saves when the seats differ from the remembered ones; ClearAllRole leaves that refresh to
 * its caller. The tag counts are a running tally beside the seats, so code that changes a room
 * directly has to adjust or recount them.
 */
#include "ship/DataCenterBoat.h"

#include <algorithm>
#include <set>
#include <utility>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigNeighbours.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/JsonWriter.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Runtime.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "framework/UtilString.h"
#include "framework/UtilityAssembly.h"
#include "framework/UtilityText.h"
#include "platform/AnalyticsTools.h"
#include "progression/FunctionManager.h"
#include "ship/ShipRecordSupport.h"

namespace tv {
namespace {

// A stored formation whose name is not one of these is skipped by ReadRoom, so a new saved
// formation type has to be added here to survive a load.
constexpr EFormationType kSavedFormations[] = {EFormationType::main, EFormationType::dungeon,
                                               EFormationType::role};

// The formation type saved under that member name; none for any other name.
std::optional<EFormationType> SavedFormation(std::string_view name) {
  // WriteRoom takes its key from ToText, while this compares with EnumMemberName; both must give
  // the same text for a saved formation to be found again.
  for (const EFormationType type : kSavedFormations)
    if (EnumMemberName(type) == name) return type;
  return std::nullopt;
}

// ---------------------------------------------------------------- saved form

void LogStored(const std::string& what) {
  Log::Error("DataCenter_Boat: " + what);
}

void WriteSeats(JsonWriter& out, const std::vector<DataBoatRoomRole>& seats) {
  out.StartObject();
  out.Key("m_listRoles");
  out.StartArray();
  for (const DataBoatRoomRole& seat : seats) {
    out.StartObject();
    out.Key("roleId");
    out.Int(seat.roleId);
    out.Key("rolePos");
    out.Int(seat.rolePos);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
}

// ReadRoom does not read the index, level and type back: InitData sets index and type from the
// list position and has the room refresh its level.
void WriteRoom(JsonWriter& out, const DataBoatRoom& room) {
  out.StartObject();
  out.Key("roomIndex");
  out.Int(room.roomIndex);
  out.Key("level");
  out.Int(room.level);
  out.Key("roomType");
  out.Int(room.roomType);
  out.Key("dicBoatFormations");
  out.StartObject();
  for (const auto& [type, formation] : room.dicBoatFormations) {
    out.Key(ToText(type));
    WriteSeats(out, formation.m_listRoles);
  }
  out.EndObject();
  out.EndObject();
}

// The seats of one stored list; a seat that is not two integers is logged and skipped.
std::vector<DataBoatRoomRole> ReadSeats(const JsonValue& formation, const std::string& where) {
  std::vector<DataBoatRoomRole> seats;
  const std::optional<JsonValue> list = formation.IsObject() ? formation.Find("m_listRoles") : std::nullopt;
  // An absent or null list is an ordinary empty room and is not logged; only a value of another
  // kind is.
  if (!list || list->IsNull()) return seats;
  if (!list->IsArray()) {
    LogStored(where + " is no seat list; it is left empty");
    return seats;
  }
  for (size_t i = 0; i < list->Size(); ++i) {
    const JsonValue seat = list->Element(i);
    const std::optional<JsonValue> roleId = seat.IsObject() ? seat.Find("roleId") : std::nullopt;
    const std::optional<JsonValue> rolePos = seat.IsObject() ? seat.Find("rolePos") : std::nullopt;
    const std::optional<int32_t> id = roleId ? roleId->Int32() : std::nullopt;
    const std::optional<int32_t> pos = rolePos ? rolePos->Int32() : std::nullopt;
    // Both numbers are needed, so a half-readable seat goes as a whole and the others keep their
    // order. With crew 5 at position 0 followed by a seat that has only roleId 7, the result is
    // crew 5 alone and a log line for seat 1.
    if (!id || !pos) {
      LogStored(where + " seat " + std::to_string(i) + " is not a crew id and a position; it is dropped");
      continue;
    }
    seats.push_back({*id, *pos});
  }
  return seats;
}

// Returns a room even for a damaged entry, because the list position decides which room it is: an
// unreadable third entry still fills position 2, and later rooms do not move up.
std::shared_ptr<DataBoatRoom> ReadRoom(const JsonValue& stored, size_t position) {
  auto room = std::make_shared<DataBoatRoom>();
  const std::string where = "room " + std::to_string(position);
  const std::optional<JsonValue> formations =
      stored.IsObject() ? stored.Find("dicBoatFormations") : std::nullopt;
  if (!formations || !formations->IsObject()) {
    if (!stored.IsObject() || (formations && !formations->IsNull()))
      LogStored(where + " holds no seat lists; it starts empty");
    return room;
  }
  for (size_t i = 0; i < formations->MemberCount(); ++i) {
    const std::string name(formations->MemberName(i));
    const std::optional<EFormationType> type = SavedFormation(name);
    if (!type) {
      LogStored(where + " names an unknown formation \"" + name + "\"; it is skipped");
      continue;
    }
    // The first list read for a formation stays, so a repeated member name does not overwrite it.
    if (room->dicBoatFormations.contains(*type)) continue;
    room->dicBoatFormations[*type].m_listRoles = ReadSeats(formations->MemberValue(i), where + " " + name);
  }
  return room;
}

}  // namespace

// ---------------------------------------------------------------- record

DataCenterBoat::DataCenterBoat() = default;

// Rooms are shared, and only those still pointing at this record are detached; a room attached to
// another record keeps its link.
DataCenterBoat::~DataCenterBoat() {
  // A room widget may keep a room longer than its ship.
  for (const auto& room : m_listDataBoatRooms)
    if (room && room->dataCenterBoat == this) room->dataCenterBoat = nullptr;
}

std::optional<std::string> DataCenterBoat::ToJson(std::string* error) const {
  JsonWriter out;
  out.StartObject();
  out.Key("m_listDataBoatRooms");
  out.StartArray();
  for (const auto& room : m_listDataBoatRooms)
    if (room) WriteRoom(out, *room);
  out.EndArray();
  out.Key("m_iBoatLevel");
  out.Int(m_iBoatLevel);
  out.Key("dicRoleLabelCount");
  out.StartObject();
  // JSON member names are text, so the tag id is written as a string. Load does not read these
  // counts back but recounts them from the seats.
  for (const auto& [tagId, count] : dicRoleLabelCount) {
    out.Key(std::to_string(tagId));
    out.Int(count);
  }
  out.EndObject();
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void DataCenterBoat::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
  // The remembered seats move on only when the JSON could be written; after a writer error changed
  // seats still differ, and the next RefreshBoatRoom tries to save again.
  if (json) savedSeats_ = Seats();
}

void DataCenterBoat::Load() {
  // The stored values are collected in locals first, so when LoadJson reports failure the present
  // rooms and level stay as they are and only go through InitData.
  std::vector<std::shared_ptr<DataBoatRoom>> rooms;
  std::optional<int32_t> level;
  const bool read = LoadJson([&rooms, &level](const JsonValue& root) {
    if (const std::optional<JsonValue> stored = root.Find("m_iBoatLevel")) {
      level = stored->Int32();
      if (!level) LogStored("the level is no integer; it reads as 1");
    }
    const std::optional<JsonValue> list = root.Find("m_listDataBoatRooms");
    if (!list || list->IsNull()) return;
    if (!list->IsArray()) return LogStored("the rooms are no list; the ship starts with empty rooms");
    if (list->Size() > static_cast<size_t>(kRoomCount))
      LogStored("holds " + std::to_string(list->Size()) + " rooms; those after the tenth are ignored");
    for (size_t i = 0; i < list->Size() && i < static_cast<size_t>(kRoomCount); ++i)
      rooms.push_back(ReadRoom(list->Element(i), i));
  });
  if (read) {
    // Someone else may still hold an old room after the list is replaced, so its link to this
    // record is cleared first. InitData links the new rooms.
    for (const auto& room : m_listDataBoatRooms)
      if (room->dataCenterBoat == this) room->dataCenterBoat = nullptr;
    m_listDataBoatRooms = std::move(rooms);
    m_iBoatLevel = level.value_or(1);
  }
  // A negative level is logged, while 0 turns into 1 silently; a stored -3 gives one log line and
  // level 1.
  if (m_iBoatLevel < 0) LogStored("the level " + std::to_string(m_iBoatLevel) + " reads as 1");
  if (m_iBoatLevel <= 0) m_iBoatLevel = 1;
  // InitData may drop seats, so it has to come before the two steps below: counting tags earlier
  // would include crew who are no longer aboard. The seats remembered are the repaired ones, so a
  // later refresh with the same seats does not save.
  InitData();
  AddDicRoleLabelTotal();
  savedSeats_ = Seats();
}

void DataCenterBoat::InitData() {
  for (int32_t position = 0; position < kRoomCount; ++position) {
    // Only missing positions are filled and rooms already in the list are reused, so a repeated
    // call keeps their addresses.
    if (static_cast<size_t>(position) >= m_listDataBoatRooms.size())
      m_listDataBoatRooms.push_back(std::make_shared<DataBoatRoom>());
    DataBoatRoom& room = *m_listDataBoatRooms[static_cast<size_t>(position)];
    room.dataCenterBoat = this;
    room.roomType = position == 0 ? DataBoatRoom::kCaptainRoom : DataBoatRoom::kOrdinaryRoom;
    // Ordinary rooms are numbered from 0 on their own: position 1 has roomIndex 0 and position 9
    // has roomIndex 8. The captain room also has index 0, so an index identifies a room only
    // together with its type.
    room.roomIndex = position == 0 ? 0 : position - 1;
    room.RefreshRoomLevel();
    room.InitBoatFomration();
  }
  // Runs after the loop, so every room has refreshed its level and set up its formations before
  // its seats are judged against the positions it unlocks.
  RepairSeats();
  // The handlers are created anew on each call, so a pointer obtained from GetFormationHandler
  // must not be kept across it. The role formation gets no handler, although its seats are saved.
  dicFormationHandler.clear();
  dicFormationHandler.insert_or_assign(EFormationType::main, std::make_shared<BoatFormationMainHandler>());
  dicFormationHandler.insert_or_assign(EFormationType::dungeon,
                                       std::make_shared<BoatFormationDungeonHandler>());
  const DataCenterRole* roster = records::Roster();
  roleIds = GetAllRoleIds();
  // Set without an event; it becomes the old value that the next RefreshTotalPower reports.
  m_iTotalPower = roster ? roster->GetFormationTotalPower(roleIds) : 0;
}

void DataCenterBoat::RepairSeats() {
  const DataCenterRole* roster = records::Roster();
  // Crew ids are tracked across all rooms, positions only within one room. Rooms are visited in
  // list order, so a member stored in rooms 0 and 3 keeps the seat in room 0, provided that seat
  // is otherwise sound.
  std::set<int32_t> seated;
  std::vector<int32_t> dropped;
  for (size_t position = 0; position < m_listDataBoatRooms.size(); ++position) {
    DataBoatRoom& room = *m_listDataBoatRooms[position];
    std::vector<DataBoatRoomRole>& seats = room.GetBoatFormation().m_listRoles;
    std::set<int32_t> taken;
    std::erase_if(seats, [&](const DataBoatRoomRole& seat) {
      const std::string where = "room " + std::to_string(position) + " crew " + std::to_string(seat.roleId);
      std::string fault;
      // Without a roster (a world without crew) ownership cannot be told, so it is not judged.
      if (roster && !roster->GetRoleById(seat.roleId))
        fault = "is not owned";
      else if (seated.contains(seat.roleId))
        fault = "is seated twice";
      else if (!room.IsRolePosUnlock(seat.rolePos) || taken.contains(seat.rolePos))
        fault = "sits at position " + std::to_string(seat.rolePos) + ", which the room does not offer";
      // Only a kept seat claims its member and position. With unlocked positions and owned crew,
      // the seats 7 at 0, 7 at 1 and 8 at 1 lose the second one as a duplicate, and crew 8 still
      // gets position 1.
      if (fault.empty()) {
        seated.insert(seat.roleId);
        taken.insert(seat.rolePos);
        return false;
      }
      LogStored(where + " " + fault + "; the seat is dropped");
      dropped.push_back(seat.roleId);
      return true;
    });
  }
  // Waits until all rooms are judged, because a member dropped from one room may hold a sound seat
  // in a later one and must then stay in formation. Crew in any other state keep that state.
  for (const int32_t roleId : dropped) {
    BaseRole* role = ship_record::Member(roleId);
    if (role && !seated.contains(roleId) && role->roleState.IsInState(ERoleState::formation)) {
      role->ChangeRoleState(ERoleState::free);
      seated.insert(roleId);  // set free once
    }
  }
}

DataCenterBoat::SeatLists DataCenterBoat::Seats() const {
  SeatLists seats;
  seats.reserve(m_listDataBoatRooms.size());
  // Each room adds an entry even when empty, so a move between rooms shows up: crew 5 going from
  // the first room to an empty second one changes this list, while GetAllRoleIds may stay the
  // same.
  for (const auto& room : m_listDataBoatRooms) seats.push_back(room->GetRoomRoles());
  return seats;
}

// ---------------------------------------------------------------- rooms

DataBoatRoom* DataCenterBoat::GetCaptainRoom() const {
  return GetBoatRoom(0);
}

DataBoatRoom* DataCenterBoat::GetBoatRoom(int32_t position) const {
  if (position < 0 || static_cast<size_t>(position) >= m_listDataBoatRooms.size()) return nullptr;
  return m_listDataBoatRooms[static_cast<size_t>(position)].get();
}

int32_t DataCenterBoat::GetRoomIndex(const DataBoatRoom& boatRoom) const {
  for (size_t position = 0; position < m_listDataBoatRooms.size(); ++position) {
    const DataBoatRoom& room = *m_listDataBoatRooms[position];
    // Compares type and index instead of the address, so a copy of a room is found too.
    if (room.roomType == boatRoom.roomType && room.roomIndex == boatRoom.roomIndex)
      return static_cast<int32_t>(position);
  }
  return -1;
}

DataBoatRoom* DataCenterBoat::GetRoleInBoatRoom(int32_t roleId) const {
  for (const auto& room : m_listDataBoatRooms)
    if (room->HaveRole(roleId)) return room.get();
  return nullptr;
}

const BoatFormationHandler* DataCenterBoat::GetFormationHandler() const {
  // The handlers exist only once InitData has run; before that the answer is null.
  const auto found = dicFormationHandler.find(EFormationType::main);
  return found == dicFormationHandler.end() ? nullptr : found->second.get();
}

ConfigBoatList::RowPtr DataCenterBoat::GetCurrentLevelConfig() const {
  const ConfigTables* tables = player_data::Tables();
  return tables ? tables->boatList.GetBoatConfig(m_iBoatLevel) : nullptr;
}

int32_t DataCenterBoat::GetBoatStage() const {
  const auto row = GetCurrentLevelConfig();
  return row ? row->stage : 0;
}

bool DataCenterBoat::IsNewStage() const {
  const ConfigTables* tables = player_data::Tables();
  return tables && tables->boatList.IsBoatNewStage(m_iBoatLevel);
}

int32_t DataCenterBoat::GetBoatRoomCount() const {
  // Stage 2 gives 7 rooms. Without a config row the stage is 0, which still leaves 1. The room
  // list itself holds ten rooms after InitData whatever the stage.
  return GetBoatStage() * 3 + 1;
}

int32_t DataCenterBoat::GetBoxMax() const {
  const auto row = GetCurrentLevelConfig();
  return row ? row->boxMax : 0;
}

int32_t DataCenterBoat::GetMaxRoleCount() const {
  int64_t seats = 0;
  // Added in 64 bits and brought into the int32_t range by ClampedSum at the end.
  for (const auto& room : m_listDataBoatRooms) seats += room->GetMaxRoleCount();
  return player_data::ClampedSum(seats, 0);
}

bool DataCenterBoat::IsFull() const {
  return std::ranges::all_of(m_listDataBoatRooms, [](const auto& room) { return room->IsFull(); });
}

// ---------------------------------------------------------------- seat changes

void DataCenterBoat::AddRole(BaseRole& role, ESeatFormation isFormation) {
  if (IsRoleInBoat(role)) return;
  const auto room = std::ranges::find_if(m_listDataBoatRooms, [](const auto& r) { return !r->IsFull(); });
  if (room == m_listDataBoatRooms.end()) return;
  (*room)->AddRole(role, -1, isFormation);
  // The refresh may save before the tag counts below are updated, so the stored counts can lag one
  // change behind; Load recounts them anyway.
  RefreshBoatRoom();
  AddDicRoleLabel(role.Id);
}

void DataCenterBoat::AddToRoom(DataBoatRoom& boatRoom, int32_t roomPos, int32_t roleId) {
  if (!boatRoom.IsFull()) {
    const DataCenterRole* roster = records::Roster();
    // The result is null without a roster, without a free member for -1, or for an id not owned.
    // The room then stays unchanged and neither refresh nor tag count runs.
    BaseRole* role = !roster        ? nullptr
                     : roleId == -1 ? roster->GetFreeMaxFightCapacity()
                                    : roster->GetRoleById(roleId);
    if (role) {
      boatRoom.AddRole(*role, roomPos, ESeatFormation::Inside);
      RefreshBoatRoom();
      AddDicRoleLabel(role->Id);
    }
  }
  ReportFormationCount();
}

void DataCenterBoat::AddRoleToRoom(DataBoatRoom& boatRoom, int32_t roleId) {
  if (!boatRoom.IsFull()) {
    BaseRole* role = ship_record::Member(roleId);
    if (role && !IsRoleInBoat(*role)) {
      boatRoom.AddRole(*role, -1, ESeatFormation::Inside);
      RefreshBoatRoom();
      AddDicRoleLabel(roleId);
    }
  }
  ReportFormationCount();
}

void DataCenterBoat::MoveRole(DataBoatRoom& toRoom, int32_t roleId) {
  BaseRole* role = ship_record::Member(roleId);
  DataBoatRoom* from = GetRoleInBoatRoom(roleId);
  // Everything is checked before the first change, so a refused move leaves the member seated
  // where they were. A full target refuses even when it is the member's own room.
  if (!role || !from || toRoom.IsFull()) return;
  // The member leaves the old seat before taking the new one, so they are never listed in two
  // rooms. The same crew stay aboard, which is why the tag counts need no change.
  from->RemoveRole(roleId);
  toRoom.AddRole(*role, -1, ESeatFormation::Inside);
  RefreshBoatRoom();
}

void DataCenterBoat::RemoveRole(int32_t roleId) {
  if (DataBoatRoom* room = GetRoleInBoatRoom(roleId)) {
    room->RemoveRole(roleId);
    RefreshBoatRoom();
    RemoveDicRoleLabel(roleId);
  }
  ReportFormationCount();
}

void DataCenterBoat::QuickAddRole(const std::vector<int32_t>& roleIds) {
  // Clearing comes first so that the state test below judges members who were aboard after they
  // have given up their seats.
  ClearAllRole();
  // The parameter hides the member of the same name. A caller must not pass the record's own
  // roleIds, because the refresh inside AddRole replaces that vector while this loop is still
  // reading the list.
  for (const int32_t roleId : roleIds) {
    BaseRole* role = ship_record::Member(roleId);
    // Crew at the port or on a levy stay where they are.
    if (!role || !role->roleState.IsInState(ERoleState::free)) {
      Log::Warning("quick formation: crew " + std::to_string(roleId) +
                   (role ? " is not free" : " is not owned") + "; it is not seated");
      continue;
    }
    AddRole(*role, ESeatFormation::Inside);
  }
  const BoatFormationHandler* handler = GetFormationHandler();
  // Asked for only after the requested members are seated, so the handler chooses from the crew as
  // they stand then.
  std::vector<BaseRole*> candidates = handler ? handler->GetFormationableRoles() : std::vector<BaseRole*>{};
  // Tag matches are placed in all rooms before anyone else is. Merging the two loops would let an
  // early room fill up with crew who match a later one.
  for (const auto& room : m_listDataBoatRooms) room->AddRoleToMax(candidates, true);
  for (const auto& room : m_listDataBoatRooms) room->AddRoleToMax(candidates, false);
  // AddRoleToMax is called on the rooms directly, without AddDicRoleLabel, so the counts are
  // rebuilt from the seats. The rebuild clears first, so members already counted by AddRole are
  // not counted twice.
  AddDicRoleLabelTotal();
  RefreshBoatRoom();
}

void DataCenterBoat::ClearAllRole() {
  for (const auto& room : m_listDataBoatRooms) room->RemoveAllRole();
  dicRoleLabelCount.clear();
}

void DataCenterBoat::RefreshBoatRoom() {
  const int32_t roleCount = GetRolesCount();
  // The exchange stores the new ids and hands back the previous ones for the event. When crew 5
  // joins crew 3 in a later seat, origin is {3}, roleIds is {3, 5} and roleCount is 2.
  std::vector<int32_t> origin = std::exchange(roleIds, GetAllRoleIds());
  RefreshTotalPower();
  player_data::Fire(this, BoatRoomChangeEventArgs::Create(roleCount, std::move(origin), roleIds));
  // Swaps and moves keep the id sequence yet change seats, which must be kept too.
  if (Seats() != savedSeats_) Save();
}

void DataCenterBoat::ReportFormationCount() const {
  if (engine::Runtime::HasCurrent()) AnalyticsTools::UserSetFormationCount(engine::Runtime::Current());
}

// ---------------------------------------------------------------- queries

std::vector<int32_t> DataCenterBoat::GetAllRoleIds() const {
  std::vector<int32_t> ids;
  for (const auto& room : m_listDataBoatRooms)
    for (const DataBoatRoomRole& seat : room->GetRoomRoles()) ids.push_back(seat.roleId);
  return ids;
}

int32_t DataCenterBoat::GetRolesCount() const {
  size_t count = 0;
  for (const auto& room : m_listDataBoatRooms) count += room->GetRoomRoles().size();
  return static_cast<int32_t>(count);
}

bool DataCenterBoat::IsRoleInBoat(const BaseRole& role) const {
  return IsRoleInBoat(role.Id);
}

bool DataCenterBoat::IsRoleInBoat(int32_t roleId) const {
  return GetRoleInBoatRoom(roleId) != nullptr;
}

bool DataCenterBoat::IsTagInBoat(int32_t tagId) const {
  return GetBoatTagCount(tagId) > 0;
}

int32_t DataCenterBoat::GetBoatTagCount(int32_t tagId) const {
  int32_t count = 0;
  for (const int32_t roleId : GetAllRoleIds()) {
    const std::vector<int32_t>& tags = ship_record::CrewTags(roleId);
    // Counts a member once however often the row lists the tag, whereas the kept tally adds one
    // for each listing.
    if (std::ranges::find(tags, tagId) != tags.end()) ++count;
  }
  return count;
}

int32_t DataCenterBoat::GetLableCount(int32_t label) const {
  return player_data::TotalOf(dicRoleLabelCount, label);
}

std::vector<std::shared_ptr<const RoleBindingSkill>> DataCenterBoat::GetBindingSKills() const {
  std::vector<std::shared_ptr<const RoleBindingSkill>> skills;
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return skills;
  for (const int32_t roleId : GetAllRoleIds()) {
    const auto row = tables->roleList.GetRoleById(roleId);
    if (!row) continue;
    const auto& own = row->GetBindingSkills();
    // Nothing is merged: a skill present in the rows of two seated members appears twice.
    skills.insert(skills.end(), own.begin(), own.end());
  }
  return skills;
}

bool DataCenterBoat::IsCaptainRoomEmpty() const {
  const DataBoatRoom* captain = GetCaptainRoom();
  return !captain || captain->IsEmpty();
}

bool DataCenterBoat::HaveMorePowerRole() const {
  const DataCenterRole* roster = records::Roster();
  // Testing the strongest free member is enough, since a weaker one could not outdo anyone this
  // one does not.
  const BaseRole* strongest = roster ? roster->GetFreeMaxFightCapacity() : nullptr;
  if (!strongest) return false;
  return std::ranges::any_of(m_listDataBoatRooms, [strongest](const auto& room) {
    return room->CanChangeMorePowerRole(*strongest);
  });
}

bool DataCenterBoat::HaveFormationRedDot() const {
  const DataCenterRole* roster = records::Roster();
  if (!IsFull() && roster && !roster->GetFreeRoles(0).empty()) return true;
  return HaveMorePowerRole();
}

void DataCenterBoat::RefreshTotalPower() {
  const int32_t origin = m_iTotalPower;
  const DataCenterRole* roster = records::Roster();
  // Reads the ids from the rooms, not from the roleIds copy, so the result is current even when
  // called outside RefreshBoatRoom.
  m_iTotalPower = roster ? roster->GetFormationTotalPower(GetAllRoleIds()) : 0;
  player_data::Fire(this, PowerChangeEventArgs::Create(origin, m_iTotalPower));
}

OrderedMap<ESkillEffect, int32_t> DataCenterBoat::GetRoomEffects() const {
  OrderedMap<ESkillEffect, int32_t> effects;
  for (const auto& room : m_listDataBoatRooms) {
    if (!room->IsSkillActivate()) continue;
    const auto row = room->GetBoatRoomSkillConfig();
    if (!row || !row->effect || row->effect->size() < 2) continue;
    // The first number is the effect and the second its value; further numbers are ignored. Two
    // active rooms with {3, 10} and {3, 5} give effect 3 the value 15: the first inserts 10, the
    // second finds the entry and adds 5.
    auto [entry, added] =
        effects.try_emplace(static_cast<ESkillEffect>((*row->effect)[0]), (*row->effect)[1]);
    if (!added) entry->second = player_data::ClampedSum(entry->second, (*row->effect)[1]);
  }
  return effects;
}

OrderedMap<ESkillEffect, int32_t> DataCenterBoat::GetTeamEffects() const {
  return dataTeamEffect.GetEffects(*this);
}

// ---------------------------------------------------------------- tag counts

void DataCenterBoat::AddDicRoleLabel(int32_t roleId) {
  for (const int32_t tagId : ship_record::CrewTags(roleId)) {
    // A new tag starts at 1 and must not be raised again in the same step, hence the check of
    // added. With tag 2 already at 1, a member with tags 2 and 6 leaves tag 2 at 2 and tag 6 at 1.
    auto [entry, added] = dicRoleLabelCount.try_emplace(tagId, 1);
    if (!added) entry->second = player_data::ClampedSum(entry->second, 1);
  }
}

void DataCenterBoat::RemoveDicRoleLabel(int32_t roleId) {
  for (const int32_t tagId : ship_record::CrewTags(roleId)) {
    const auto entry = dicRoleLabelCount.find(tagId);
    // A tag that falls to 0 keeps its entry, and a tag never counted is not created here.
    if (entry != dicRoleLabelCount.end()) entry->second = std::max(entry->second - 1, 0);
  }
}

void DataCenterBoat::AddDicRoleLabelTotal() {
  dicRoleLabelCount.clear();
  for (const int32_t roleId : GetAllRoleIds()) AddDicRoleLabel(roleId);
}

// ---------------------------------------------------------------- level-up

int32_t DataCenterBoat::DockLevel() const {
  const std::shared_ptr<const ConfigPortBuilding> dock =
      engine::Runtime::HasCurrent()
          ? engine::Runtime::Current().Service<ConfigNeighbours>().PortBuilding(EPortBuilding::Shipyard)
          : nullptr;
  // The flag lasts as long as the record, so the warning appears once however often the conditions
  // are asked. Having no current runtime takes the same path.
  if (!dock && !reportedNoDock_) {
    reportedNoDock_ = true;
    Log::Warning("the port has no shipyard: its level counts as 0");
  }
  return dock ? dock->level : 0;
}

EBoatLevelUpResult DataCenterBoat::BoatLevelUp(ERefresh refresh) {
  const ConfigTables* tables = player_data::Tables();
  const auto row = GetCurrentLevelConfig();
  // The top level is recognised by the absence of a row for the next level. All refusals come
  // before DescProp, so a failed attempt costs nothing.
  if (!row || !tables || !tables->boatList.GetBoatConfig(m_iBoatLevel + 1))
    return EBoatLevelUpResult::MaxLevel;
  DataCenterProp* props = records::Props();
  if (!props || !props->HaveEnoughProp(row->levelUpProp)) return EBoatLevelUpResult::NoProp;
  switch (IsBoatMatchLevelUpCondtion()) {
    case EBoatLevelUpCondition::DockLevel:
      return EBoatLevelUpResult::DockLevel;
    case EBoatLevelUpCondition::UserLevel:
      return EBoatLevelUpResult::UserLevel;
    case EBoatLevelUpCondition::None:
      break;
  }
  // The price is in the row of the level being left: going from 4 to 5 spends what row 4 asks for.
  // The row was fetched before the level changes.
  props->DescProp(row->levelUpProp, PropSource::BoatUp);
  SetBoatLevel(m_iBoatLevel + 1, refresh);
  return EBoatLevelUpResult::Done;
}

EBoatLevelUpCondition DataCenterBoat::IsBoatMatchLevelUpCondtion() const {
  const std::vector<std::pair<EBoatLevelUpCondition, int32_t>> unmet = UnmetConditions();
  return unmet.empty() ? EBoatLevelUpCondition::None : unmet.front().first;
}

std::vector<std::pair<EBoatLevelUpCondition, int32_t>> DataCenterBoat::UnmetConditions() const {
  std::vector<std::pair<EBoatLevelUpCondition, int32_t>> unmet;
  if (!PlayerPrefsUtil::GetBool(PlayerPrefsUtil::OpenBoatLimit)) return unmet;
  const auto row = GetCurrentLevelConfig();
  if (!row || row->levelUpCondition == "0") return unmet;
  // Conditions are separated by semicolons, kind and value by a comma. For "1,3;2,10" with
  // shipyard level 2 and player level 12, 3 exceeds 2 and is unmet while 10 does not exceed 12, so
  // the result is DockLevel with 3.
  const IntRows entries = UtilString::SplitStrToIntArr2(row->levelUpCondition, ";", ",");
  if (!entries) return unmet;
  const DataCenterUser* user = records::User();
  for (const IntArray& entry : *entries) {
    if (!entry || entry->size() < 2) continue;
    const auto kind = static_cast<EBoatLevelUpCondition>((*entry)[0]);
    const int32_t value = (*entry)[1];
    // A level equal to the required value is enough. Without a user record the player level counts
    // as 0, and kinds other than these two are ignored.
    if ((kind == EBoatLevelUpCondition::DockLevel && value > DockLevel()) ||
        (kind == EBoatLevelUpCondition::UserLevel && value > (user ? user->m_iLevel : 0)))
      unmet.emplace_back(kind, value);
  }
  return unmet;
}

bool DataCenterBoat::CanBoatLevelUp() const {
  const ConfigTables* tables = player_data::Tables();
  const auto row = GetCurrentLevelConfig();
  // Asks the same questions as BoatLevelUp, so a new requirement belongs in both. IsBoatMaxLevel
  // alone is not enough, because it is also false when the tables are absent.
  if (IsBoatMaxLevel() || !row || !tables || !tables->boatList.GetBoatConfig(m_iBoatLevel + 1)) return false;
  if (IsBoatMatchLevelUpCondtion() != EBoatLevelUpCondition::None) return false;
  const DataCenterProp* props = records::Props();
  return props && props->HaveEnoughProp(row->levelUpProp);
}

bool DataCenterBoat::CanBoatLevelUpEx() const {
  // Without the unlock module nothing is unlocked.
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(FunctionManager::kClassName))) return false;
  const std::shared_ptr<FunctionManager> functions = FrameworkEntry::GetModule<FunctionManager>();
  return functions && functions->IsUnlock(EFunction::Port_Shipyard_BoatUpgrade) && CanBoatLevelUp();
}

bool DataCenterBoat::IsBoatMaxLevel() const {
  const ConfigTables* tables = player_data::Tables();
  return tables && m_iBoatLevel == tables->boatList.m_iMaxLevel();
}

std::string DataCenterBoat::GetBoatLevelUpNote() const {
  std::string note;
  for (const auto& [kind, value] : UnmetConditions()) {
    // The break goes before every line but the first, so none trails. Unmet shipyard level 3 and
    // player level 10 give "需要：3级船坞" and "需要：10级船长" on two lines.
    if (!note.empty()) note += "\n";
    note += Utility::Text::Format(
        kind == EBoatLevelUpCondition::DockLevel ? "需要：{0}级船坞" : "需要：{0}级船长", value);
  }
  return note;
}

void DataCenterBoat::SetBoatLevel(int32_t level, ERefresh refresh) {
  const ConfigTables* tables = player_data::Tables();
  if (!tables || !tables->boatList.GetBoatConfig(level)) return;
  m_iBoatLevel = level;
  // With ERefresh::No the level changes only in memory: no room level, event or save follows until
  // something else triggers it.
  if (refresh == ERefresh::Yes) RefreshBoatInfo();
}

void DataCenterBoat::RefreshBoatInfo() {
  // Room levels are refreshed first so that the save below contains them. That save is
  // unconditional, because a new level leaves the seats equal and the comparison in
  // RefreshBoatRoom would not notice it.
  RefreshBoatRoomInfo();
  player_data::Fire(this, BoatLevelUpEventArgs::Create());
  Save();
  if (engine::Runtime::HasCurrent()) AnalyticsTools::SendBoatLevelUp(engine::Runtime::Current());
}

void DataCenterBoat::RefreshBoatRoomInfo() {
  for (const auto& room : m_listDataBoatRooms) room->RefreshRoomLevel();
}

}  // namespace tv
