#pragma once
// GridLayoutGroupContentFitter: sizes the cells of the grid on its object so that desiredColumns fill the rect's
// width (spacing and the grid's inner margins taken off). With desiredRows above 0 the rows fill the height the
// same way; otherwise each cell keeps the shape (width over height) of the cell size in force before the call.
// The in-game menu calls SetCellSizes on every fitter below it when it initialises; in the keno app each fitter
// also calls it itself when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Common::UI {

class GridLayoutGroupContentFitter : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int desiredColumns = 1;
  int desiredRows = 0;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::GridLayoutGroup> layoutGroup;

  void SetCellSizes();

 protected:
  void Start() override;
};

}  // namespace Common::UI
