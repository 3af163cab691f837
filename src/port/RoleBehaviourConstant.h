#pragma once
// The behaviour ids of the crew and port-character states (one state class per id, RoleAI's factory maps
// them), the scenes that actors and behaviour rows belong to, and the kinds an actor reports.
#include <cstdint>

namespace tv {

enum class EAIScene : int32_t { Boat = 1, Port = 2 };

// What Role::GetRoleType answers. PORT_NPC is only the npcType of a townsperson row: no class reports it.
enum class RoleType : int32_t {
  SAIL_ROLE = 0,
  PORT_ROLE = 1,
  PORT_CAT = 100,
  PORT_BIRD = 101,
  PORT_NPC = 102
};

struct RoleBehaviourConstant {
  static constexpr int32_t IDEL = 1;
  static constexpr int32_t MOVE = 2;
  static constexpr int32_t CHAT = 3;
  static constexpr int32_t PERFORM = 4;
  static constexpr int32_t BUSY = 5;
  static constexpr int32_t ANIMATION = 6;
  static constexpr int32_t STRUGGLE = 7;
  static constexpr int32_t RANDOM_MOVE_IN_BOAT = 8;
  static constexpr int32_t IDLE_WHEN_FORMATION = 9;
  static constexpr int32_t NULL_STATE = 10;
  static constexpr int32_t BORN_IN_PORT = 11;
  static constexpr int32_t MOVE_IN_PORT = 12;
  static constexpr int32_t IDLE_IN_PORT = 13;
  static constexpr int32_t PERFORM_IN_PORT = 14;
  static constexpr int32_t FIND_BUILD_IN_PORT = 15;
  static constexpr int32_t INTO_BUILD_IN_PORT = 16;
  static constexpr int32_t LEAVE_BUILD_IN_PORT = 17;
  static constexpr int32_t WAIT_FOR_JOIN_IN_PORT = 18;
  static constexpr int32_t JOIN_CHAT_IN_PORT = 19;
  static constexpr int32_t CHAIN_AI_IN_PORT = 20;
  static constexpr int32_t IMPROVE_BUILDING_IN_PORT = 21;
  static constexpr int32_t PLAY_CAT_IN_PORT = 22;
  static constexpr int32_t CAT_BORN_IN_PORT = 23;
  static constexpr int32_t CAT_IDLE_IN_PORT = 24;
  static constexpr int32_t CAT_PLAY_IN_PORT = 25;
  static constexpr int32_t BIRD_BORN_IN_PORT = 26;
  static constexpr int32_t BIRD_IDLE_IN_PORT = 27;
  static constexpr int32_t NPC_BORN_IN_PORT = 28;
  static constexpr int32_t NPC_IDLE_IN_PORT = 29;
  static constexpr int32_t NPC_BE_TOUCH_IN_PORT = 30;

  // Room ids of the ship that nothing reads.
  static constexpr int32_t BOAT = 1;
  static constexpr int32_t DECK = 2;

  static constexpr bool IsStateId(int32_t id) { return id >= IDEL && id <= NPC_BE_TOUCH_IN_PORT; }
};

}  // namespace tv
