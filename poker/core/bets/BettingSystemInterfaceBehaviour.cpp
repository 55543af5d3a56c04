/*
 * Routes bus messages to the concrete panel's virtual operations and holds the Deal button step
 * that the panels share.
 */
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"

#include "foundation/Messenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

void BettingSystemInterfaceBehaviour::Listen(bool add) {
  Wire<M::TestBetButtons>(add, {this, [this](const float&) {
                                  MessengerMessage<M::CreditsAreInsufficient>::Broadcast(!TestBetButtons());
                                }});
  Wire<M::PauseMainScreen>(add, {this, [this](const float&) {
                                   // Storing comes first: once the controls are disabled their
                                   // usable states are gone, and RestoreAllControls would bring
                                   // back a panel of disabled buttons.
                                   StoreAllControls();
                                   DisableAllControls();
                                 }});
  Wire<M::UnpauseMainScreen>(add, {this, [this](const float&) { RestoreAllControls(); }});
  Wire<M::ActivateAllBetButtons>(add, {this, [this](const float& f) { ActivateAllBetButtons(f); }});
}

int BettingSystemInterfaceBehaviour::CountedCredits() {
  const int credits = GameStateManagerBehaviour::GetCash();
  return credits < 1 ? 0 : credits;
}

bool BettingSystemInterfaceBehaviour::ReportDealButton(bool creditsCountAsZero) {
  MessengerMessage<M::CreditsAreZero>::Broadcast(creditsCountAsZero);
  // Credits equal to the total bet are enough: 10 credits against a bet of 10 enable Deal, 9
  // disable it. The answer returned is the one a panel's TestBetButtons can pass on.
  const bool covered = GameStateManagerBehaviour::GetCash() >= GameStateManagerBehaviour::GetTotalBet();
  if (covered) {
    MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  } else {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
  }
  return covered;
}

}  // namespace Poker
