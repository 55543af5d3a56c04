/*
 * Steps a shown bet through the pay columns and one state beyond them, kFeatureBet. Open takes the
 * starting bet from hand 0's stake with its bonus and sets each mark, the feature picture and both
 * buttons afresh. BetUp and BetDown then touch only what differs between two neighbouring bets, so
 * they depend on Bet and the marks still agreeing as Open left them.
 */
#include "poker/games/tavernix/TavernixSeePays.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Tavernix {

namespace {
void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

void TavernixSeePays::ShowFeature(bool shown) {
  if (Engine::GameObject* image = imageMultiplierFeature.Get()) image->SetActive(shown);
}

void TavernixSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  if (Bet < 2) Bet = 1;
  // Any bet past the columns is the full bet with the bonus.
  if (Bet > MarkCount()) Bet = kFeatureBet;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  // The full bet shares the last column: with five columns, bets 5 and 10 both light mark 4.
  const int lit = Bet == kFeatureBet ? MarkCount() - 1 : Bet - 1;
  for (int k = 0; k < MarkCount(); ++k) ShowMark(k, k == lit);
  if (Bet > MarkCount()) {
    ShowFeature(true);
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, false);
  } else {
    ShowFeature(false);
    // Bet Up shows at every bet below the full one: a window last closed at 10 must not leave it hidden.
    ShowButton(buttonBetUp, true);
    ShowButton(buttonBetDown, Bet > 1);
  }
  ShowBet();
}

void TavernixSeePays::BetUp() {
  if (Bet > MarkCount()) return;
  if (Bet == MarkCount()) {
    ShowFeature(true);
    Bet = kFeatureBet;
    ShowButton(buttonBetUp, false);
  } else {
    Click();
    // Marks count from 0 and bets from 1: going from 2 to 3 darkens mark 1 and lights mark 2.
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
    ShowButton(buttonBetDown, true);
  }
  ShowBet();
}

void TavernixSeePays::BetDown() {
  if (Bet <= 1) return;
  if (Bet == kFeatureBet) {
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

}  // namespace Poker::Tavernix
