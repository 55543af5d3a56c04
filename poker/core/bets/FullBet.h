#pragma once
// The full bet the strategy trainer asks for before it judges a hold; the training window and the round engine's
// draw both ask it, so the window never opens on a bet whose draws go unjudged, nor the other way round.
#include "poker/core/bets/BettingSystem.h"

namespace Poker {

// Hand 0 at the maximum with its bonus; or, on a table whose bonus bet no hand carries (one bonus bet for the
// whole game, placed by Bet Max), hand 0 at the plain maximum with the game's bonus bet placed.
inline bool HoldsFullBet(BettingSystem& bets) {
  return bets.IsBonusBetActive(0) || (bets.IsBonusBetActive() && bets.GetCurrentBetWithoutBonus(0) >= bets.MaximumBetPerHand);
}

}  // namespace Poker
