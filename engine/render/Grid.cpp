/*
 * Does the cell arithmetic in local space, one axis at a time; the world methods add only the
 * transform, before LocalToCell or after the other two.
 */
#include "engine/render/Grid.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Whole cells advance by size plus gap, the fraction by size alone: position 1.5 with size 2 and
// gap 1 gives 3 + 1 = 4.
float Interpolate(float position, float size, float gap) {
  const float whole = std::floor(position);
  return whole * (size + gap) + (position - whole) * size;
}

// Flooring keeps negatives in order: with pitch 3, local 2.5 gives cell 0 and -0.5 gives cell -1.
int32_t Floor(float local, float size, float gap) {
  const float pitch = size + gap;
  return pitch != 0 ? Mathf::FloorToInt(local / pitch) : 0;
}

}  // namespace

Vector3 Grid::CellToLocal(Vector3Int cell) const {
  return Vector3::Scale(ToVector3(cell), cellSize_ + cellGap_);
}

Vector3 Grid::CellToLocalInterpolated(Vector3 cellPosition) const {
  return {Interpolate(cellPosition.x, cellSize_.x, cellGap_.x),
          Interpolate(cellPosition.y, cellSize_.y, cellGap_.y),
          Interpolate(cellPosition.z, cellSize_.z, cellGap_.z)};
}

Vector3Int Grid::LocalToCell(Vector3 local) const {
  return {Floor(local.x, cellSize_.x, cellGap_.x), Floor(local.y, cellSize_.y, cellGap_.y),
          Floor(local.z, cellSize_.z, cellGap_.z)};
}

Vector3 Grid::GetCellCenterLocal(Vector3Int cell) const {
  // Half the size without the gap, to match an interpolated fraction of 0.5.
  return CellToLocal(cell) + cellSize_ * 0.5f;
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
  return GetTransform().LocalToWorld(CellToLocal(cell));
}

Vector3Int Grid::WorldToCell(Vector3 world) const {
  return LocalToCell(GetTransform().WorldToLocal(world));
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
  return GetTransform().LocalToWorld(GetCellCenterLocal(cell));
}

}  // namespace engine
