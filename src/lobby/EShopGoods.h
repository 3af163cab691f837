#pragma once
// The shop window's goods pages, as jumps into the shop name them.
#include <cstdint>

namespace tv {

enum class EShopGoods : int32_t { crewBox = 0, limitGift = 1, diamond = 2 };

}  // namespace tv
