/*
 * Opens the pay table at hand 0's current stake, setting Bet to a neighbouring value while the
 * columns update at 5 and at 5 + 5.
 */
#include "poker/games/crandish/CrandishSeePaysTable.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Crandish {

void CrandishSeePaysTable::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = Bet == kBonusStake ? "Bet 5 + 5" : "Bet " + std::to_string(Bet);
}

void CrandishSeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // No betting system gives 1, and a stake of 0 is raised to 1, so Bet - 1 below never goes
  // negative.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1, 1, kBonusStake);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  Engine::Log::Info("See Pays Open - Bet = ", Bet);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == Bet - 1);
  if (Bet == 5) {
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, true);
    // The loop lit mark 4 for a stake of 5, but that mark serves 5 + 5, so the light moves to mark
    // 3.
    ShowMark(3, true);
    ShowMark(4, false);
    Bet = 4;
    UpdateColumnDisplay();
    // Restored before ShowBet, which would otherwise print "Bet 4".
    Bet = 5;
  } else if (Bet == kBonusStake) {
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, false);
    ShowMark(4, true);
    Bet = 5;
    UpdateColumnDisplay();
    Bet = kBonusStake;
  } else {
    ShowButton(buttonBetDown, Bet != 1);
    ShowButton(buttonBetUp, true);
    // The front columns may still show coins 2 to 5 from the last opening at a full bet.
    UpdateColumnDisplay();
  }
  ShowBet();
}

}  // namespace Poker::Crandish
