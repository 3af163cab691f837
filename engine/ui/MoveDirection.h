#pragma once
// The four directions a navigation or swipe names, in the toolkit's numbering; None for no direction.
#include <cstdint>

namespace engine {

enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

}  // namespace engine
