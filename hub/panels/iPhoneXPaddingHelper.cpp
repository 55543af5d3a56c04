/*
 * Pads a container on the notch side by recomputing its offsets from the values recorded at start.
 * Start takes those values, applies the current orientation and narrows the menu grids; after that
 * the listener's event drives SetPadding.
 */
#include "hub/panels/iPhoneXPaddingHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "hub/panels/PanelServices.h"
#include "hub/panels/iPhoneXOrientationListener.h"

namespace Common::Mobile::iphoneX {

bool iPhoneXPaddingHelper::isGenX() { return iPhoneXOrientationListener::IsIphoneX(); }

void iPhoneXPaddingHelper::Start() {
  if (!isGenX()) {
    // Removes just this component; the object and its content stay.
    Engine::Destroy(this);
    return;
  }
  // Must be recorded before the first SetPadding, which overwrites the container's offsets and
  // computes from these.
  originalOffsetMin = contentContainer ? contentContainer->offsetMin() : Engine::Vector2{};
  originalOffsetMax = contentContainer ? contentContainer->offsetMax() : Engine::Vector2{};
  SetPadding(Engine::Screen::orientation());
  NarrowGameMenuGrids();
}

void iPhoneXPaddingHelper::OnEnable() {
  orientation_ = iPhoneXOrientationListener::OnScreenOrientationChanged().Add(
      [this](Engine::ScreenOrientation orientation) { SetPadding(orientation); });
}

void iPhoneXPaddingHelper::OnDisable() { iPhoneXOrientationListener::OnScreenOrientationChanged().Remove(orientation_); }

void iPhoneXPaddingHelper::NarrowGameMenuGrids() {
  // The grid provider may be unset, and then the menu keeps its cell widths.
  if (!Common::Mother::PanelServices::GameMenuTabGrids) return;
  const std::vector<Engine::GridLayoutGroup*> grids = Common::Mother::PanelServices::GameMenuTabGrids();
  if (grids.size() < 2) return;
  // This subtracts from the present width, so 200 becomes 180 and a second run would give 160;
  // Start is the one caller here. Null entries are skipped, though they count towards the two
  // required.
  for (Engine::GridLayoutGroup* grid : grids)
    if (grid) grid->cellSize.x -= kMenuCellNarrowing;
}

void iPhoneXPaddingHelper::SetPadding(Engine::ScreenOrientation orientation) {
  if (!contentContainer) return;
  // lastOrientation begins as AutoRotation, so initialised is needed to let a first call with that
  // same value through.
  if (orientation == lastOrientation && initialised) return;
  initialised = true;
  lastOrientation = orientation;
  // Starting from the recorded offsets keeps the padding from piling up. With left and right
  // offsets of 0 and a pad of 64, landscape left gives 64 and 0, and turning to landscape right
  // gives 0 and -64.
  Engine::Vector2 min = originalOffsetMin;
  Engine::Vector2 max = originalOffsetMax;
  if (orientation == Engine::ScreenOrientation::LandscapeLeft) min.x += genXPad;
  if (orientation == Engine::ScreenOrientation::LandscapeRight) max.x -= genXPad;
  contentContainer->SetOffsetMin(min);
  contentContainer->SetOffsetMax(max);
}

}  // namespace Common::Mobile::iphoneX
