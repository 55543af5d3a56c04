/*
 * Keeps the bets of all hands and decides what the next press of a bet button does to them. Bet
 * One either starts a round's betting, restarts from a full bet or adds a step, after checking the
 * cash; Bet All levels or raises every hand and then tests whether the bet is complete. Both read
 * the last hand to tell whether the maximum is reached. AnyBetButtonPressed separates the first
 * press of a round from the later ones, and the bonus flag is set again only by a complete bet.
 */
#include "poker/games/heliorn/HeliornInitialSplitBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Heliorn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Cash must cover the bet already placed plus the extra: with 3 bet and a cost of 1, at least 4.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
}  // namespace

void HeliornInitialSplitBettingSystem::SetInitialBet() {
  BetOne();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(0, 1);
  AnnounceBets();
  // Marks the betting as begun, so the next Bet One adds to this bet instead of taking the
  // first-press path.
  SetAnyBetButtonPressed(true);
}

// With a maximum of 10 half is 5, so 6 is the least bet that qualifies.
bool HeliornInitialSplitBettingSystem::BetEligibleForBonus() { return GetCurrentBet(0) > Half(); }

void HeliornInitialSplitBettingSystem::ZeroBet(bool updateBets) {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  if (updateBets) {
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (Bets[i] > 0) {
        Bets[i] = 0;
        Tell(static_cast<int>(i), 0);
      }
      // Indexed along with Bets, so BonusBets must be at least as long.
      if (BonusBets[i] > 0) BonusBets[i] = 0;
    }
  }
  bBonusBetActive = false;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

void HeliornInitialSplitBettingSystem::BetOneClicked() {
  if (!WaitingForDeal() || Bets.empty()) {
    UpdateBetNumbers();
    return;
  }
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  const int last = LastHand();
  if (!AnyBetButtonPressed) {
    HideAllHeldIndicators();
    Click();
    if (Manager::GetCash() < 1) {
      ZeroBet(true);
      HideWinnings();
    } else {
      // A bet below the maximum stays and rises by one step; a maximum bet starts again from one credit.
      ZeroBet(Bets[static_cast<size_t>(last)] == MaximumBetPerHand);
      HideWinnings();
      BetOne();
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (BonusAt(last) > 0) {
    // The bonus is on: nothing more to add.
  } else if (BetAt(last) == MaximumBetPerHand) {
    // With a bonus bet of 0 this only asks that the cash still covers the present total.
    if (!BonusBetCanBeAppliedSeparately && Covers(BonusBetPerHand * NumberOfHandsAvailable)) {
      Click();
      ZeroBet(true);
      BetOne();
      AnnounceBets();
    } else if (BonusBetCanBeAppliedSeparately && Covers(BonusBetPerHand)) {
      Click();
      BetOne();
      AnnounceBets();
    }
  } else if (Covers(1)) {
    Click();
    BetOne();
    AnnounceBets();
  }
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void HeliornInitialSplitBettingSystem::SetEvery(int bet) {
  for (size_t i = 0; i < Bets.size(); ++i) {
    // Only hands whose bet really changes are announced.
    if (Bets[i] == bet) continue;
    Bets[i] = bet;
    Tell(static_cast<int>(i), bet);
  }
}

void HeliornInitialSplitBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  const int last = LastHand();
  if (BetAt(last) == MaximumBetPerHand) {
    if (!betOneAutoDeals && BonusAt(last) == BonusBetPerHand) {
      ZeroBet(true);
      for (size_t i = 0; i < Bets.size(); ++i) BetOne();
      // Leaves before the completeness test below, which is meant for a bet that has just risen.
      return;
    }
    for (size_t i = 0; i < Bets.size(); ++i) {
      BonusBets[i] = BonusBetPerHand;
      Tell(static_cast<int>(i), Bets[i]);
    }
  } else if (Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; })) {
    SetEvery(1);
  } else if (GetCurrentBet(0) < Half()) {
    // With a maximum of 10, bets of 3, 0, 0 level to 3 each; equal bets of 0 to 4 rise by one;
    // from 5 on hand 0 every hand goes to 10.
    const int b = Bets[0];
    if (std::any_of(Bets.begin(), Bets.end(), [b](int bet) { return bet < b; })) {
      SetEvery(b);
    } else {
      for (size_t i = 0; i < Bets.size(); ++i) {
        if (Bets[i] >= MaximumBetPerHand) continue;
        Tell(static_cast<int>(i), ++Bets[i]);
      }
    }
  } else {
    SetEvery(MaximumBetPerHand);
  }
  // A bonus bet of 0 or less drops the second condition, so full bets alone complete the bet.
  const bool complete =
      std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; }) &&
      (BonusBetPerHand <= 0 || std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bet) { return bet >= BonusBetPerHand; }));
  if (complete) {
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
    bBonusBetActive = true;
    if (betOneAutoDeals) AutomaticallyDeal();
  }
  if (BetEligibleForBonus()) PlayMaxBetSound();
}

}  // namespace Poker::Heliorn
