#pragma once
// The draw of the behaviour engine's next states and meeting rows: r is a whole number from 0 to the
// total weight − 1 (0, without a draw, when the total is 0), and the first candidate whose running sum of
// weights is at least r is chosen, so r = 0 always takes the first candidate, whatever its weight. Chat
// lines and tap reactions use the strict rule instead (Util::GetRandomIndexFromRates).
#include <cstdint>
#include <span>

#include "engine/core/Random.h"

namespace tv {

// The chosen index; -1 for no candidates.
int32_t DrawIndexAtLeast(std::span<const int32_t> weights, engine::Random& random);

}  // namespace tv
