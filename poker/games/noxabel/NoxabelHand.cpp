/*
 * Prices a result at the bet held under this hand's own index, bonus included; without a betting
 * system the bet is 0.
 */
#include "poker/games/noxabel/NoxabelHand.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Noxabel {

int NoxabelHand::ProspectiveWin(HandResultType result) const {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(HandIndex) : 0;
  return GameStateManagerBehaviour::CollectWinnings(result, bet, HandIndex, true, false);
}

}  // namespace Poker::Noxabel
