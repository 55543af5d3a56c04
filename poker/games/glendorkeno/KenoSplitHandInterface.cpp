/*
 * Shows a hand's final result: the indicator with the category, then the win label with the pay
 * and its multiplier.
 */
#include "poker/games/glendorkeno/KenoSplitHandInterface.h"

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::GlendorKeno {

// WinText(2, 25) gives "2 x 25 = 50"; a multiplier of 1 or less gives "25".
std::string KenoSplitHandInterface::WinText(int multiplier, int win) {
  if (multiplier < 2) return std::to_string(win);
  return std::to_string(multiplier) + " x " + std::to_string(win) + " = " + std::to_string(multiplier * win);
}

void KenoSplitHandInterface::ShowFinalEvaluation(HandResultType result) {
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->interactable = bGold;
  if (Engine::Text* label = handIndicatorLabel.Get()) {
    ShowHandIndicator();
    label->text = SetHandIndicatorLabel(result);
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  const int hand = GetHandIndex();
  const int bet = bets != nullptr ? bets->GetCurrentBet(hand) : 0;
  // Collected before the label is looked at, so Winnings is set even when the hand wins nothing or
  // has no win label.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, hand, true, true);
  Engine::Text* win = winIndicatorLabel.Get();
  if (Winnings <= 0 || win == nullptr) return;
  win->gameObject()->SetActive(true);
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Falls back to 1, the plain text, when there is no betting system, no dealer or no permission
  // for multipliers per hand.
  const int multiplier = bets != nullptr && bets->bPermitPerHandMultipliers && dealer != nullptr ? dealer->GetHandMultiplier(hand) : 1;
  win->text = WinText(multiplier, Winnings);
}

}  // namespace Poker::GlendorKeno
