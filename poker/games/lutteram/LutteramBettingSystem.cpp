/*
 * Steps the hand count and the bet per hand on button presses and announces the bet that results.
 * A click handler opens the press, changes the counts, plays the matching sound and closes the
 * press with a flag that tells whether the bet changed. SetBet spreads the counts over the hands
 * and broadcasts the bonus state, so both counts must be set before it runs.
 */
#include "poker/games/lutteram/LutteramBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/lutteram/LutteramAudioManager.h"

namespace Poker::Lutteram {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Audio = LutteramAudioManager;
}  // namespace

void LutteramBettingSystem::SetInitialBet() {
  HandsBet = 1;
  BetPerHand = 1;
  SetBet();
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

// The bonus flag is cleared first and broadcast only after SpreadBets, so listeners get the state
// of the new bet and not that of the last one.
void LutteramBettingSystem::SetBet() {
  bBonusBetActive = false;
  UpdateLabels();
  // One announcement of the resulting bonus state, whatever the number of hands that carry it.
  SpreadBets(HandsBet, false, -1, false);
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(bBonusBetActive);
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void LutteramBettingSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  bool changed = false;
  if (BetPerHand < MaximumBetPerHand) {
    changed = RaiseOrWrap(BetPerHand, MaximumBetPerHand, HandsBet, false);
    if (changed) Audio::PlayBetPerHandSound(BetPerHand);
  } else if (bBonusBetActive) {
    BetPerHand = 1;
    Audio::PlayBetPerHandSound(1);
    changed = true;
  } else if (CashCovers(GetTotalBet() + NumberOfHandsAvailable * BonusBetPerHand)) {
    // This branch calls SetBet and AnnounceBets itself and leaves changed false for EndPress.
    Audio::PlayBetMaxFireSound();
    HandsBet = NumberOfHandsAvailable;
    BetPerHand += BonusBetPerHand;
    Audio::PlayBetPerHandSound(BetPerHand);
    SetBet();
    AnnounceBets();
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  EndPress(changed);
}

void LutteramBettingSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  bool changed = false;
  if (HandsBet < NumberOfHandsAvailable) {
    changed = RaiseOrWrap(HandsBet, NumberOfHandsAvailable, BetPerHand, false);
    if (changed) Audio::PlaySelectHandSound(HandsBet);
  } else {
    // The bonus step bets all hands, so a press made then lands here, and the reset to 1 takes the
    // bonus off as well.
    HandsBet = 1;
    BetPerHand = 1;
    Audio::PlaySelectHandSound(1);
    changed = true;
  }
  EndPress(changed);
}

void LutteramBettingSystem::BetMax() {
  if (!bBonusBetActive) Audio::PlayBetMaxFireSound();
  BasicBetHandBettingSystem::BetMax();
}

}  // namespace Poker::Lutteram
