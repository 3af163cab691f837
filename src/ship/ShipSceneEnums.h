#pragma once
// The ship scene's enumerations: what the ship model plays, the camera and scale presets, the two
// cameras, and the day cycle's periods.
#include <cstdint>

namespace tv {

enum class EBoatState : int32_t { Sailing = 0, Formation = 1 };

enum class EBoatSceneType : int32_t { Lobby = 0, Formation = 1 };

enum class EBoatCameraType : int32_t { Boat = 0, Scene = 1, Count = 2 };

// normal: the camera stands at no preset yet.
enum class EBoatCameraDis : int32_t {
  normal = -1,
  SmallLobby = 0,
  MiddleLobby = 1,
  BigLobby = 2,
  SmallFormation = 3,
  MiddleFormation = 4,
  BigFormation = 5,
  Count = 6
};

enum class ETimePeriod : int32_t { dayTime = 0, sunset = 1, night = 2, count = 3 };

}  // namespace tv
