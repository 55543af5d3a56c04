/*
 * Works out a grid's cell size from its rect by taking spacing and padding off and sharing the
 * rest among the columns, and among the rows when their number is set.
 */
#include "foundation/ui/GridLayoutGroupContentFitter.h"

#include "engine/core/GameObject.h"
#include "foundation/startup/App.h"

namespace Common::UI {

void GridLayoutGroupContentFitter::Start() {
  if (Common::Core::App::IsVarnello()) SetCellSizes();
}

void GridLayoutGroupContentFitter::SetCellSizes() {
  if (!rectTransform) rectTransform = GetComponent<Engine::RectTransform>();
  if (!layoutGroup) layoutGroup = GetComponent<Engine::GridLayoutGroup>();
  // Without at least one column the division below has no meaning, so the grid keeps its cell
  // size.
  if (!rectTransform || !layoutGroup || desiredColumns <= 0) return;
  const Engine::Vector2 size = rectTransform->size();
  const Engine::RectOffset& margins = layoutGroup->padding;
  const Engine::Vector2 spacing = layoutGroup->spacing;
  // There is one gap fewer than columns: a width of 340 with 3 columns, spacing 10 and margins of
  // 10 each side leaves 340 - (20 + 20) = 300, so 100 per cell.
  const float width = (size.x - (spacing.x * static_cast<float>(desiredColumns - 1) +
                                 static_cast<float>(margins.left + margins.right))) /
                      static_cast<float>(desiredColumns);
  float height = 0;
  if (desiredRows > 0) {
    height = (size.y - (spacing.y * static_cast<float>(desiredRows - 1) +
                        static_cast<float>(margins.top + margins.bottom))) /
             static_cast<float>(desiredRows);
  } else {
    // Keeping the shape means height over width stays: a 100 x 50 cell widened to 200 becomes 200 x 100.
    const Engine::Vector2 before = layoutGroup->cellSize;
    // A previous width of 0 has no shape to keep, so the cell becomes square.
    height = before.x != 0 ? width * (before.y / before.x) : width;
  }
  layoutGroup->cellSize = {width, height};
}

}  // namespace Common::UI
