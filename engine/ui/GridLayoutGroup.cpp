/*
 * Measures a grid of equal cells and places the children in it. CalculateLayout turns the child
 * count and the constraint into a number of columns (axis 0) or rows (axis 1), then into a size
 * with padding and gaps. SetLayout works out the cell counts again from the final rect and gives
 * each child its cell. The horizontal pass has to come first, because the flexible row count and
 * the placement both read the rect's width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less returns a, which avoids dividing by zero.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

LayoutSizes GridLayoutGroup::CalculateLayout(int axis, LayoutContext&) {
  const int count = static_cast<int>(rectChildren().size());
  // A constraintCount below 1 counts as 1, so it can serve as a divisor.
  const int fixed = std::max(1, constraintCount);
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
      // Flexible asks for a roughly square block: 10 children prefer ceil(3.16) = 4 columns, while
      // the minimum stays at one column.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = Padding(0);
    // Each column is counted with a gap, so one gap is taken off again: 3 columns of 100 with
    // spacing 10 take 330 - 10 = 320 plus padding.
    return {pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
            pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, 0};
  }
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
  } else {
    // The width is already settled in the vertical pass. One spacing is added because n cells have
    // only n - 1 gaps: width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3
    // per row. The 0.001 keeps rounding error from losing a cell that fits exactly.
    const float width = rect().rect().width;
    const int perRow = std::max(1, static_cast<int>(std::floor((width - Padding(0) + spacing.x + 0.001f) /
                                                               std::max(0.001f, cellSize.x + spacing.x))));
    rows = CeilDiv(count, perRow);
  }
  const float space = Padding(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  return {space, space, 0};
}

void GridLayoutGroup::SetLayout(int axis, LayoutContext&) {
  // Both axes are placed in the vertical pass, once widths are known.
  if (axis == 0) return;
  const auto children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Vector2 size = rect().rect().size();
  const int fixed = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = fixed;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = fixed;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    auto fit = [](float available, float pad, float cell, float gap) {
      if (cell + gap <= 0) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((available - pad + gap + 0.001f) / (cell + gap))));
    };
    cellsX = fit(size.x, Padding(0), cellSize.x, spacing.x);
    cellsY = fit(size.y, Padding(1), cellSize.y, spacing.y);
  }
  // This relies on the order of the Corner values: odd ones are on the right, and the last two are
  // the lower ones.
  const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Shrinks the counts to the cells in use, so that alignment moves the occupied block and not
    // empty cells. With 5 children, room for 3 by 4 cells and a horizontal start axis, the block
    // is 3 by 2.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors within the occupied block: with 3 columns, the first child goes to column 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace Engine
