/*
 * Adds the bonus flag and the clearing of multiplier tabs to the split bet, and announces changes
 * by message. The Clicked methods run the base class's handling and then hide the game-over
 * display. The others change the bets, and those that fill the bet lead on to the automatic deal.
 */
#include "poker/games/zindrel/ZindrelBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Zindrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void ClearTabs() { PublicMessengerMessage<P::ZindrelClearMultiplierTabs>::Broadcast(0.0f); }
void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
void HideGameOver() { MessengerMessage<M::HideGameOver>::Broadcast(true); }
}  // namespace

// The flag goes up and the old tabs go before the Deal message is sent, so the new round starts
// with both settled.
void ZindrelBettingSystem::OnAutoDeal(float) {
  bBonusBetActive = true;
  ClearTabs();
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

void ZindrelBettingSystem::BetOneClicked() {
  SplitBetBettingSystem::BetOneClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetAllHandsClicked() {
  SplitBetBettingSystem::BetAllHandsClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetMaxClicked() {
  SplitBetBettingSystem::BetMaxClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetOne() {
  // Cleared before the step, because a step that completes the bet leads to the automatic deal,
  // which raises the flag again.
  bBonusBetActive = false;
  ClearTabs();
  CoinOrBonusStep();
}

void ZindrelBettingSystem::BetAllHands() {
  ClearTabs();
  bBonusBetActive = false;
  if (Bets.empty()) return;
  // The last hand at its maximum means there is no coin left to step, so this press gives every
  // hand its bonus and deals.
  if (Bets.back() == MaximumBetPerHand) {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
    BonusBetChanges();
    AutomaticallyDeal();
    return;
  }
  StepAllHands();
  if (IsFull()) {
    BonusBetChanges();
    AutomaticallyDeal();
  }
}

void ZindrelBettingSystem::BetMax() {
  BonusBetChanges();
  ClearTabs();
  FillToMaximum(false);
  Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
}

}  // namespace Poker::Zindrel
