/*
 * Handles the three bet buttons, which do nothing unless the game is waiting for a deal. The hands
 * and bet-per-hand presses share one frame: clear the held marks and advice light, try a step, and
 * if the bet changed, play its clip, write the bets and announce them. Bet Max takes its own path
 * and goes on to the deal.
 */
#include "poker/games/morvane/Morvane_HandBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Games::Poker::Morvane {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
}  // namespace

void Morvane_HandBettingSystem::BeforePress() {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
}

void Morvane_HandBettingSystem::AfterPress() {
  FirstPress(true, true);
  if (GetBetPerHand() == MaximumBetPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
}

void Morvane_HandBettingSystem::SelectHandsClicked() {
  if (!WaitingForDeal()) return;
  BeforePress();
  if (RaiseOrWrap(HandsBet, NumberOfHandsAvailable, BetPerHand, false)) {
    Morvane_AudioManagerBehaviour::PlaySelectHands(HandsBet);
    SetBet();
    AnnounceBets();
  }
  // Reached even when the step was refused, so such a press still runs FirstPress and can bring
  // back the light that BeforePress put out.
  AfterPress();
}

void Morvane_HandBettingSystem::BetPerHandClicked() {
  if (!WaitingForDeal()) return;
  BeforePress();
  const int top = MaximumBetPerHand + BonusBetPerHand;
  // Stays 0 when the credits fall short, which skips the sound and the bet update. With a maximum
  // of 5 and 1 bonus coin, bets 1 to 5 play clips 1 to 5, the jump to 6 plays clip 7 (5 + 2 * 1)
  // by default, and the next press wraps to 1 with clip 1.
  int clip = 0;
  if (BetPerHand >= top) {
    BetPerHand = 1;
    clip = 1;
  } else if (Manager::GetCash() >= HandsBet + Manager::GetTotalBet()) {
    // From the maximum the bonus coins come all at once.
    if (BetPerHand >= MaximumBetPerHand) {
      BetPerHand = top;
      clip = BonusStepClip();
    } else {
      clip = ++BetPerHand;
    }
  }
  if (clip > 0) {
    Morvane_AudioManagerBehaviour::PlayBetPerHand(clip);
    SetBet();
    AnnounceBets();
  }
  AfterPress();
}

void Morvane_HandBettingSystem::BetMaxClicked() {
  if (!WaitingForDeal()) return;
  // Marked before the test, so the credits prompt shows even when the bet is refused.
  if (!AnyBetButtonPressed) SetAnyBetButtonPressed(true);
  if (Manager::GetCash() < BetPerHand * Manager::GetHandsAvailable()) return;
  Click();
  BetMax();
  OnAutoDeal(0);
  AnnounceBets();
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(BetPerHand);
}

void Morvane_HandBettingSystem::WriteBets() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
  UpdateLabels();
  SpreadBets(HandsBet, false, -1);
}

void Morvane_HandBettingSystem::SetBet() {
  // Written before the two messages below, so their listeners find the new bets.
  WriteBets();
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(BetPerHand);
}

}  // namespace Games::Poker::Morvane
