/*
 * Runs the window on two counters, the inherited Bet and its own Bonus, and moves one of them by
 * one per click. A click adds to Bonus only once Bet stands at its maximum. The limits are read
 * from the betting system at each use, and each accepted click ends in ShowBet, which rewrites the
 * labels from both counters.
 */
#include "poker/games/dohven/DohvenSeePaysScreen.h"

#include <string>

#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"

namespace Games::Poker::Dohven {

using Games::Poker::Halvory::HalvoryHandBettingSystem;

void DohvenSeePaysScreen::Awake() {
  SeePaysTable::Awake();
  dotString += std::string(20, '.');
}

void DohvenSeePaysScreen::Start() {
  SeePaysTable::Start();
  HalvoryBetting = HalvoryHandBettingSystem::GetInstance();
}

// Without a betting system the limits fall back to 5 and 0, so the window then counts the bet
// alone.
int DohvenSeePaysScreen::MaximumBet() const { return HalvoryBetting != nullptr ? HalvoryBetting->MaximumBetPerHand : 5; }

int DohvenSeePaysScreen::MultiplyMax() const { return HalvoryBetting != nullptr ? HalvoryBetting->MultiplyMax : 0; }

void DohvenSeePaysScreen::Open(float ignored) {
  // Open may come before Start has run, so the lookup is made here as well.
  if (HalvoryBetting == nullptr) HalvoryBetting = HalvoryHandBettingSystem::GetInstance();
  SeePaysTable::Open(ignored);
  Bonus = HalvoryBetting != nullptr ? HalvoryBetting->MultiplyBet : 0;
  // The engine's window hides Bet Up at its last column; here the coins still climb past it.
  ShowButton(buttonBetUp, !(Bet >= MaximumBet() && Bonus >= MultiplyMax()));
  ShowBet();
}

// With limits 5 and 2, clicks from Bet 4 give 5+0, 5+1 and 5+2, totals 5, 6 and 7; the next one
// returns before the click sound.
void DohvenSeePaysScreen::BetUp() {
  if (Bet >= MaximumBet() && Bonus >= MultiplyMax()) return;
  ::Poker::RoundServices::Get().PlayButtonClick();
  if (Bet < MaximumBet()) {
    // The marked column is Bet - 1, so the old mark has to be cleared before Bet changes.
    ShowMark(Bet - 1, false);
    ++Bet;
    ShowMark(Bet - 1, true);
  } else {
    ++Bonus;
  }
  ShowButton(buttonBetDown, Bet > 1);
  if (Bet >= MaximumBet() && Bonus >= MultiplyMax()) ShowButton(buttonBetUp, false);
  ShowBet();
}

void DohvenSeePaysScreen::BetDown() {
  if (Bet <= 1) return;
  ::Poker::RoundServices::Get().PlayButtonClick();
  if (Bonus == 0) {
    ShowMark(Bet - 1, false);
    --Bet;
    ShowMark(Bet - 1, true);
  } else {
    --Bonus;
  }
  if (Bet <= 1) {
    ShowButton(buttonBetDown, false);
    ShowButton(buttonBetUp, true);
  } else if (Bonus < MultiplyMax()) {
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

void DohvenSeePaysScreen::ShowBet() {
  if (Engine::Text* bonus = BonusBetLabel.Get()) bonus->text = std::to_string(Bonus);
  if (Engine::Text* bet = betLabel.Get()) bet->text = std::to_string(Bet);
  if (Engine::Text* total = TotalBetLabel.Get()) total->text = std::to_string(Bet + Bonus);
}

}  // namespace Games::Poker::Dohven
