/*
 * Assigns fixed values to the grid's left padding and column gap, so a repeated call moves nothing
 * further.
 */
#include "hub/panels/iPhoneXGameGridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Common::Mobile::iphoneX {

void iPhoneXGameGridLayout::OnIphoneXDetected() {
  auto* grid = GetComponent<Engine::GridLayoutGroup>();
  if (!grid) return;
  grid->padding.left = kLeftPadding;
  grid->spacing.x = kHorizontalSpacing;
}

}  // namespace Common::Mobile::iphoneX
