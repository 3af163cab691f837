#pragma once
// Integer arrays as the configuration cells and reward texts carry them. None is not empty: an absent
// array (or row) is what a split of empty text gives, and callers treat it as "no data".
#include <cstdint>
#include <optional>
#include <vector>

namespace tv {

using IntArray = std::optional<std::vector<int32_t>>;
// Rows may be none one by one (an empty part between two separators).
using IntRows = std::optional<std::vector<IntArray>>;

}  // namespace tv
