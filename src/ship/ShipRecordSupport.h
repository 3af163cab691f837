#pragma once
// What the ship record and its rooms reach at call time: an owned crew member, the crew row tags of a
// member, and the ship scene's room figures. Each answers null or empty when the world has none.
// Main loop only.
#include <cstdint>
#include <vector>

namespace tv {

class BaseRole;
class BoatRoomManager;

namespace ship_record {

// The owned member, or null.
BaseRole* Member(int32_t roleId);
// The tags of the crew row of that id (ConfigRole::listLabel), duplicates kept; empty without a row.
const std::vector<int32_t>& CrewTags(int32_t roleId);
// The room figures of the ship model shown now; null without a ship scene.
BoatRoomManager* RoomManager();

}  // namespace ship_record
}  // namespace tv
