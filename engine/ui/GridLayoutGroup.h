#pragma once
// GridLayoutGroup: children in cells of cellSize with spacing, filled along startAxis from startCorner, as many
// per row as fit (Flexible) or a fixed number of columns or rows. Children take the cell size.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes CalculateLayout(int axis, LayoutContext& context) override;
  void SetLayout(int axis, LayoutContext& context) override;
};

}  // namespace Engine
