/*
 * Keeps a hand's rung in two places, the engine's Multiplier and the pictures of the view, and
 * moves both together. Rung changes go through SetImageMultipliers or ResetHandMultipliers, which
 * still set the number when the hand has no ladder view.
 */
#include "poker/games/tavernix/TavernixHand.h"

#include <string>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tavernix/TavernixBonusManager.h"
#include "poker/games/tavernix/TavernixHandInterfaceBehaviour.h"

namespace Poker::Tavernix {

TavernixHandInterfaceBehaviour* TavernixHand::View() {
  return dynamic_cast<TavernixHandInterfaceBehaviour*>(GetInterface());
}

void TavernixHand::OnEnable() {
  Hand::OnEnable();
  ResetHandMultipliers();
}

void TavernixHand::SetBonusActive(bool active) {
  if (TavernixHandInterfaceBehaviour* view = View()) view->SetMultipliersActive(active);
}

void TavernixHand::ResetHandMultipliers() {
  if (TavernixHandInterfaceBehaviour* view = View()) view->ResetMultipliers();
  Multiplier = 1;
  multiplierActive = false;
}

void TavernixHand::SetImageMultipliers(int multiplier) {
  if (TavernixHandInterfaceBehaviour* view = View()) view->SetActiveMultipliers(multiplier);
  Multiplier = multiplier;
}

void TavernixHand::SetNextMultiplier() {
  const TavernixBonusManager* manager = TavernixBonusManager::Instance();
  // Without a manager the hand drops to 1, which lights nothing; with the default list a hand at 4
  // goes to 6.
  SetImageMultipliers(manager != nullptr ? manager->NextMultiplier(Multiplier) : 1);
}

void TavernixHand::SetDefaultWin() {
  // Set outright, not climbed to: 1 is not in the default list, so NextMultiplier would give its
  // first entry, 0.
  SetImageMultipliers(2);
  multiplierActive = true;
}

void TavernixHand::UpdateHandIndicator(int multiplier) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int maximum = bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
  const int winnings = GameStateManagerBehaviour::CollectDealWinnings(Result, maximum, true);
  HandInterfaceBehaviour* view = GetInterface();
  // A deal that wins nothing leaves the view as it was and only reaches the log.
  if (winnings != 0 && view != nullptr) {
    if (auto* ladder = dynamic_cast<TavernixHandInterfaceBehaviour*>(view)) {
      ladder->ShowProspectiveEvaluation(winnings, multiplier);
    }
    // A hand with a deal bet shows its separate deal indicator if the view has one; otherwise the
    // usual indicator serves.
    const bool dealBet = bets != nullptr && bets->GetCurrentDealBet(HandIndex) > 0;
    if (dealBet && view->dealHandIndicatorObject) {
      view->dealHandIndicatorObject->gameObject()->SetActive(true);
    } else {
      view->ShowHandIndicator();
    }
  }
  Engine::Log::Info(ToString(Result), " : ", winnings, " + ", multiplier);
}

}  // namespace Poker::Tavernix
