/*
 * Runs the base pick begin first, then sets the board's picked count to the game's maximum and
 * enables the card buttons, skipping a step whose objects are absent.
 */
#include "keno/games/yendrick/PickYendrickKenoGameState.h"

#include "keno/core/KenoGame.h"
#include "keno/display/KenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

void PickYendrickKenoGameState::OnStateBegins() {
  PickKenoGameState::OnStateBegins();
  const KenoGame* game = KenoGame::Instance();
  if (KenoBoard* board = KenoBoard::instance(); board != nullptr && game != nullptr) board->numPicked = game->maximumPicks;
  if (YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance()) cards->EnableAllButtons(true);
}

}  // namespace Keno::Yendrick
