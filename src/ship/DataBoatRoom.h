#pragma once
// One ship room as the room widgets read it: its kind, its level, its room-skill row and the tags its
// seated crew cover. The ship's own work fills in the rooms (it sets the two hooks); without a hook the
// room has no room-skill row and covers no tag. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/ConfigShip.h"

namespace tv {

class DataBoatRoom {
 public:
  using RoomSkillRow = std::shared_ptr<const ConfigBoatRoomSkill>;

  // 1 the captain room, 2 an ordinary room.
  static constexpr int32_t kCaptainRoom = 1;

  // The room-skill row of an ordinary room (room id = room index + 1); none for the captain room.
  RoomSkillRow GetBoatRoomSkillConfig() const {
    return getBoatRoomSkillConfigHook ? getBoatRoomSkillConfigHook() : nullptr;
  }
  // The tag ids of the room skill's required list that the crew seated in the room cover.
  std::vector<int32_t> GetActivateTags() const {
    return getActivateTagsHook ? getActivateTagsHook() : std::vector<int32_t>{};
  }

  int32_t roomType = 0;
  int32_t level = 0;

  std::function<RoomSkillRow()> getBoatRoomSkillConfigHook;
  std::function<std::vector<int32_t>()> getActivateTagsHook;
};

}  // namespace tv
