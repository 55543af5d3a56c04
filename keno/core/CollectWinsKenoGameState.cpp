#include "keno/core/CollectWinsKenoGameState.h"

#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno {

void CollectWinsKenoGameState::OnStateBegins() {
  const KenoGame* game = KenoGame::Instance();
  const int winnings = game != nullptr ? game->Winnings() : 0;
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  if (winnings < 1 || playBar == nullptr) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
      manager->SetState(GameState::ServerConnection);
    }
    return;
  }
  playBar->Rollup(winnings);
  playBar->RollupCredits(winnings);
}

void CollectWinsKenoGameState::OnStateEnds() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->ShowGameOver();
}

}  // namespace Keno
