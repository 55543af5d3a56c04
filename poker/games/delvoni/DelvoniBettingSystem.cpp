/*
 * Moves the bets in Bets and BonusBets through their steps, with a click handler in front of each
 * button's step. The handler checks that the round waits for a deal and weighs the credits; the
 * step (BetOne, BetAllHands, BetMax, ZeroBet) then changes the arrays, tells the hands and raises
 * the events. The steps check no credits themselves, so a new caller has to do that first.
 * AnyBetButtonPressed separates the first press, which starts a fresh bet, from later ones.
 */
#include "poker/games/delvoni/DelvoniBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// The bet already placed still counts against the credits, so cost is only what a press adds: with
// 30 credits and a total bet of 28, a cost of 2 passes and a cost of 3 does not.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
}  // namespace

bool DelvoniBettingSystem::IsBetMax() {
  if (Bets.empty()) return false;
  return GetCurrentBetIncludingBonus(LastHand()) == GetMaximumBetPerHand(true);
}

void DelvoniBettingSystem::ShowVerticalBet(int amount) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (auto* view = hand0 != nullptr ? dynamic_cast<DelvoniHandInterface*>(hand0->GetInterface()) : nullptr) {
    view->SetVerticalBet(amount);
  }
}

// The per-hand bets stay as they are, so no hand is told. onBetChanged is not raised here; both
// callers raise it afterwards.
void DelvoniBettingSystem::AddVerticalBet() {
  bVerticalBet = true;
  for (int& bonus : BonusBets) bonus = BonusBetPerHand;
  ShowVerticalBet(BonusBetPerHand);
  BonusBetChanges(true);
  onBetMax.Raise(true);
}

// ---- the steps -------------------------------------------------------------------------------------------------

void DelvoniBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    if (!bVerticalBet) AddVerticalBet();
    onBetChanged.Raise();
    return;
  }
  // With bets 1 1 0 0 0 this is hand 2, which gets its 1. Only when no hand is below 1 does the
  // press go on to BetAllHands.
  const int lowest = FirstLowestHand();
  if (Bets[static_cast<size_t>(lowest)] < 1) {
    Engine::Log::Info("Lowest Bet:", Bets[static_cast<size_t>(lowest)]);
    Bets[static_cast<size_t>(lowest)] = 1;
    Tell(lowest, 1);
    onBetChanged.Raise();
    return;
  }
  BetAllHands();
}

void DelvoniBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    AddVerticalBet();
    onBetChanged.Raise();
    return;
  }
  // These facts are taken before the loop because the loop overwrites Bets. Below the maximum, 1 0
  // 0 0 0 becomes 1 1 1 1 1, 2 2 2 2 2 becomes 3 3 3 3 3, and an uneven 3 2 2 2 2 is lifted to
  // hand 0's 3. All zeros count as equal and become 1 each.
  const int first = Bets[0];
  const bool onlyHandZero = first == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool allEqual = std::all_of(Bets.begin(), Bets.end(), [first](int bet) { return bet == first; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    int bet = Bets[i];
    if (onlyHandZero) {
      bet = i == 0 ? bet : 1;
    } else if (bet < MaximumBetPerHand) {
      bet = allEqual ? bet + 1 : first;
    }
    if (bet == Bets[i]) continue;
    Bets[i] = bet;
    Tell(static_cast<int>(i), bet);
  }
  onBetChanged.Raise();
}

void DelvoniBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  ShowVerticalBet(BonusBetPerHand);
  BonusBetChanges(true);
  onBetMax.Raise(true);
  onBetChanged.Raise();
}

// Clears the vertical bet together with the hand bets, since it cannot stand without a full bet.
// The events are raised even when every bet was zero already.
void DelvoniBettingSystem::ZeroBet() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
    if (BonusBets[i] > 0) BonusBets[i] = 0;
  }
  BonusBetChanges(false);
  onBetMax.Raise(false);
  bVerticalBet = false;
  ShowVerticalBet(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  onBetChanged.Raise();
}

// Has to follow the same branches as BetOne and BetAllHands, because BetOneClicked decides by this
// figure whether the step may run.
int DelvoniBettingSystem::BetOneCost() const {
  if (Bets.empty()) return 0;
  if (LastAtMaximum()) return BonusBetCanBeAppliedSeparately ? BonusBetPerHand : BonusBetPerHand * NumberOfHandsAvailable;
  if (*std::min_element(Bets.begin(), Bets.end()) < 1) return 1;
  // Every hand has a bet, so the press raises all of them that are below the maximum (or lifts them to hand 0's).
  const int first = Bets[0];
  const bool allEqual = std::all_of(Bets.begin(), Bets.end(), [first](int bet) { return bet == first; });
  int cost = 0;
  for (int bet : Bets) {
    // Five hands at 2 cost 5, while 3 2 2 2 2 costs 4. A hand above hand 0's bet adds 0 and never
    // lowers the cost.
    if (bet < MaximumBetPerHand) cost += allEqual ? 1 : std::max(0, first - bet);
  }
  return cost;
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void DelvoniBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (!AnyBetButtonPressed) {
      if (StartFreshBet() > 0) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (!Bets.empty() && BonusBets.back() > 0) {
      // Comes before the test for the maximum, because the hands are at the maximum too while the
      // vertical bet is on. The wrap needs no credit check, as it goes down to a single 1.
      Engine::Log::Info("Reset All Bets");
      ZeroBet();
      HideWinnings();
      BetOne();
      AnnounceBets();
    } else if (LastAtMaximum() && !BonusBetCanBeAppliedSeparately) {
      if (Covers(BonusBetPerHand * NumberOfHandsAvailable)) {
        BetAllHands();
        AnnounceBets();
      }
    } else if (Covers(BetOneCost())) {
      // A press that raises every hand is priced for all of them: a bet the credits cannot pay is never placed.
      BetOne();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void DelvoniBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    const int available = Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      if (StartFreshBet() >= available) BetAllHands();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (LastAtMaximum()) {
      // Hands without a bet are left out of the price: with 5 hands available, none at zero and a
      // bonus of 5 per hand, the press needs 25 more credits.
      const int withoutBet = static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
      if (!Covers(BonusBetPerHand * (available - withoutBet))) {
        UpdateBetNumbers();
        return;
      }
      Click();
      if (bVerticalBet) {
        // Zeroing first takes the last hand off the maximum, so the BetAllHands below puts 1 on
        // every hand instead of adding the vertical bet again.
        ZeroBet();
        HideWinnings();
      }
      BetAllHands();
      AnnounceBets();
    } else {
      if (!Covers(available)) {
        UpdateBetNumbers();
        return;
      }
      Engine::Log::Info("BetAllHandsClicked");
      BetAllHands();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void DelvoniBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // The vertical bet is not part of this test; the deal itself still needs the whole total.
    const bool enough = Manager::GetCash() >= MaximumBetPerHand * Manager::GetHandsAvailable();
    // A later press without enough credits keeps the bet as it stands. A first press goes on and
    // clears the standing bet, even though no deal follows.
    if (AnyBetButtonPressed && !enough) {
      UpdateBetNumbers();
      return;
    }
    Click();
    if (!AnyBetButtonPressed) {
      ZeroBet();
      HideWinnings();
    }
    if (enough) {
      BetMax();
      // The new total is announced before the deal is asked for, so the deal weighs the credits against the
      // whole bet, the columns' included, and refuses a bet the credits cannot pay.
      AnnounceBets();
      OnAutoDeal(0);
    }
    AnnounceBets();
  }
  UpdateBetNumbers();
}

}  // namespace Poker::Delvoni
