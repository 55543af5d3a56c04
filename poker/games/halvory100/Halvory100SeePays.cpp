/*
 * Keeps a bet step from 1 to 6 and shows it through column marks, two buttons and the bet display.
 * Open reads hand 0's bet, pauses the round and sets every mark and button outright. BetUp and
 * BetDown then change only what differs, so they rely on the state Open left. The step is not
 * written back to the betting system here.
 */
#include "poker/games/halvory100/Halvory100SeePays.h"

#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Games::Poker::MorvaneHalvory {

using Games::Poker::Halvory::HalvoryHandBettingSystem;

void Halvory100SeePays::Open(float) {
  HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 1;
  // The top bet with the coin: the most a hand can bet with its multiplier coin.
  if (bets != nullptr && Bet == bets->MaximumBetPerHand && bets->GetMultiplyBet() >= bets->MultiplyMax &&
      bets->MultiplyMax > 0) {
    Bet = kTopWithCoin;
  }
  Engine::Log::Info("Bet is ", Bet);
  ::Poker::GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == i + 1 || (Bet == kTopWithCoin && i == 4));
  ShowButton(buttonBetDown, Bet != 1);
  ShowButton(buttonBetUp, Bet != kTopWithCoin);
  ShowBet();
}

void Halvory100SeePays::BetUp() {
  if (Bet >= kTopWithCoin) return;
  ::Poker::RoundServices::Get().PlayButtonClick();
  if (Bet == 5) {
    Bet = kTopWithCoin;
  } else {
    // Marks count from 0: going from bet 2 to 3 clears mark 1 and sets mark 2, both worked out
    // before Bet changes.
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
  }
  ShowButton(buttonBetDown, true);
  if (Bet == kTopWithCoin) ShowButton(buttonBetUp, false);
  ShowBet();
}

void Halvory100SeePays::BetDown() {
  if (Bet <= 1) return;
  ::Poker::RoundServices::Get().PlayButtonClick();
  if (Bet == kTopWithCoin) {
    // No mark changes here, since steps 5 and 6 both show mark 4.
    Bet = 5;
  } else {
    ShowMark(Bet - 1, false);
    ShowMark(Bet - 2, true);
    --Bet;
    if (Bet == 1) ShowButton(buttonBetDown, false);
  }
  ShowButton(buttonBetUp, true);
  ShowBet();
}

}  // namespace Games::Poker::MorvaneHalvory
