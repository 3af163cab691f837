#pragma once
// The pools of tiles and lines the sailing windows reuse in order: entry i is taken from the pool, or
// copied from the prototype under the parent when the pool is shorter (onMade runs on each new copy).
#include <functional>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace tv::sailing_tiles {

// Null when the entry is gone, or there is no prototype, or its copy lacks the component.
template <class Tile>
Tile* PooledTile(std::vector<engine::Ref<Tile>>& pool, size_t index, Tile* prototype, engine::Object* parent,
                 const std::function<void(Tile&)>& onMade = {}) {
  if (index < pool.size()) return pool[index].Get();
  if (!prototype || index > pool.size()) return nullptr;
  engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent);
  Tile* tile = copy ? copy->GetComponent<Tile>() : nullptr;
  if (!tile) return nullptr;
  if (onMade) onMade(*tile);
  pool.emplace_back(tile);
  return tile;
}

// Deactivates the pool's entries from `used` on.
template <class Tile>
void HideSpareTiles(const std::vector<engine::Ref<Tile>>& pool, size_t used) {
  for (size_t i = used; i < pool.size(); ++i)
    if (Tile* tile = pool[i].Get()) tile->GetObject().SetActive(false);
}

}  // namespace tv::sailing_tiles
