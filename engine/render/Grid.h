#pragma once
// A rectangular cell layout in its object's space: cell c starts at c x (cell size + gap). The
// interpolated form takes a cell position with a fraction, the fraction measured inside the cell's own
// box (0.5 is the centre, whatever the gap). Local to cell floors; a point in a gap belongs to the cell
// before it, and an axis of zero cell size and gap gives cell 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Grid : public Component {
 public:
  Vector3 CellSize() const { return cellSize_; }
  void SetCellSize(Vector3 size) { cellSize_ = size; }
  Vector3 CellGap() const { return cellGap_; }
  void SetCellGap(Vector3 gap) { cellGap_ = gap; }

  Vector3 CellToLocal(Vector3Int cell) const;
  Vector3 CellToLocalInterpolated(Vector3 cellPosition) const;
  Vector3Int LocalToCell(Vector3 local) const;
  Vector3 GetCellCenterLocal(Vector3Int cell) const;

  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3Int WorldToCell(Vector3 world) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;

 private:
  Vector3 cellSize_{1, 1, 0};
  Vector3 cellGap_{0, 0, 0};
};

}  // namespace engine
