#include "poker/core/views/BonusStakeSeePaysTable.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

void BonusStakeSeePaysTable::ShowFeature(bool shown) {
  if (Engine::GameObject* picture = imageMultiplierFeature.Get()) picture->SetActive(shown);
}

void BonusStakeSeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  if (Bet < 2) Bet = 1;
  // Any bet past the columns is the full bet with the bonus.
  if (Bet > MarkCount()) Bet = bonusStake;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  const int marked = Bet == bonusStake ? MarkCount() - 1 : Bet - 1;
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == marked);
  const bool bonus = Bet > MarkCount();
  ShowFeature(bonus);
  ShowButton(buttonBetDown, bonus || Bet != 1);
  // Bet Up shows at every bet below the full one: a window last closed at the bonus stake must not leave it hidden.
  ShowButton(buttonBetUp, !bonus);
  ShowBet();
}

void BonusStakeSeePaysTable::BetUp() {
  if (Bet > MarkCount()) return;
  if (Bet == MarkCount()) {
    ShowFeature(true);
    Bet = bonusStake;
    ShowButton(buttonBetUp, false);
  } else {
    Click();
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
    if (Bet >= 2) ShowButton(buttonBetDown, true);
  }
  ShowBet();
}

void BonusStakeSeePaysTable::BetDown() {
  if (Bet <= 1) return;
  if (Bet > MarkCount()) {
    ShowFeature(false);
    Bet = MarkCount();
    ShowButton(buttonBetUp, true);
  } else {
    Click();
    ShowMark(Bet - 1, false);
    ShowMark(Bet - 2, true);
    --Bet;
    if (Bet <= 1) ShowButton(buttonBetDown, false);
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

}  // namespace Poker
