/*
 * Fills a scrolling pay table whose bonus column pays as five coins do, and words the bet label to
 * suit.
 */
#include "poker/games/lutteram/LutteramSeePaysTable.h"

#include <string>

namespace Poker::Lutteram {

void LutteramSeePaysTable::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = Bet == bonusBet ? " Bet 10" : "Bet " + std::to_string(Bet);
}

void LutteramSeePaysTable::OnPaytableSet(Paytable* paytable) {
  // A null paytable leaves the present rows standing.
  if (paytable == nullptr) return;
  RemoveExistingEvalNames();
  ScrollingSeePaysTable::OnPaytableSet(paytable);
}

int LutteramSeePaysTable::BonusColumnPay(HandResultType category, const Paytable&) const {
  return Pay(category, kBonusColumnCoins, false);
}

}  // namespace Poker::Lutteram
