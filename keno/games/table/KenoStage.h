#pragma once
// KenoStage: the keno table's 1280 x 720 stage. The canvas grows with the window (it keeps the whole reference
// in sight), so a layout hung from the canvas edges spreads apart on a wide or a tall window; the keno table is
// laid out on the stage instead, hung from the canvas centre, so the whole table keeps its shape and stays
// centred at every window shape. The bars' bands (Band) reach across any window behind them.
#include "engine/ui/UIBuild.h"
#include "keno/games/table/KenoTableDesign.h"

namespace Keno::Table {

inline constexpr float kStageWidth = 1280, kStageHeight = 720;
// Wider than any window, so a band behind a bar of the stage runs from edge to edge.
inline constexpr float kBandWidth = 8192;

// The rect that `place` gives in a 1280 x 720 parent, as a rect of the same size hung from the parent's centre.
Engine::UI::Place OnStage(const Engine::UI::Place& place);
// A panel's rect from its stage edges (left, top).
Engine::UI::Place OnStage(const StageRect& rect);
// The whole stage.
Engine::UI::Place Stage();
// A band of the given height centred on its bar, as wide as any window.
Engine::UI::Place Band(float height);
// Every edge of any window, from the stage's centre: a shade behind a pop-up laid out on the stage, so the bars
// beside a wide or a tall stage are dimmed and out of reach with the rest.
Engine::UI::Place WholeWindow();

}  // namespace Keno::Table
