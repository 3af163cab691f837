#pragma once
// The row a table's map holds under an id, or null: the one lookup the table classes share.
#include <cstdint>

namespace tv {

template <class Map>
typename Map::mapped_type FindIn(const Map& map, int32_t key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace tv
