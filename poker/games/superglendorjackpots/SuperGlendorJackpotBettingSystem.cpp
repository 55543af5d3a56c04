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
  if (Bets.back() != MaximumBetPerHand) {
    RaiseAllHands();
  } else if (HandZeroHasBonus()) {
    ZeroBet();
  }
  onBetChanged.Raise();
}

void SuperGlendorJackpotBettingSystem::BetOneClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      Click();
      ZeroBet();
      HideWinnings();
      if (credits > 0) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (LastAtMaximum()) {
      if (BonusBets.back() == BonusBetPerHand && BonusBetPerHand > 0) {
        ZeroBet();
        BetOne();
      } else {
        AddBonusToAllHands();
        RoundServices::Get().PlayBetMaxSound();
      }
      onBetChanged.Raise();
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

void SuperGlendorJackpotBettingSystem::BetAllHandsClicked() {
  if (!WaitingForDeal() || Bets.empty()) return;
  DisableStopLight();
  HideWinnings();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  if (!AnyBetButtonPressed) {
    HideAllHeldIndicators();
    const int credits = Manager::GetCash();
    Click();
    ZeroBet();
    HideWinnings();
    if (credits >= Manager::GetHandsAvailable()) BetAllHands();
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (LastAtMaximum()) {
    if (LastHasBonus()) {
      ZeroBet();
      BetAllHands();
    } else {
      AddBonusToAllHands();
      RoundServices::Get().PlayBetMaxSound();
      onBetChanged.Raise();
    }
    Click();
    AnnounceBets();
  } else {
    if (!Covers(Manager::GetHandsAvailable())) return;
    Click();
    BetAllHands();
    AnnounceBets();
  }
}

void SuperGlendorJackpotBettingSystem::SetBetMaxForSavedWheel() {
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
