/*
 * Extends the basic bet panel with the two hands buttons, so each override handles that pair
 * beside what the base class does. ConnectBetButtons hands the controls to the betting system, and
 * TestBetButtons then sets their usability from the credits while a deal is awaited. Storing and
 * restoring work as a pair around a period in which the controls are disabled.
 */
#include "poker/games/morvanewheel/MorvaneWheelBettingSystemInterface.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelHandBettingSystem.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using Manager = ::Poker::GameStateManagerBehaviour;
}

void MorvaneWheelBettingSystemInterface::ConnectBetButtons() {
  MorvaneWheelHandBettingSystem* bets = MorvaneWheelHandBettingSystem::GetInstance();
  if (bets == nullptr) return;
  bets->BetMaxButtonAnnounced(betMaxButton.Get());
  bets->BetPerHandButtonAnnounced(betPerHandButton.Get());
  bets->SelectOneHandButtonAnnounced(selectOneHandButton.Get());
  bets->SelectTenHandButtonAnnounced(selectTenHandButton.Get());
  bets->BetPerHandLabelAnnounced(betPerHandLabel.Get());
  bets->SelectHandsLabelAnnounced(selectHandsLabel.Get());
}

// Outside WaitingForDeal it returns false and leaves every button as it was.
bool MorvaneWheelBettingSystemInterface::TestBetButtons() {
  if (Manager::GetState() != ::Poker::GameStateType::WaitingForDeal) return false;
  Engine::Log::Info("Test Bet Buttons");
  const int credits = CountedCredits();
  SetUsable(selectOneHandButton.Get(), credits >= 1);
  SetUsable(selectTenHandButton.Get(), credits >= 1);
  SetUsable(betPerHandButton.Get(), credits > 0);
  // The threshold is a product: with 100 hands available and 5 coins as the top bet, 500 credits
  // enable the button and 499 do not.
  SetUsable(betMaxButton.Get(), credits >= Manager::GetHandsAvailable() * BetMaxCoinsPerHand());
  return ReportDealButton(credits < 1);
}

void MorvaneWheelBettingSystemInterface::DisableAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::DisableAllControls();
  SetUsable(selectOneHandButton.Get(), false);
  SetUsable(selectTenHandButton.Get(), false);
}

void MorvaneWheelBettingSystemInterface::StoreAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::StoreAllControls();
  oneHandState_ = Usable(selectOneHandButton.Get());
  tenHandState_ = Usable(selectTenHandButton.Get());
}

// Relies on an earlier StoreAllControls; without one both flags are still false and the hands
// buttons end up disabled.
void MorvaneWheelBettingSystemInterface::RestoreAllControls() {
  BasicBetHandBettingSystemInterfaceBehaviour::RestoreAllControls();
  SetUsable(selectOneHandButton.Get(), oneHandState_);
  SetUsable(selectTenHandButton.Get(), tenHandState_);
}

// Does nothing while a score response is awaited, so the controls keep their state until a later
// call. Credits are not looked at here; that check belongs to TestBetButtons.
void MorvaneWheelBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  BasicBetHandBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
  SetUsable(selectOneHandButton.Get(), true);
  SetUsable(selectTenHandButton.Get(), true);
}

}  // namespace Games::Poker::MorvaneWheel
