/*
 * Turns presses of the bet buttons into a new pair of HandsBet and BetPerHand. Each click handler
 * ignores a press outside the wait for the deal, and ends with FirstPress whether or not the bet
 * changed. Select Hands and Bet Per Hand apply the pair through SetBet, Bet Max through BetMax and
 * then goes on to the deal.
 */
#include "poker/core/BasicBetHandBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/core/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void BasicBetHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  // The lambda calls a virtual handler, so an override in a derived class runs without being
  // registered again.
  if (button != nullptr) button->onClick.AddListener([this] { SelectHandsClicked(); });
}

void BasicBetHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { BetPerHandClicked(); });
}

void BasicBetHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) button->onClick.AddListener([this] { BetMaxClicked(); });
}

void BasicBetHandBettingSystem::SelectHandsClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  // The last argument is the other factor of the bet, the price of one more step: from 3 hands at
  // 2 credits, a fourth hand lifts the bet from 6 to 8.
  if (RaiseOrWrap(HandsBet, NumberOfHandsAvailable, BetPerHand)) {
    SetBet();
    AnnounceBets();
  }
  FirstPress(true, true);
}

void BasicBetHandBettingSystem::BetPerHandClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  if (RaiseOrWrap(BetPerHand, MaximumBetPerHand, HandsBet)) {
    SetBet();
    AnnounceBets();
  }
  FirstPress(true, true);
}

void BasicBetHandBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  // The current bet per hand, not the maximum, as the machine this copies does; the panel keeps the button
  // unusable unless every hand is covered at the full bet.
  if (Manager::GetCash() >= BetPerHand * Manager::GetHandsAvailable()) {
    Click();
    // The full bet is set before the deal starts, so the deal runs on the new bet.
    BetMax();
    OnAutoDeal(0);
    AnnounceBets();
  }
  FirstPress(true, false);
}

void BasicBetHandBettingSystem::SetBet() {
  // The bonus state is cleared before the bets are spread, so a bonus from the previous bet does
  // not linger.
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  onBetMax.Raise(false);
  bBonusBetActive = false;
  UpdateLabels();
  SpreadBets(HandsBet, true, -1);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void BasicBetHandBettingSystem::BetMax() {
  BetPerHand = MaximumBetPerHand + BonusBetPerHand;
  HandsBet = NumberOfHandsAvailable;
  UpdateLabels();
  RoundServices::Get().PlayBetMaxSound();
  // Each hand is told the ordinary maximum, without the bonus.
  SpreadBets(NumberOfHandsAvailable, true, MaximumBetPerHand);
}

}  // namespace Poker
