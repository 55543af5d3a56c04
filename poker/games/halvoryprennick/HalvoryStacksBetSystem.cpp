/*
 * Turns presses of the two bet buttons into a hand count and a bet per hand, and answers what a
 * given hand has staked. A press changes HandsBet or BetPerHand, then ApplyAndPreview runs SetBet
 * and announces the result; the branches that wrap back to the start clear the old bets with
 * ZeroBets first. Both handlers leave at once when OpenPress refuses, and otherwise end in
 * FirstPress even if the cash check left the bet unchanged.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBetSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

namespace Poker::HalvoryPrennick {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Games::Poker::Halvory::HalvoryAudioManager;
}  // namespace

int HalvoryStacksBetSystem::GetCurrentBet(int hand) {
  // With three base hands, indices 0 to 2 go to the base class and index 3 is the first bonus
  // hand.
  if (IsBonusHand(hand)) return MaximumBetPerHand;
  return BasicBetHandBettingSystem::GetCurrentBet(hand);
}

int HalvoryStacksBetSystem::GetCurrentBetIncludingBonus(int hand) {
  // Tested before the bonus hands, so they too report 0 while there are no bets.
  if (Bets.empty()) return 0;
  if (IsBonusHand(hand)) return MaximumBetPerHand + BonusBetPerHand;
  return BasicBetHandBettingSystem::GetCurrentBetIncludingBonus(hand);
}

void HalvoryStacksBetSystem::ApplyAndPreview() {
  SetBet();
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
}

void HalvoryStacksBetSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  if (HandsBet < NumberOfHandsAvailable) {
    // The cash must cover the present total plus one more hand: going from two hands to three at 5
    // credits needs 15.
    if (Manager::GetCash() >= BetPerHand + GetTotalBet()) {
      ++HandsBet;
      HalvoryAudioManager::PlaySelectHands(HandsBet);
      ApplyAndPreview();
    }
  } else {
    ZeroBets();
    HandsBet = 1;
    BetPerHand = 1;
    HalvoryAudioManager::PlaySelectHands(1);
    ApplyAndPreview();
  }
  FirstPress(true, true);
}

void HalvoryStacksBetSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  if (HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance()) dealer->ResetAllCardStates();
  if (HandsBet < NumberOfHandsAvailable) {
    HandsBet = NumberOfHandsAvailable;
    HalvoryAudioManager::PlaySelectHands(HandsBet);
    ApplyAndPreview();
  } else if (BetPerHand > MaximumBetPerHand) {
    // The bonus level is the one step above the maximum, so with 5 and 5 the bet runs 1, 2, 3, 4,
    // 5, 10 and then wraps here.
    ZeroBets();
    BetPerHand = 1;
    HalvoryAudioManager::PlayBetPerHand(1);
    ApplyAndPreview();
  } else if (Manager::GetCash() >= HandsBet + GetTotalBet()) {
    ++BetPerHand;
    if (BetPerHand > MaximumBetPerHand) {
      // One step past the maximum is the bonus level: the maximum with the bonus bet on every hand.
      BetPerHand = MaximumBetPerHand + BonusBetPerHand;
      Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
    } else {
      HalvoryAudioManager::PlayBetPerHand(BetPerHand);
    }
    ApplyAndPreview();
  }
  FirstPress(true, true);
}

void HalvoryStacksBetSystem::ZeroBets() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  for (size_t i = 0; i < Bets.size(); ++i) {
    // The loop runs over the size of Bets, so BonusBets must be at least as long.
    Bets[i] = 0;
    BonusBets[i] = 0;
    if (dealer != nullptr) dealer->SetHandBet(static_cast<int>(i), 0);
  }
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  bBonusBetActive = false;
}

void HalvoryStacksBetSystem::SetBet() {
  BasicBetHandBettingSystem::SetBet();
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HalvoryStacksBetSystem::BetMax() {
  BasicBetHandBettingSystem::BetMax();
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

}  // namespace Poker::HalvoryPrennick
