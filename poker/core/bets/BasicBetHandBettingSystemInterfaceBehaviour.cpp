/*
 * Links three bet buttons and two counter labels to the current hand betting system and sets which
 * buttons are usable from the counted credits. TakeControl only stores a control;
 * ConnectBetButtons must run afterwards to hand it to the model. StoreAllControls and
 * RestoreAllControls go around a period in which the buttons are disabled.
 */
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"

#include "backend/APIInterface.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker {

namespace {
using Manager = GameStateManagerBehaviour;

bool HandModel(BettingSystem* bets) { return bets != nullptr && bets->GetBetSystemType() == BetSystemType::Hands_Bet; }
}  // namespace

void BasicBetHandBettingSystemInterfaceBehaviour::ConnectBetButtons() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (!HandModel(bets)) return;
  bets->BetMaxButtonAnnounced(betMaxButton.Get());
  bets->BetPerHandButtonAnnounced(betPerHandButton.Get());
  bets->SelectHandsButtonAnnounced(selectHandsButton.Get());
  bets->BetPerHandLabelAnnounced(betPerHandLabel.Get());
  bets->SelectHandsLabelAnnounced(selectHandsLabel.Get());
}

bool BasicBetHandBettingSystemInterfaceBehaviour::TestBetButtons() {
  // Outside the waiting state the buttons keep whatever usability they have.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = CountedCredits();
  const bool zero = credits == 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool served = HandModel(bets);
  if (served) {
    // With disableSelectHandsOnBetUp, a bet per hand of 2 turns Select Hands off until that
    // counter is back at 1.
    SetUsable(selectHandsButton.Get(), !zero && !(disableSelectHandsOnBetUp && bets->GetBetPerHand() != 1));
    SetUsable(betPerHandButton.Get(), !zero);
    // With 10 hands, a maximum of 5 and a bonus of 1, Bet Max needs 10 * 6 = 60 credits; 59 leave
    // it off.
    SetUsable(betMaxButton.Get(), credits >= Manager::GetHandsAvailable() * BetMaxCoinsPerHand());
  }
  // True is passed on only when the model is a hand model and the credits are 0.
  return ReportDealButton(served && zero);
}

int BasicBetHandBettingSystemInterfaceBehaviour::BetMaxCoinsPerHand() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->MaximumBetPerHand + bets->BonusBetPerHand : 0;
}

void BasicBetHandBettingSystemInterfaceBehaviour::DisableAllControls() {
  SetUsable(selectHandsButton.Get(), false);
  SetUsable(betPerHandButton.Get(), false);
  SetUsable(betMaxButton.Get(), false);
}

void BasicBetHandBettingSystemInterfaceBehaviour::StoreAllControls() {
  // There is one saved state per button, so a second store overwrites the first. Storing after
  // DisableAllControls would make the restore leave every button off.
  SelectHandsButtonState = Usable(selectHandsButton.Get());
  BetPerHandButtonState = Usable(betPerHandButton.Get());
  BetMaxButtonState = Usable(betMaxButton.Get());
}

void BasicBetHandBettingSystemInterfaceBehaviour::RestoreAllControls() {
  SetUsable(selectHandsButton.Get(), SelectHandsButtonState);
  SetUsable(betPerHandButton.Get(), BetPerHandButtonState);
  SetUsable(betMaxButton.Get(), BetMaxButtonState);
}

void BasicBetHandBettingSystemInterfaceBehaviour::ActivateAllBetButtons(float) {
  // Bets wait until the backend has answered the posted round.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  // Credits are not looked at here; TestBetButtons applies those limits.
  SetUsable(selectHandsButton.Get(), true);
  SetUsable(betPerHandButton.Get(), true);
  SetUsable(betMaxButton.Get(), true);
}

void BasicBetHandBettingSystemInterfaceBehaviour::TakeControl(BetControl control, Engine::Button* button,
                                                             Engine::Text* label) {
  switch (control) {
    case BetControl::SelectHands: selectHandsButton = button, selectHandsLabel = label; break;
    case BetControl::BetPerHand: betPerHandButton = button, betPerHandLabel = label; break;
    case BetControl::BetMax: betMaxButton = button; break;
    default: break;
  }
}

}  // namespace Poker
