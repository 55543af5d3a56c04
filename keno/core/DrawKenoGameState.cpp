/*
 * Runs the opening steps of a round in a fixed order: the bet is collected before the draw is
 * made, and the draw is started before its animation begins.
 */
#include "keno/core/DrawKenoGameState.h"

#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoDrawAnimation.h"

namespace Keno {

void DrawKenoGameState::OnStateBegins() {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
  if (KenoGame* game = KenoGame::Instance()) game->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
}

void DrawKenoGameState::OnStateEnds() {}

}  // namespace Keno
