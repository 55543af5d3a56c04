/*
 * Extends the split bet panel with the Bet 5 button by running the base version of each step and
 * then treating that button alike. The bonus round gates the paths that enable buttons, while the
 * path that disables them runs regardless. Storing and restoring work as a pair: the button's
 * usable state is kept in between.
 */
#include "poker/games/brunkeel/BrunkeelBettingSystemInterface.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brunkeel/BrunkeelBettingSystem.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

namespace {

using Manager = GameStateManagerBehaviour;

bool InBonus() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  return manager != nullptr && manager->InBonus;
}

}  // namespace

// The single-hand list is fixed; any other layout takes the base panel's controls.
std::vector<BetControl> BrunkeelBettingSystemInterface::Controls() const {
  if (singleHandControls) return {BetControl::BetOne, BetControl::BetMax};
  return SplitBettingSystemInterfaceBehaviour::Controls();
}

void BrunkeelBettingSystemInterface::ConnectBetButtons() {
  SplitBettingSystemInterfaceBehaviour::ConnectBetButtons();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The button is handed over only under split betting. The cast inside GetInstance then yields
  // null for any other bet model, and the button stays unwired.
  if (bets == nullptr || bets->GetBetSystemType() != BetSystemType::SplitBet || !BetFiveButton) return;
  if (auto* brunkeel = BrunkeelBettingSystem::GetInstance()) brunkeel->BetFiveButtonAnnounced(BetFiveButton.Get());
}

bool BrunkeelBettingSystemInterface::TestBetButtons() {
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  // A free game needs no credits: nothing is enabled, and the deal is not reported short of credits (which would
  // top up a standalone game's credits in the middle of its bonus).
  if (InBonus()) return true;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (BetFiveButton && bets != nullptr) {
    // Bet 5 must be able to reach its dearest state, the full bet plus the bonus bet on each hand.
    // With one hand and limits of 5 and 1, the button needs 6 credits.
    const int full = Manager::GetHandsAvailable() * (bets->MaximumBetPerHand + bets->BonusBetPerHand);
    BetFiveButton->interactable = Manager::GetCash() >= full;
  }
  return SplitBettingSystemInterfaceBehaviour::TestBetButtons();
}

void BrunkeelBettingSystemInterface::StoreAllControls() {
  SplitBettingSystemInterfaceBehaviour::StoreAllControls();
  _betFiveButtonState = Usable(BetFiveButton.Get());
}

void BrunkeelBettingSystemInterface::RestoreAllControls() {
  // A restore during the bonus would switch buttons back on between free games, so it is dropped;
  // the stored state is left as it was.
  if (InBonus()) return;
  SplitBettingSystemInterfaceBehaviour::RestoreAllControls();
  SetUsable(BetFiveButton.Get(), _betFiveButtonState);
}

void BrunkeelBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  if (InBonus()) return;
  SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
  SetUsable(BetFiveButton.Get(), true);
}

void BrunkeelBettingSystemInterface::DeactivateAllBetButtons(float ignored) {
  SplitBettingSystemInterfaceBehaviour::DeactivateAllBetButtons(ignored);
  SetUsable(BetFiveButton.Get(), false);
}

}  // namespace Poker::Brunkeel
