/*
 * Writes a hand's result label after the deal and works out and shows its winnings after the draw,
 * asking TirwellManager whether jokers are out.
 */
#include "poker/games/tirwell/TirwellNoSplitHandInterface.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

void TirwellNoSplitHandInterface::HideAllHeldIndicators(float ignored) {
  StandardNoSplitHandInterfaceBehaviour::HideAllHeldIndicators(ignored);
  // The words belong to hand 0, so the other hands' views must leave them alone.
  if (GetHandIndex() != 0) return;
  if (TirwellManager* manager = TirwellManager::GetInstance()) manager->HideMagicWords();
}

void TirwellNoSplitHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  if (!handIndicatorLabel) return;
  handIndicatorLabel->text = SetHandIndicatorLabel(result);
  // The label is already set by now, so DoRoyalFlushReveal has only the indicator left to show.
  if (IsRoyalFlush(result) && TirwellManager::NumberOfMagicCards() > 0) return;
  ShowHandIndicator();
}

void TirwellNoSplitHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0) SetWinningIndicator(Winnings);
  ShowHandIndicator();
}

}  // namespace Poker::Tirwell
