/*
 * Works out what one button press does to a row of per-hand bets and tells the listeners. BetOne
 * fills the empty hands one by one and hands over to BetAllHands once the lowest hand has a bet;
 * BetAllHands evens out or raises the row. A press that finishes the bet goes through CompleteBet,
 * and onBetChanged is raised after that. Both presses first clear bBonusBetActive, so it is on
 * only after a completing press.
 */
#include "poker/games/fendrix/FendrixBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Fendrix {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
}  // namespace

void FendrixBettingSystem::CompleteBet() {
  bBonusBetActive = true;
  if (betOneAutoDeals) MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f);
}

void FendrixBettingSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  const int last = LastHand();
  if (Bets.back() < MaximumBetPerHand) {
    const int hand = FirstLowestHand();
    // No hand is empty any more, so the whole row rises together: with three hands, 0 0 0 goes to
    // 1 0 0, 1 1 0, 1 1 1, and the next press gives 2 2 2.
    if (Bets[static_cast<size_t>(hand)] > 0) {
      BetAllHands();
      return;
    }
    Tell(hand, ++Bets[static_cast<size_t>(hand)]);
    // The bet raised here was 0 and is now 1, so this can hold only where the maximum is 1.
    if (hand == last && Bets[static_cast<size_t>(hand)] == MaximumBetPerHand && BonusBetPerHand == 0 && betOneAutoDeals) {
      MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f);
    }
  } else {
    Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
    for (int i = 0; i <= last; ++i) {
      BonusBets[static_cast<size_t>(i)] = BonusBetPerHand;
      Tell(i, Bets[static_cast<size_t>(i)] + BonusBets[static_cast<size_t>(i)]);
    }
    BonusBetChanges();
    CompleteBet();
  }
  onBetChanged.Raise();
}

void FendrixBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (Bets.back() == MaximumBetPerHand) {
    // Without automatic dealing a finished bet stays on the table, and a further press wraps
    // round. The repeated call relies on ZeroBet leaving the last hand below the maximum.
    if (!betOneAutoDeals && BonusBets.back() == BonusBetPerHand) {
      // A full bet that did not deal: the press starts again from nothing.
      ZeroBet();
      BetAllHands();
      return;
    }
    for (size_t i = 0; i < Bets.size(); ++i) {
      BonusBets[i] = BonusBetPerHand;
      Tell(static_cast<int>(i), Bets[i]);
    }
    BonusBetChanges();
    Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
    CompleteBet();
    onBetChanged.Raise();
    return;
  }
  const int b0 = Bets[0];
  const bool onlyFirst = b0 == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  // Evening out copies the first hand's bet to the others, which can also lower one: 2 3 0 becomes
  // 2 2 2. With no hand below the first, each rises by one up to the maximum.
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [b0](int bet) { return bet < b0; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    int next = Bets[i];
    if (onlyFirst) {
      next = i > 0 ? 1 : next;
    } else if (someBelow) {
      next = b0;
    } else if (next < MaximumBetPerHand) {
      ++next;
    }
    if (next != Bets[i]) {
      Bets[i] = next;
      Tell(static_cast<int>(i), next);
    }
  }
  const bool allAtMaximum = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet == MaximumBetPerHand; });
  // With no bonus bet in play, reaching the maximum completes the bet; otherwise a further press
  // has to add the bonus first.
  const bool bonusDone = BonusBetPerHand <= 0 ||
                         std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bonus) { return bonus >= BonusBetPerHand; });
  if (allAtMaximum && bonusDone) {
    BonusBetChanges();
    CompleteBet();
  }
  onBetChanged.Raise();
}

void FendrixBettingSystem::LookForNonBonusStopLight(bool) {
  const int hands = std::min(NumberOfHandsAvailable, static_cast<int>(Bets.size()));
  bool withBonus = true;
  for (int i = 0; i < hands; ++i) {
    // One hand short of the maximum ends the check with no message sent; a missing bonus only
    // changes the value sent.
    if (Bets[static_cast<size_t>(i)] < MaximumBetPerHand) return;
    if (BonusBets[static_cast<size_t>(i)] < BonusBetPerHand) withBonus = false;
  }
  MessengerMessage<M::EnableStopLight>::Broadcast(withBonus);
}

}  // namespace Poker::Fendrix
