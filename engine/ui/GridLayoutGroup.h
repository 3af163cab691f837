#pragma once
// Lays children out in a grid of equal cells, filling rows (or columns) from a start corner. The
// column or row count is flexible (as many as fit the rectangle's width or height) or fixed.
#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  // The fixed count; at least 1.
  int32_t ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int32_t count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  // How many whole cells fit along the axis in the given length, at least 1.
  int32_t CellsThatFit(int axis, float length) const;

  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int32_t constraintCount_ = 2;
};

}  // namespace engine
