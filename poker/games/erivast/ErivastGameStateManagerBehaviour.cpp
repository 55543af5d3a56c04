/*
 * Looks up what a result pays at the caller's stake in the active paytable and returns the amount
 * without crediting it.
 */
#include "poker/games/erivast/ErivastGameStateManagerBehaviour.h"

namespace Poker::Erivast {

int ErivastGameStateManagerBehaviour::CollectBonusWinnings(HandResultType result, int bet) {
  Paytable* paytable = GetActivePaytable();
  if (paytable == nullptr) return 0;
  const auto rows = paytable->useBonusFamily ? Paytable::PaytableType::Bonus : Paytable::PaytableType::Standard;
  return paytable->CalculateWinnings(result, bet, rows);
}

}  // namespace Poker::Erivast
