/*
 * Runs the betting model and bet panel of the wheel game, where a bonus coin per hand can be added
 * once the ordinary bets are full. Click handlers check the state and the credits, then call the
 * plain bet methods, which change Bets and BonusBets and report each changed hand through Tell.
 * SetHasBetMax keeps the stop light and the bonus manager in step with the full bet. BetChanged
 * comes after the bets are changed, so that previews and numbers read the new amounts.
 */
#include "poker/games/ardemon/ArdemonBettingSystem.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"

namespace Poker::Ardemon {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void HideAllCards() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}
void HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void HideAllHeldIndicators() { MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f); }
// The previews re-read the pays and the guides the bet numbers, which at the full bet count the bonus coin.
void BetChanged() {
  MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}
int Hands() { return Manager::GetHandsAvailable(); }
}  // namespace

ArdemonBettingSystem* ArdemonBettingSystem::GetInstance() {
  return dynamic_cast<ArdemonBettingSystem*>(BettingSystem::GetInstance());
}

// Registers under the base type, so code that knows only BettingSystem can reach this model;
// GetInstance casts it back and gives null for another game's model.
void ArdemonBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// Both lists are sized with one count. The loops below index BonusBets by positions in Bets and
// rely on equal lengths.
void ArdemonBettingSystem::SetNumberOfHandsAvailable(int count) { SizePerHand(Bets, BonusBets, count); }

int ArdemonBettingSystem::GetCurrentBet(int hand) { return PayBet(Bets, BonusBets, hand); }
int ArdemonBettingSystem::GetCurrentBetIncludingBonus(int hand) { return At(Bets, hand) + At(BonusBets, hand); }

void ArdemonBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  BetChanged();
  SetAnyBetButtonPressed(true);
}

int ArdemonBettingSystem::CountBetHands() const {
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

void ArdemonBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void ArdemonBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandsButton, button, &ArdemonBettingSystem::BetAllHandsClicked);
}
void ArdemonBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &ArdemonBettingSystem::BetOneClicked);
}
void ArdemonBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &ArdemonBettingSystem::BetMaxClicked);
}

void ArdemonBettingSystem::SetHasBetMax(bool hasBetMax) {
  // An unchanged state sends nothing, so repeated calls do not switch the stop light or the bonus
  // manager again.
  if (hasBetMax == isCurrentlyBetMax) return;
  if (hasBetMax) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  } else {
    DisableStopLight();
  }
  isCurrentlyBetMax = hasBetMax;
  ArdemonBonusManager* manager = bonusManager.Get();
  // The scene reference comes first, the shared instance is the fallback; with neither, the flag
  // and the light still change.
  if (manager == nullptr) manager = ArdemonBonusManager::GetInstance();
  if (manager != nullptr) manager->SetBetMax(hasBetMax);
}

void ArdemonBettingSystem::ZeroBet() {
  BonusBetChanges(false);
  for (size_t i = 0; i < Bets.size(); ++i) {
    // Only hands that had a bet are reported. The full-bet flag is not touched here; BetOne and
    // BetAllHands clear it when they follow.
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
    if (BonusBets[i] > 0) BonusBets[i] = 0;
  }
  HideAllCards();
}

void ArdemonBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (LastBet() < MaximumBetPerHand) {
    // The strict comparison keeps the first of equal hands, so coins fill from the front: 1, 0, 0
    // becomes 1, 1, 0. Once no hand is at zero, the click raises all hands together: 1, 1, 1
    // becomes 2, 2, 2.
    size_t lowest = 0;
    for (size_t i = 1; i < Bets.size(); ++i) {
      if (Bets[i] < Bets[lowest]) lowest = i;
    }
    if (Bets[lowest] == 0) {
      Bets[lowest] = 1;
      Tell(static_cast<int>(lowest), 1);
      SetHasBetMax(false);
    } else {
      BetAllHands();
    }
    return;
  }
  // Past the maximum the cycle starts over with one coin on the first hand.
  ZeroBet();
  Bets[0] = 1;
  Tell(0, 1);
  SetHasBetMax(false);
}

void ArdemonBettingSystem::BetAllHands() {
  if (LastBet() != MaximumBetPerHand) {
    // When LastBet() is 0 every hand is set to one coin rather than raised, so 1, 1, 0 becomes 1,
    // 1, 1 and not 2, 2, 1.
    const bool fresh = LastBet() == 0;
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (fresh) {
        Bets[i] = 1;
      } else if (Bets[i] < MaximumBetPerHand) {
        ++Bets[i];
      } else {
        continue;
      }
      Tell(static_cast<int>(i), Bets[i]);
    }
  } else if (!BonusBets.empty() && BonusBets[0] == BonusBetPerHand) {
    ZeroBet();
  }
  // Holds even when the raise reaches the maximum: the full-bet state also requires the bonus
  // coin.
  SetHasBetMax(false);
}

void ArdemonBettingSystem::BetMax() {
  BonusBetChanges(true);
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

// Bets stays as it is while Tell reports the maximum, so call this only when every hand already
// has the maximum bet.
void ArdemonBettingSystem::AddBonusToEveryHand() {
  BonusBetChanges(true);
  for (size_t i = 0; i < Bets.size(); ++i) {
    BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

void ArdemonBettingSystem::BetOneClicked() {
  if (!WaitingForDeal()) return;
  DisableStopLight();
  HideWinnings();
  HideAllCards();
  const int credits = Manager::GetCash();
  if (AnyBetButtonPressed) {
    // A bonus coin is the last step of the cycle, so the next click starts again at one coin.
    if (LastBonus() != 0) {
      ZeroBet();
      BetOne();
      Click();
    } else {
      Click();
      const int totalBet = Manager::GetTotalBet();
      if (totalBet == NumberOfHandsAvailable * MaximumBetPerHand) {
        AddBonusToEveryHand();
      } else {
        // The next step costs one coin while hands are still empty, otherwise one for each hand.
        // With five hands, a total of 5 and 7 credits, the step costs 5; 7 is below 10, so the
        // bets are cleared and BetOne places a single coin.
        const int cost = totalBet < NumberOfHandsAvailable ? 1 : NumberOfHandsAvailable;
        if (credits < totalBet + cost) ZeroBet();
        BetOne();
      }
    }
    BetChanged();
    return;
  }
  // First press of a round: with credits, BetOne continues from the bets already in place.
  HideAllHeldIndicators();
  Click();
  if (credits <= 0) {
    ZeroBet();
    HideWinnings();
  } else {
    HideWinnings();
    BetOne();
  }
  BetChanged();
  SetAnyBetButtonPressed(true);
}

void ArdemonBettingSystem::BetAllHandsClicked() {
  if (!WaitingForDeal()) return;
  DisableStopLight();
  HideWinnings();
  HideAllCards();
  const int credits = Manager::GetCash();
  const int hands = Hands();
  if (AnyBetButtonPressed) {
    if (LastBet() == MaximumBetPerHand) {
      if (LastBonus() == BonusBetPerHand) {
        ZeroBet();
        BetAllHands();
      } else {
        AddBonusToEveryHand();
      }
      Click();
    } else {
      // An unaffordable raise ends without a click sound and keeps the bets, though the winnings
      // and cards are already hidden.
      if (credits < Manager::GetTotalBet() + hands) return;
      Click();
      BetAllHands();
    }
    BetChanged();
    return;
  }
  HideAllHeldIndicators();
  Click();
  // The first press starts from zero, so it gives one coin a hand, or no bet when the credits do
  // not cover all hands.
  ZeroBet();
  HideWinnings();
  if (credits >= hands) BetAllHands();
  BetChanged();
  SetAnyBetButtonPressed(true);
}

void ArdemonBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  HideWinnings();
  HideAllCards();
  // What Bet Max places: the maximum and the bonus bet on every hand.
  const bool affordable = Manager::GetCash() >= GetMaximumBetPerHand(true) * Hands();
  // On a first press the old bets go even if the full bet is too dear; on a later press they stay.
  // Five hands at 6 coins with the bonus would need 30 credits. BetMax must precede OnAutoDeal so
  // that the deal starts with the full bets.
  if (!AnyBetButtonPressed) {
    Click();
    ZeroBet();
    HideWinnings();
    if (affordable) {
      BetMax();
      OnAutoDeal(0);
    }
    BetChanged();
    SetAnyBetButtonPressed(true);
    return;
  }
  if (!affordable) return;
  Click();
  BetMax();
  OnAutoDeal(0);
  BetChanged();
}

// ================================================================ the panel

bool ArdemonBettingSystemInterface::TestBetButtons() {
  // Returns true only while waiting for a deal with credits left, and then the deal button is
  // enabled.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = Manager::GetCash();
  const int hands = Hands();
  BettingSystem* bets = BettingSystem::GetInstance();
  SetUsable(betAllHandsButton.Get(), credits >= hands);
  if (bets != nullptr) SetUsable(betMaxButton.Get(), credits >= hands * bets->GetMaximumBetPerHand(true));
  MessengerMessage<M::CreditsAreZero>::Broadcast(false);
  if (credits <= 0) {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
    return false;
  }
  // A bet carried over from a richer balance is cut to one coin, so the deal button is not enabled
  // with a stake above the credits.
  if (credits < Manager::GetTotalBet()) {
    if (auto* model = ArdemonBettingSystem::GetInstance()) {
      model->ZeroBet();
      model->BetOne();
    }
    MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  }
  MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  return true;
}

void ArdemonBettingSystemInterface::ActivateAllBetButtons(float) {
  // Depends only on the pending score response; whether the credits suffice is judged in
  // TestBetButtons.
  const bool usable = !Common::Core::API::APIInterface::AwaitingScoreResponse();
  SetUsable(betOneButton.Get(), usable);
  SetUsable(betAllHandsButton.Get(), usable);
  SetUsable(betMaxButton.Get(), usable);
}

}  // namespace Poker::Ardemon
