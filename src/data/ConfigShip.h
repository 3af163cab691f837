#pragma once
// The ship tables: ship levels with their room levels, and the ordinary rooms' skills. The ship load
// derives, walking the rows in file order, the first level of each stage, the rooms raised at each level
// and each room's highest level. Read-only after the load. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- boat
class ConfigBoat : public ConfigRowAuto<ConfigBoat> {
 public:
  static ConfigFieldList<ConfigBoat> Fields();

  int32_t boatLevel = 0;
  int32_t stage = 0;
  int32_t boxMax = 0;
  int32_t roomCount = 0;
  // Each ordinary room's level (its seat count, 0 = not open), by room index.
  std::vector<int32_t> roomLevel;
  // "type,value" entries separated by ";": 1 the shipyard's level, 2 the player's level; "0" none.
  std::string levelUpCondition;
  IntRows levelUpProp;
  std::string roomCongratulation;
};

class ConfigBoatList : public TConfigMappedList<ConfigBoat, ConfigBoatList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/boat.txt", false};

  RowPtr GetBoatConfig(int32_t level) const;
  // The room's level at that ship level; 0 without a row or beyond the row's rooms.
  int32_t GetRoomLevel(int32_t boatLevel, int32_t roomIndex) const;
  // Whether the ship enters a new stage at this level.
  bool IsBoatNewStage(int32_t level) const { return mDicStage.contains(level); }
  // The rooms raised when the ship reaches that level; none for a level without a row.
  std::optional<std::vector<int32_t>> GetLevelUpRoomIndex(int32_t boatLevel) const;
  // The indexes at which current is higher than origin; empty when the lengths differ or are 0.
  static std::vector<int32_t> GetLevelUpRoomIndex(std::span<const int32_t> origin,
                                                  std::span<const int32_t> current);
  // The first ship level (file order) that raises the room; -1 when none does (a room open from the
  // first row is never raised).
  int32_t GetRoomLevelUpBoatLevel(int32_t roomIndex) const;
  // The first ship level (file order) that raises the room to exactly roomLevel; -1 when none does.
  int32_t GetRoomLevelUpBoatLevel(int32_t roomIndex, int32_t roomLevel) const;
  // The room's level in the last row; 0 for a room index the table does not have.
  int32_t GetRoomMaxLevel(int32_t roomIndex) const;

  const OrderedMap<int32_t, RowPtr>& m_dic() const { return mDic; }
  // The first level of each stage -> that stage.
  const OrderedMap<int32_t, int32_t>& m_dicStage() const { return mDicStage; }
  // Ship level -> the room indexes raised at it, file order.
  const OrderedMap<int32_t, std::vector<int32_t>>& m_dicBoatLevelUp() const { return mDicBoatLevelUp; }
  const OrderedMap<int32_t, int32_t>& m_dicRoomMaxLevel() const { return mDicRoomMaxLevel; }
  // The last row's boatLevel; 0 for an empty table.
  int32_t m_iMaxLevel() const { return mMaxLevel; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDic;
  OrderedMap<int32_t, int32_t> mDicStage;
  OrderedMap<int32_t, std::vector<int32_t>> mDicBoatLevelUp;
  OrderedMap<int32_t, int32_t> mDicRoomMaxLevel;
  int32_t mMaxLevel = 0;
};

// ---------------------------------------------------------------- boat_room_skill
class ConfigBoatRoomSkill : public ConfigRowAuto<ConfigBoatRoomSkill> {
 public:
  static ConfigFieldList<ConfigBoatRoomSkill> Fields();

  // None when roleType has fewer entries than boatLevel (or none at all); otherwise a new list of its
  // first two tags, whatever boatLevel is.
  std::optional<std::vector<int32_t>> GetRoleType(int32_t boatLevel) const;

  // The ordinary room's index + 1.
  int32_t roomId = 0;
  std::vector<int32_t> roleType;
  // [ESkillEffect, value] while the skill is active.
  IntArray effect;
};

class ConfigBoatRoomSkillList : public TConfigMappedList<ConfigBoatRoomSkill, ConfigBoatRoomSkillList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/boat_room_skill.txt", false};

  RowPtr GetConfig(int32_t roomId) const;
  const OrderedMap<int32_t, RowPtr>& dicConfig() const { return mDicConfig; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicConfig;
};

}  // namespace tv
