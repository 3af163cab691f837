/*
 * Keeps tiles in a hash map keyed by cell, with a cell range beside it that grows on Put and is
 * rebuilt from the authored range by Clear and SetAuthoredBounds. Positions go from cell to local
 * space through the grid, or at one unit per cell without one, and then through this object's
 * transform; WorldToCell runs the same path backwards.
 */
#include "engine/render/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Grid.h"

namespace engine {

bool BoundsInt::Contains(Vector3Int cell) const {
  auto inside = [](int32_t c, int32_t low, int32_t size) {
    // The sum is taken in 64 bits because low + size can pass the int32 limit. With size 0 no cell
    // is inside.
    return c >= low && int64_t{c} < int64_t{low} + size;
  };
  return inside(cell.x, min.x, size.x) && inside(cell.y, min.y, size.y) && inside(cell.z, min.z, size.z);
}

void TileMap::Put(Vector3Int cell, const Tile& tile) {
  // A second Put on a cell replaces its tile and leaves the range as it was.
  cells_[cell] = tile;
  Grow(cell);
}

std::optional<Tile> TileMap::TileAt(Vector3Int cell) const {
  auto found = cells_.find(cell);
  if (found == cells_.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<Sprite> TileMap::SpriteAt(Vector3Int cell) const {
  auto found = cells_.find(cell);
  return found == cells_.end() ? nullptr : found->second.sprite;
}

bool TileMap::Has(Vector3Int cell) const {
  return cells_.count(cell) != 0;
}

void TileMap::Clear() {
  cells_.clear();
  bounds_ = authored_;
}

void TileMap::SetAuthoredBounds(BoundsInt bounds) {
  // GrowAxis takes exactly 0 as empty, so negative sizes are brought to 0 first.
  bounds.size = {std::max(bounds.size.x, 0), std::max(bounds.size.y, 0), std::max(bounds.size.z, 0)};
  authored_ = bounds;
  bounds_ = authored_;
  // The range has just restarted from the authored one, so the cells already set must be added
  // back.
  for (const auto& [cell, tile] : cells_) Grow(cell);
}

namespace {

// One axis of the half-open range [min, min + size) grown to hold c; an empty axis becomes [c, c + 1).
// Sums are taken in 64 bits so a cell at the int32 edge cannot overflow.
void GrowAxis(int32_t& min, int32_t& size, int32_t c) {
  // For min 2 and size 3, cell 7 gives low 2 and high 8, so size 6; cell -1 gives low -1 and high
  // 5, also size 6.
  const int64_t low = size == 0 ? c : std::min(min, c);
  const int64_t high = size == 0 ? int64_t{c} + 1 : std::max<int64_t>(int64_t{min} + size, int64_t{c} + 1);
  min = static_cast<int32_t>(low);
  // Cells far apart on either side of zero can span more than an int32 holds, so the size is
  // capped.
  size = static_cast<int32_t>(std::min<int64_t>(high - low, INT32_MAX));
}

}  // namespace

void TileMap::Grow(Vector3Int cell) {
  // One empty axis is enough to make Contains fail, so all three are then grown; an axis that
  // already holds the cell comes out unchanged.
  if (bounds_.Contains(cell)) return;
  GrowAxis(bounds_.min.x, bounds_.size.x, cell.x);
  GrowAxis(bounds_.min.y, bounds_.size.y, cell.y);
  GrowAxis(bounds_.min.z, bounds_.size.z, cell.z);
}

Grid* TileMap::LayoutGrid() const {
  return GetObject().FindComponentAbove<Grid>();
}

Vector3 TileMap::CellToLocal(Vector3 cellPosition) const {
  if (const Grid* grid = LayoutGrid()) return grid->CellToLocalInterpolated(cellPosition);
  return cellPosition;
}

Vector3 TileMap::CellToWorld(Vector3Int cell) const {
  return GetTransform().LocalToWorld(CellToLocal(ToVector3(cell)));
}

Vector3 TileMap::GetCellCenterWorld(Vector3Int cell) const {
  const Vector3 center{cell.x + 0.5f, cell.y + 0.5f, static_cast<float>(cell.z)};
  const Grid* grid = LayoutGrid();
  const Vector3 local = grid ? grid->GetCellCenterLocal(cell) : center;
  return GetTransform().LocalToWorld(local);
}

Vector3Int TileMap::WorldToCell(Vector3 world) const {
  const Vector3 local = GetTransform().WorldToLocal(world);
  if (const Grid* grid = LayoutGrid()) return grid->LocalToCell(local);
  // Flooring rather than truncating puts -0.3 in cell -1 instead of cell 0.
  return {Mathf::FloorToInt(local.x), Mathf::FloorToInt(local.y), Mathf::FloorToInt(local.z)};
}

Bounds TileMap::WorldBounds() const {
  if (cells_.empty()) return {GetTransform().Position(), Vector3::Zero()};
  bool first = true;
  Vector3 min, max;
  // Goes over the set cells, not CellBounds, so authored but unfilled space does not widen the
  // box.
  for (const auto& [cell, tile] : cells_) {
    const Vector3 a = CellToLocal(ToVector3(cell));
    const Vector3 b = CellToLocal({cell.x + 1.0f, cell.y + 1.0f, static_cast<float>(cell.z)});
    // The two opposite corners are ordered per axis, since the layout decides which of them is
    // lower.
    const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    // The first cell seeds the box; starting from zero would pull in the local origin.
    if (first) {
      min = lo;
      max = hi;
      first = false;
    } else {
      min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
      max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
    }
  }
  return TransformBounds(min, max);
}

}  // namespace engine
