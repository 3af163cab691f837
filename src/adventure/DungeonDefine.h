#pragma once
// Fixed facts about dungeon types: the feature that unlocks each type id.
#include <array>
#include <cstdint>
#include <optional>

#include "framework/GameEnums.h"

namespace tv {

class DungeonDefine {
 public:
  // Indexed by dungeon type id (1 to 3); entry 0 is no feature.
  static constexpr std::array<EFunction, 4> FUNC_ID{EFunction::None, EFunction::Adventure_IslandContest,
                                                    EFunction::Adventure_PirateHunt,
                                                    EFunction::Adventure_TreasureHunt};

  // The type id has an entry of FUNC_ID other than the placeholder 0.
  static bool IsKnownType(int32_t typeId) {
    return typeId >= 1 && typeId < static_cast<int32_t>(FUNC_ID.size());
  }
  // The type unlocked by the feature; none for a feature that unlocks no dungeon type.
  static std::optional<int32_t> TypeOfFunction(EFunction function) {
    for (int32_t typeId = 1; typeId < static_cast<int32_t>(FUNC_ID.size()); ++typeId)
      if (FUNC_ID[static_cast<size_t>(typeId)] == function) return typeId;
    return std::nullopt;
  }
};

}  // namespace tv
