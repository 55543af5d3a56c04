/*
 * Runs the jackpot game's bet buttons over the base coins in Bets and the bonus coins in
 * BonusBets. Presses climb to the full base bet, then add the bonus coin, and the next press
 * starts over. SetBetMaxForSavedWheel goes straight to the full bet without a press.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBettingSystem.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void SuperGlendorJackpotBettingSystem::ZeroBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  // Bonus coins are cleared on every hand, but a hand already at 0 is not told again.
  for (size_t i = 0; i < Bets.size(); ++i) {
    BonusBets[i] = 0;
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
  }
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

void SuperGlendorJackpotBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  // The last hand stands for the whole table when judging whether the maximum is reached.
  if (Bets.back() != MaximumBetPerHand) {
    RaiseAllHands();
  } else if (HandZeroHasBonus()) {
    ZeroBet();
  }
  onBetChanged.Raise();
}

void SuperGlendorJackpotBettingSystem::AddBonusOnPress() {
  SuperGlendorBettingSystem::AddBonusOnPress();
  RoundServices::Get().PlayBetMaxSound();
}

void SuperGlendorJackpotBettingSystem::BetOneClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstPress(false);
    } else if (LastAtMaximum()) {
      // At the full base bet: the bonus coin (no credit test: the deal tests the credits), or back to one coin.
      if (LastHasBonus()) {
        // Clearing first makes BetOne start from nothing: 5 coins and the bonus coin on three
        // hands become one coin on hand 0.
        ZeroBet();
        BetOne();
        onBetChanged.Raise();
      } else {
        AddBonusOnPress();
      }
      Click();
      AnnounceBets();
    } else if (Covers(1)) {
      Click();
      BetOne();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void SuperGlendorJackpotBettingSystem::SetBetMaxForSavedWheel() {
  // A repeated call finds the bonus coin in place and changes nothing.
  if (HandZeroHasBonus()) return;
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  AnnounceBets();
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
}

}  // namespace Poker::SuperGlendorJackpots
