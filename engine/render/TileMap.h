#pragma once
// Cells of a grid layer, each showing a sprite with a tint. The layout comes from the Grid on this
// object or the nearest one above it; positions go through this object's own transform.
//
// Put copies the tile's sprite and colour as they are at that moment: the map reuses one tile object and
// changes its sprite before each Put, and every cell must keep the look it was given.
//
// CellBounds: the authored bounds grown to hold every set cell (Clear returns them to the authored ones).
// Bounds are half-open: max = min + size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Grid;

// What a cell shows. The game keeps one and changes it between Puts.
struct Tile {
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
};

struct BoundsInt {
  Vector3Int min;
  Vector3Int size;
  Vector3Int Max() const { return min + size; }
  bool Contains(Vector3Int cell) const;
  bool operator==(const BoundsInt&) const = default;
};

class TileMap : public Renderer {
 public:
  void Put(Vector3Int cell, const Tile& tile);
  // The look copied into the cell, or nothing.
  std::optional<Tile> TileAt(Vector3Int cell) const;
  std::shared_ptr<Sprite> SpriteAt(Vector3Int cell) const;
  bool Has(Vector3Int cell) const;
  size_t Count() const { return cells_.size(); }
  void Clear();

  const BoundsInt& AuthoredBounds() const { return authored_; }
  void SetAuthoredBounds(BoundsInt bounds);
  const BoundsInt& CellBounds() const { return bounds_; }

  // The grid giving the layout (this object's or the nearest above); null when there is none, in which
  // case a 1 x 1 layout without gaps is used.
  Grid* LayoutGrid() const;
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;
  Vector3Int WorldToCell(Vector3 world) const;

  // The box around the set cells; empty at the object's position when there are none.
  Bounds WorldBounds() const override;

 private:
  struct CellHash {
    size_t operator()(Vector3Int cell) const {
      const uint64_t x = static_cast<uint32_t>(cell.x), y = static_cast<uint32_t>(cell.y),
                     z = static_cast<uint32_t>(cell.z);
      return std::hash<uint64_t>()((x * 0x9E3779B97F4A7C15ull) ^ (y * 0xC2B2AE3D27D4EB4Full) ^ (z << 21));
    }
  };
  Vector3 CellToLocal(Vector3 cellPosition) const;
  void Grow(Vector3Int cell);

  std::unordered_map<Vector3Int, Tile, CellHash> cells_;
  BoundsInt authored_{};
  BoundsInt bounds_{};
};

}  // namespace engine
