/*
 * Builds the bet hand by hand in Bets and, once those are at the maximum, in BonusBets. The
 * Clicked methods act only while waiting for a deal: they check the credits, then call BetOne or
 * BetAllHands, which change the arrays without checking credits themselves. AnyBetButtonPressed
 * separates the first press, which clears the previous bet, from later ones, which add to it.
 * Changes go out hand by hand through Tell, followed by onBetChanged. BetOne goes on to
 * AutomaticallyDeal when its press completes the bet.
 */
#include "poker/games/quoravel/QuoravelBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"

namespace Poker::Quoravel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void EnableStopLight() { MessengerMessage<M::EnableStopLight>::Broadcast(true); }
// The cost comes on top of the bet already placed: with a total bet of 12 and a cost of 5, the
// cash must be at least 17.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
}  // namespace

int QuoravelBettingSystem::HandsWithoutBet() const {
  return static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
}

int QuoravelBettingSystem::NextBetOneCost() const {
  if (LastAtMaximum()) return BonusBetPerHand;
  // Once every hand holds a credit, Bet One raises all hands below the maximum together.
  if (HandsWithoutBet() == 0) {
    // With five hands at 2 credits and a maximum of 5, the press costs 5. While a hand is still
    // empty the cost is the single credit returned below.
    return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [this](int bet) { return bet < MaximumBetPerHand; }));
  }
  return 1;
}

void QuoravelBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      // The credits are read before ZeroBet clears the old bet. With none left, the old bet is
      // still cleared and announced, but no new one is started.
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      if (credits > 0) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (!Bets.empty() && BonusAt(LastHand()) > 0) {
      // A complete bonus bet: the bet starts over at one credit on hand 0.
      ZeroBet();
      HideWinnings();
      BetOne();
      AnnounceBets();
    } else if (LastAtMaximum() && !BonusBetCanBeAppliedSeparately) {
      // Here one press buys the bonus for every hand, so the check covers them all: 10 hands at a
      // bonus of 2 need 20 credits beyond the current bet.
      if (Covers(BonusBetPerHand * NumberOfHandsAvailable)) {
        BetAllHands();
        AnnounceBets();
      }
    } else if (Covers(NextBetOneCost())) {
      BetOne();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void QuoravelBettingSystem::BetOne() {
  bBonusBetActive = false;
  const int last = LastHand();
  if (!LastAtMaximum()) {
    if (Bets.empty()) {
      BetAllHands();
      return;
    }
    // If even the lowest hand holds a credit, no hand is empty and all rise together. From 1,1,0
    // the press fills hand 2 to give 1,1,1; the next press goes to BetAllHands and gives 2,2,2.
    const int hand = FirstLowestHand();
    if (BetAt(hand) > 0) {
      BetAllHands();
      return;
    }
    QuoravelAudioManagerBehaviour::PlayLineClip(hand);
    Tell(hand, ++Bets[static_cast<size_t>(hand)]);
    onBetChanged.Raise();
    // The hand was empty before this press, so its bet is now 1. The method goes on to deal only
    // if that fills the last hand, which needs a maximum of 1 and no bonus bet to buy.
    if (hand != last || BetAt(hand) != MaximumBetPerHand || BonusBetPerHand != 0) return;
  } else if (BonusBetCanBeAppliedSeparately) {
    // The bonus goes to the first hand that has none, so hands fill in order and the last one
    // completes the bet.
    const auto open = std::find(BonusBets.begin(), BonusBets.end(), 0);
    if (open == BonusBets.end()) return;
    const int hand = static_cast<int>(open - BonusBets.begin());
    GiveBonus(hand, false);
    onBetChanged.Raise();
    if (hand != last) return;
  } else {
    for (int hand = 0; hand <= last; ++hand) {
      GiveBonus(hand, true);
      BonusBetChanges(true);
    }
    onBetChanged.Raise();
  }
  AutomaticallyDeal();
}

void QuoravelBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      if (credits >= Manager::GetHandsAvailable()) BetAllHands();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (LastAtMaximum()) {
      if (Covers((Manager::GetHandsAvailable() - HandsWithoutBet()) * BonusBetPerHand)) {
        Click();
        // The flag must be read here, because BetAllHands turns it off at once. After ZeroBet
        // every hand is at 0, so BetAllHands takes its ordinary path and raises each to 1 instead
        // of giving the bonus again.
        if (bBonusBetActive) {
          ZeroBet();  // the bonus bet was complete: the bet starts over
          HideWinnings();
        }
        BetAllHands();
        AnnounceBets();
      }
    } else if (Covers(Manager::GetHandsAvailable())) {
      BetAllHands();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void QuoravelBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  DisableStopLight();
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
    RoundServices::Get().PlayBetMaxSound();
    bBonusBetActive = true;
    BonusBetChanges(true);
    EnableStopLight();
    onBetChanged.Raise();
    return;
  }
  const int first = Bets[0];
  // The case is settled before the loop changes any bet. 1,0,0 becomes 1,1,1 with hand 0
  // untouched; 3,3,2 is levelled to 3,3,3; 2,2,2 rises to 3,3,3 if the maximum allows.
  const bool onlyHandZero = first == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [first](int bet) { return bet < first; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    int& bet = Bets[i];
    if (onlyHandZero) {
      if (i == 0) continue;
      bet = 1;
    } else if (someBelow) {
      bet = first;
    } else if (bet < MaximumBetPerHand) {
      ++bet;
    } else {
      continue;
    }
    QuoravelAudioManagerBehaviour::PlayBetClip(bet);
    Tell(static_cast<int>(i), bet);
  }
  if (IsFull()) BonusBetChanges(true);
  onBetChanged.Raise();
}

void QuoravelBettingSystem::BetMax() {
  BonusBetChanges(true);
  RoundServices::Get().PlayBetMaxSound();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    // BonusBets is indexed along with Bets, so it needs an entry for every hand whenever there is
    // a bonus bet.
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  onBetChanged.Raise();
}

void QuoravelBettingSystem::OnAutoDeal(float) {
  bBonusBetActive = true;
  // The bet message goes out ahead of the deal message, because the deal is meant to be made at
  // the maximum bet.
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  EnableStopLight();
}

}  // namespace Poker::Quoravel
