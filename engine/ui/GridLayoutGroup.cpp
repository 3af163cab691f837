/*
 * Arranges children in equal cells. The CalculateLayoutInput methods report the space the grid
 * wants, and SetCellsAlongAxis then applies the layout: the horizontal pass only sizes the
 * children, and the vertical pass places them on both axes. The order of passes matters, because a
 * flexible grid derives its row count from the rectangle's current width, which must be settled
 * before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Rounds up: 7 children in rows of 3 need 2 + 1 = 3 rows. Using the remainder avoids the sum a + b
// - 1, which would overflow for the huge b that CellsThatFit can return.
int32_t CeilDiv(int32_t a, int32_t b) {
  if (b <= 0 || a <= 0) return 0;
  return a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int32_t count) {
  // The count later serves as a divisor, so zero must not get in.
  constraintCount_ = std::max<int32_t>(1, count);
  SetDirty();
}

int32_t GridLayoutGroup::CellsThatFit(int axis, float length) const {
  const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  const float gap = axis == 0 ? spacing_.x : spacing_.y;
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  // Cells that take up no room never fill the length, so the number is unlimited; this also keeps
  // the divisor below positive.
  if (cell + gap <= 0.0f) return std::numeric_limits<int32_t>::max();
  // n cells have only n - 1 gaps, so one gap is added to the length before dividing. With cells of
  // 100 and gaps of 10, a length of 320 without padding gives 330 / 110 = 3, and 319 gives 2. The
  // small constant absorbs float rounding just below a whole number.
  const float fit = std::floor((length - padding + gap + 0.001f) / (cell + gap));
  // The negated test also catches NaN, which fails every comparison.
  if (!(fit >= 1.0f)) return 1;
  // Converting a float beyond the integer range is undefined, so large results are capped first.
  return fit >= static_cast<float>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                        : static_cast<int32_t>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int32_t count = static_cast<int32_t>(RectChildren().size());
  int32_t minColumns = 1;
  int32_t preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns. The
    // minimum stays at one column.
    preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float padding = static_cast<float>(Padding().Horizontal());
  // Each column brings one gap and the surplus one is taken off: 3 columns of 100 with gaps of 10
  // need 330 - 10 = 320 plus padding.
  SetLayoutInputForAxis(
      padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
      padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  const int32_t count = static_cast<int32_t>(RectChildren().size());
  int32_t minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    minRows = CeilDiv(count, CellsThatFit(0, OwnRect().GetRect().width));
  }
  const float space = static_cast<float>(Padding().Vertical()) +
                      (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  const int32_t count = static_cast<int32_t>(children.size());
  if (axis == 0) {
    // Sizes first; positions come with the vertical pass, once both counts are known.
    for (RectTransform* child : children) {
      child->SetAnchorMin({0.0f, 1.0f});
      child->SetAnchorMax({0.0f, 1.0f});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  if (count == 0) return;
  const Rect own = OwnRect().GetRect();
  int32_t cellsX = 1;
  int32_t cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(0, own.width);
    cellsY = CellsThatFit(1, own.height);
  }

  // Relies on the order of the Corner enumerators: odd values are the right corners, and values
  // from 2 up are the lower ones. Reordering them would flip the grid.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int32_t perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // The actual counts cover only the cells in use, so the alignment works on the occupied block.
    // If 5 columns fit and there are 3 children, perMainAxis stays 5 but the block is 3 by 1. The
    // early return for no children keeps each upper bound at 1 or more, as clamp requires.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required{
      static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
      static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};

  for (int32_t i = 0; i < count; ++i) {
    int32_t x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the index within the occupied block: with 3 columns and a right corner, the first
    // child lands in column 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                      start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                      start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine
