/*
 * Moves the hands' bets along the ladders and answers the two bet buttons. The Clicked methods
 * check the round's state and the credits, then call steps such as BetOne, BetAllHands and
 * AddBonusOnPress, which change the bets without looking at the credits themselves. The last hand
 * stands for all of them when a step is chosen, because hands are filled from the first lowest one
 * and then rise together.
 */
#include "poker/games/superglendor/SuperGlendorBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::SuperGlendor {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// The current bet still counts against the cash: with 20 credits and 15 bet, a cost of 3 is
// covered (18) and a cost of 6 is not (21).
bool SuperGlendorBettingSystem::Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
void SuperGlendorBettingSystem::DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }

// ---- the ladder steps ------------------------------------------------------------------------------------------

void SuperGlendorBettingSystem::AddBonusToAllHands() {
  // Sent before the arrays change, so a listener that reads them during the call still finds the
  // old bet.
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    // BonusBets is read with the index of Bets, so it must be at least as long whenever there is a
    // bonus coin.
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  onBetMax.Raise(true);
}

void SuperGlendorBettingSystem::RestartWithOneCoin() {
  ZeroBet();
  // Needs at least one hand; BetOne has already returned when Bets is empty.
  Bets[0] = 1;
  Tell(0, 1);
}

void SuperGlendorBettingSystem::RaiseAllHands() {
  const bool lastEmpty = Bets.back() == 0;
  for (size_t i = 0; i < Bets.size(); ++i) {
    const int next = lastEmpty ? 1 : Bets[i] < MaximumBetPerHand ? Bets[i] + 1 : Bets[i];
    // A hand whose bet stays the same is not told: from (1,1,0) to (1,1,1) only the last one hears
    // of it.
    if (next == Bets[i]) continue;
    Bets[i] = next;
    Tell(static_cast<int>(i), next);
  }
}

void SuperGlendorBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    // The first of the lowest hands: an empty one comes in with a coin, otherwise they all rise together.
    const int hand = FirstLowestHand();
    if (Bets[static_cast<size_t>(hand)] == 0) {
      Bets[static_cast<size_t>(hand)] = 1;
      Tell(hand, 1);
    } else {
      BetAllHands();
    }
  } else if (!LastHasBonus()) {
    AddBonusToAllHands();
  } else {
    RestartWithOneCoin();
  }
  onBetChanged.Raise();
}

void SuperGlendorBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  // At the maximum without the bonus coin nothing changes here; BetAllHandsClicked adds the coin
  // through AddBonusOnPress instead.
  if (Bets.back() != MaximumBetPerHand) {
    RaiseAllHands();
  } else if (HandZeroHasBonus()) {
    ZeroBet();
  }
  if (HandZeroFull()) RoundServices::Get().PlayBetMaxSound();
  onBetChanged.Raise();
}

void SuperGlendorBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  AddBonusToAllHands();
  onBetChanged.Raise();
}

// ---- the presses -----------------------------------------------------------------------------------------------

void SuperGlendorBettingSystem::AddBonusOnPress() {
  AddBonusToAllHands();
  onBetChanged.Raise();
}

void SuperGlendorBettingSystem::FirstPress(bool allHands) {
  HideAllHeldIndicators();
  const int credits = Manager::GetCash();
  Click();
  ZeroBet();
  HideWinnings();
  // The old bet is gone, so the cash alone is compared: three hands need 3 credits, Bet One needs
  // 1. If it falls short the bet stays at zero, yet it is announced and the press counts as the
  // round's first.
  if (allHands ? credits >= Manager::GetHandsAvailable() : credits > 0) {
    allHands ? BetAllHands() : BetOne();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void SuperGlendorBettingSystem::BetOneClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstPress(false);
    } else if (LastHasBonus()) {
      Click();
      BetOne();  // back to one coin on hand 0: the full bet paid for it already
      AnnounceBets();
    } else if (!LastAtMaximum()) {
      if (Covers(1)) {
        Click();
        BetOne();
        AnnounceBets();
      }
    } else {
      // When the coin is not applied separately, a bonus coin of 1 on three hands costs 3, so with
      // 15 bet the cash must be at least 18.
      const int cost = BonusBetCanBeAppliedSeparately ? BonusBetPerHand : BonusBetPerHand * NumberOfHandsAvailable;
      if (Covers(cost)) {
        Click();
        AddBonusOnPress();
        AnnounceBets();
      }
    }
  }
  // Reached on refused presses too, so the numbers are refreshed either way.
  UpdateBetNumbers();
}

void SuperGlendorBettingSystem::BetAllHandsClicked() {
  if (!WaitingForDeal() || Bets.empty()) return;
  DisableStopLight();
  HideWinnings();
  // Cards and winnings are hidden before the credits are checked, so a raise refused below still
  // clears them.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  if (!AnyBetButtonPressed) {
    FirstPress(true);
  } else if (LastAtMaximum()) {
    if (LastHasBonus()) {
      // Cleared first, so that BetAllHands finds the last hand empty and starts again at one coin
      // each.
      ZeroBet();
      BetAllHands();
    } else {
      AddBonusOnPress();
    }
    Click();
    AnnounceBets();
  } else {
    // One coin a hand is the most this step adds: (2,2,2) to (3,3,3) needs 6 + 3 = 9 credits.
    if (!Covers(Manager::GetHandsAvailable())) return;
    Click();
    BetAllHands();
    AnnounceBets();
  }
}

}  // namespace Poker::SuperGlendor
