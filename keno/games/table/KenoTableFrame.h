#pragma once
// KenoTableFrame: the keno in-game frame around a keno table (KenoInGameUIManager, or its phone form
// KenoMobileInGameUIManager): the header buttons in the top bar's free middle (LOBBY; TRAINING and FULL SCREEN
// for a signed-in player, SIGN IN and SIGN UP for a visitor), the user strip (the players-club button) and the
// finish-hand notice in the draw panel, the training panel over the draw's caption (standard form), the cabinet's
// badge, the leaderboard strip, and the big-hit picture, notices and big-win pop-up that come with a frame.
//
// The frame lies on the table's stage, so it keeps its place by the panels at every window shape.
#include "engine/core/GameObject.h"
#include "keno/games/table/KenoTableDesign.h"

namespace Keno::Table {

// Nothing for FrameForm::None.
void BuildKenoTableFrame(Engine::GameObject& canvas, FrameForm form, const KenoTablePlaces& places);

}  // namespace Keno::Table
