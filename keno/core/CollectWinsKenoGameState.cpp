/*
 * Reads the round's winnings and chooses between a roll-up and an immediate move on. With winnings
 * of 0 the manager is told to finish from inside OnStateBegins, so code added after Collect would
 * run after that call.
 */
#include "keno/core/CollectWinsKenoGameState.h"

#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno {

void CollectWinsKenoGameState::OnStateBegins() {
  const KenoGame* game = KenoGame::Instance();
  Collect(game != nullptr ? game->Winnings() : 0);
}

void CollectWinsKenoGameState::Collect(int winnings) {
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  if (winnings < 1 || playBar == nullptr) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->FinishCollectWinningsGameState();
    return;
  }
  playBar->Rollup(winnings);
  playBar->RollupCredits(winnings);
}

void CollectWinsKenoGameState::OnStateEnds() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->ShowGameOver();
}

}  // namespace Keno
