/*
 * Overrides the opening bet, the bet label and the bonus cells of the inherited pays window, which
 * does the remaining work itself.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeSeePays.h"

#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"

namespace Poker::FendrixDeluxe {

int FendrixDeluxeSeePays::GetGameBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool bonus = bets != nullptr && bets->IsBonusBetActive();
  // Hand 0 at 5 with the bonus bet on gives 6; without a betting system nothing is added.
  return FendrixSeePaysTable::GetGameBet() + (bonus ? 1 : 0);
}

void FendrixDeluxeSeePays::ShowBet() {
  Engine::Text* label = betLabel.Get();
  if (label == nullptr) return;
  label->text = Bet < kFullBet ? "BET " + std::to_string(Bet) : "BET 5 + BONUS";
}

void FendrixDeluxeSeePays::OnPaytableSet(Paytable* paytable) {
  // Set before the base call, so the flag already holds while the base handles the paytable.
  sizeBonusCellsLikeRows = false;
  FendrixSeePaysTable::OnPaytableSet(paytable);
}

std::string FendrixDeluxeSeePays::BonusCellText(GameType, HandResultType result, int payAtFive) {
  const std::string pay = std::to_string(payAtFive);
  return FendrixDeluxeBonusFeature::IsEvalEligibleForBonus(result) ? "Bonus Win + " + pay : pay;
}

}  // namespace Poker::FendrixDeluxe
