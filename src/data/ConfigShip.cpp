/*
 * Answers lookups on the ship level table and the room skill table. Each RebuildMaps walks the
 * loaded rows and fills the maps that the getters read, so a lookup reflects the last rebuild.
 * Raised rooms and new stages come from comparing a ship row with the one before it, which makes
 * row order part of the data. A missing key gives null, nullopt, 0 or -1, depending on the getter.
 */
#include "data/ConfigShip.h"

#include <algorithm>

namespace tv {

// ---------------------------------------------------------------- boat
ConfigFieldList<ConfigBoat> ConfigBoat::Fields() {
  using C = ConfigBoat;
  return ConfigFieldsOf<C>()
      .Field("boatLevel", &C::boatLevel)
      .Field("stage", &C::stage)
      .Field("boxMax", &C::boxMax)
      .Field("roomCount", &C::roomCount)
      .Field("roomLevel", &C::roomLevel)
      .Field("levelUpCondition", &C::levelUpCondition)
      .Field("levelUpProp", &C::levelUpProp)
      .Field("roomCongratulation", &C::roomCongratulation);
}

ConfigBoatList::RowPtr ConfigBoatList::GetBoatConfig(int32_t level) const {
  const auto found = mDic.find(level);
  return found == mDic.end() ? nullptr : found->second;
}

int32_t ConfigBoatList::GetRoomLevel(int32_t boatLevel, int32_t roomIndex) const {
  const RowPtr row = GetBoatConfig(boatLevel);
  // The null test comes first because the later tests read through row.
  if (!row || roomIndex < 0 || static_cast<size_t>(roomIndex) >= row->roomLevel.size()) return 0;
  return row->roomLevel[static_cast<size_t>(roomIndex)];
}

// Nullopt means the level has no row; an empty list means the row exists but raises no room.
std::optional<std::vector<int32_t>> ConfigBoatList::GetLevelUpRoomIndex(int32_t boatLevel) const {
  const auto found = mDicBoatLevelUp.find(boatLevel);
  if (found == mDicBoatLevelUp.end()) return std::nullopt;
  return found->second;
}

std::vector<int32_t> ConfigBoatList::GetLevelUpRoomIndex(std::span<const int32_t> origin,
                                                         std::span<const int32_t> current) {
  std::vector<int32_t> raised;
  // A row with more or fewer rooms than the row before it therefore reports no raised room, even
  // if some levels went up.
  if (origin.size() != current.size() || origin.empty()) return raised;
  // Origin {1,0,2} and current {1,1,3} give {1,2}. A room whose level falls is not reported.
  for (size_t i = 0; i < current.size(); ++i)
    if (current[i] > origin[i]) raised.push_back(static_cast<int32_t>(i));
  return raised;
}

int32_t ConfigBoatList::GetRoomLevelUpBoatLevel(int32_t roomIndex) const {
  for (const auto& [boatLevel, rooms] : mDicBoatLevelUp)
    if (std::find(rooms.begin(), rooms.end(), roomIndex) != rooms.end()) return boatLevel;
  return -1;
}

// A room can be raised at several ship levels, and the extra test tells them apart. If a room has
// levels 0, 1, 2 at ship levels 1, 2, 3, asking for room level 2 gives 3, while the other overload
// gives 2. A room level that the table jumps over gives -1.
int32_t ConfigBoatList::GetRoomLevelUpBoatLevel(int32_t roomIndex, int32_t roomLevel) const {
  for (const auto& [boatLevel, rooms] : mDicBoatLevelUp)
    if (std::find(rooms.begin(), rooms.end(), roomIndex) != rooms.end() &&
        GetRoomLevel(boatLevel, roomIndex) == roomLevel)
      return boatLevel;
  return -1;
}

int32_t ConfigBoatList::GetRoomMaxLevel(int32_t roomIndex) const {
  const auto found = mDicRoomMaxLevel.find(roomIndex);
  return found == mDicRoomMaxLevel.end() ? 0 : found->second;
}

void ConfigBoatList::RebuildMaps() {
  mDic.clear();
  mDicStage.clear();
  mDicBoatLevelUp.clear();
  mDicRoomMaxLevel.clear();
  // The first row is compared with an empty list and stage 0, so it raises no room but starts a stage.
  std::vector<int32_t> previousRooms;
  int32_t previousStage = 0;
  for (const auto& row : mValues) {
    InsertUnique(mDic, row->boatLevel, row);
    // Stages 1, 1, 2 at ship levels 1, 2, 3 record level 1 for stage 1 and level 3 for stage 2.
    if (row->stage != previousStage) {
      mDicStage.try_emplace(row->boatLevel, row->stage);
      previousStage = row->stage;
    }
    mDicBoatLevelUp.try_emplace(row->boatLevel, GetLevelUpRoomIndex(previousRooms, row->roomLevel));
    // Must follow the comparison above; updated earlier, the row would be compared with itself and
    // no room would count as raised.
    previousRooms = row->roomLevel;
    // Later rows overwrite earlier ones, so this is the highest level only while room levels never
    // fall from row to row.
    for (size_t i = 0; i < row->roomLevel.size(); ++i)
      mDicRoomMaxLevel.insert_or_assign(static_cast<int32_t>(i), row->roomLevel[i]);
  }
  if (mValues.empty()) ReportEmpty();
  // Takes the last row and not the largest value, so the table has to end with its highest level.
  // The empty test guards back(), which needs at least one element.
  mMaxLevel = mValues.empty() ? 0 : mValues.back()->boatLevel;
}

// ---------------------------------------------------------------- boat_room_skill
ConfigFieldList<ConfigBoatRoomSkill> ConfigBoatRoomSkill::Fields() {
  using C = ConfigBoatRoomSkill;
  return ConfigFieldsOf<C>()
      .Field("roomId", &C::roomId)
      .Field("roleType", &C::roleType)
      .Field("effect", &C::effect);
}

std::optional<std::vector<int32_t>> ConfigBoatRoomSkill::GetRoleType(int32_t boatLevel) const {
  // Comparing as signed 64-bit lets a zero or negative boatLevel pass; an unsigned comparison
  // would turn -1 into a huge number and return nullopt.
  if (roleType.empty() || static_cast<int64_t>(roleType.size()) < boatLevel) return std::nullopt;
  // With roleType {3,5,7}, boatLevel 3 gives {3,5} and boatLevel 4 gives nullopt. min keeps the
  // range inside a list of one entry.
  return std::vector<int32_t>(roleType.begin(), roleType.begin() + std::min<size_t>(2, roleType.size()));
}

ConfigBoatRoomSkillList::RowPtr ConfigBoatRoomSkillList::GetConfig(int32_t roomId) const {
  const auto found = mDicConfig.find(roomId);
  return found == mDicConfig.end() ? nullptr : found->second;
}

void ConfigBoatRoomSkillList::RebuildMaps() {
  mDicConfig.clear();
  for (const auto& row : mValues) InsertUnique(mDicConfig, row->roomId, row);
}

}  // namespace tv
