/*
 * Shows a hand's result and pay. The standard evaluation only names the result; the final one also
 * collects the pay into Winnings and writes it through WinText. Both size the name through
 * ScaleHandLabel, which returns to the scale saved in Start.
 */
#include "poker/games/tessaly/Combo25HandInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::Tessaly {

void Combo25HandInterface::Start() {
  StandardNoSplitHandInterfaceBehaviour::Start();
  if (handIndicatorLabel) _handIndicatorScale = handIndicatorLabel->gameObject()->transform.localScale;
}

void Combo25HandInterface::ScaleHandLabel(::Poker::HandResultType result) {
  if (!handIndicatorLabel) return;
  handIndicatorLabel->gameObject()->transform.localScale =
      result == ::Poker::HandResultType::FourTwoPlusAce ? Engine::Vector3{1.25f, 1.25f, 1} : _handIndicatorScale;
}

void Combo25HandInterface::ShowStandardEvaluation(::Poker::HandResultType result) {
  if (!winIndicatorLabel) return;
  ShowHandIndicator();
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  ScaleHandLabel(result);
}

std::string Combo25HandInterface::WinText() {
  const ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  if (bets == nullptr || dealer == nullptr || !bets->bPermitPerHandMultipliers) return std::to_string(Winnings);
  // Winnings is shown unmultiplied beside its factor: 40 reads "3 x 40" at m = 3 and plain "40" at
  // m = 1 or below.
  const int m = dealer->GetHandMultiplier(GetHandIndex());
  return m < 2 ? std::to_string(Winnings) : std::to_string(m) + " x " + std::to_string(Winnings);
}

void Combo25HandInterface::ShowFinalEvaluation(::Poker::HandResultType result) {
  if (winIndicatorLabel) {
    ShowHandIndicator();
    ScaleHandLabel(result);
  }
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // Runs even without a win label, because collecting must not depend on what is displayed. With
  // no betting system the bet counts as 0.
  Winnings = ::Poker::GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0 && winIndicatorLabel) winIndicatorLabel->text = WinText();
}

}  // namespace Games::Poker::Tessaly
