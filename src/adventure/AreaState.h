#pragma once
// Where a chapter or sea area stands for the player: passed, being played, or still locked.
#include <cstdint>

#include "framework/EnumNames.h"

namespace tv {

enum class AreaState : int32_t { Pass = 0, Playing = 1, Lock = 2 };

template <>
struct EnumNames<AreaState> {
  static constexpr EnumMember<AreaState> members[] = {
      {"Pass", AreaState::Pass}, {"Playing", AreaState::Playing}, {"Lock", AreaState::Lock}};
};

}  // namespace tv
