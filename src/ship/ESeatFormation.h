#pragma once
// Whether the figure of a member taking a seat takes the formation pose (Inside) or stands as it is
// (Outside, the new account's starting crew). The member's state becomes formation either way.
#include <cstdint>

namespace tv {

enum class ESeatFormation : int32_t { Outside = 0, Inside = 1 };

}  // namespace tv
