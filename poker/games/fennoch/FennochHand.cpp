/*
 * Routes a dealt win's sound through the dealing system and logs the engine's prospective win
 * without changing it.
 */
#include "poker/games/fennoch/FennochHand.h"

#include "engine/core/Log.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Fennoch {

void FennochHand::PlayDealtWinSound(HandResultType result) {
  // The fixed 0 stands in place of HandIndex; without a dealing system no sound is asked for.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayDealWinSound(0, result);
}

int FennochHand::ProspectiveWin(HandResultType result) const {
  using Manager = GameStateManagerBehaviour;
  const int win = Hand::ProspectiveWin(result);
  if (Manager::GetState() == GameStateType::Dealing && !Manager::GetWinOnDeal()) {
    Engine::Log::Info("FennochHand: prospective win of hand ", HandIndex, " = ", win);
  }
  return win;
}

}  // namespace Poker::Fennoch
