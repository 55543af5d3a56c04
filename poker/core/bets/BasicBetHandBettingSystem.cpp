#include "poker/core/bets/BasicBetHandBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void BasicBetHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetHandBettingSystem::SelectHandsClicked);
}

void BasicBetHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetHandBettingSystem::BetPerHandClicked);
}

void BasicBetHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetHandBettingSystem::BetMaxClicked);
}

void BasicBetHandBettingSystem::SelectHandsClicked() {
  if (OpenPress()) EndPress(RaiseOrWrap(HandsBet, NumberOfHandsAvailable, BetPerHand));
}

void BasicBetHandBettingSystem::BetPerHandClicked() {
  if (OpenPress()) EndPress(RaiseOrWrap(BetPerHand, MaximumBetPerHand, HandsBet));
}

void BasicBetHandBettingSystem::BetMaxClicked() {
  // The current bet per hand, not the maximum, as the machine this copies does; the panel keeps the button
  // unusable unless every hand is covered at the full bet.
  BetMaxPress(BetPerHand * Manager::GetHandsAvailable(), false, [this] { BetMax(); });
}

void BasicBetHandBettingSystem::SetBet() {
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
