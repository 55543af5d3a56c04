/*
 * Opens and closes the marking phase of a round, skipping whichever of the game, play bar, betting
 * system and board does not exist.
 */
#include "keno/core/PickKenoGameState.h"

#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/display/KenoBoard.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno {

void PickKenoGameState::OnStateBegins() {
  KenoGame* game = KenoGame::Instance();
  if (game != nullptr) game->FillDrawBag();
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->EnablePlayBarButtons();
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->SetBetChanged(false);
  const KenoBoard* board = KenoBoard::instance();
  // Comes after EnablePlayBarButtons so that the marks already on the board decide the buttons
  // last; without a board the count is 0.
  if (game != nullptr) game->UpdatePickCount(board != nullptr ? board->numPicked : 0);
}

void PickKenoGameState::OnStateEnds() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisablePlayBarButtons();
  if (KenoBoard* board = KenoBoard::instance()) board->DisablePicking();
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
}

}  // namespace Keno
