/*
 * Turns presses of the bet buttons into bets on the hands plus one flat bonus for the round. The
 * Clicked methods decide whether a press counts: they act only while WaitingForDeal and compare
 * the cash with the cost. BetOne, BetAllHands and BetMax then change the bets without looking at
 * cash, so a caller has to check it first. bonusCoinsSet is the state they share: those three set
 * or clear it, ZeroBet clears it, and the total and the collection read it.
 */
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Kordessa {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void UpdateBetPreviews() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
}  // namespace

KordessaSplitBettingSystem* KordessaSplitBettingSystem::Instance() {
  return dynamic_cast<KordessaSplitBettingSystem*>(BettingSystem::GetInstance());
}

int KordessaSplitBettingSystem::getBonusAmount() const {
  // The flag alone does not make the bonus count: with it on and the last hand below the maximum
  // the result is 0.
  return bonusCoinsSet && LastAtMaximum() ? bonusAmount : 0;
}

void KordessaSplitBettingSystem::checkStoplightStatus() {
  if (BetAt(NumberOfHandsAvailable - 1) == MaximumBetPerHand) MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

// Sends nothing while a hand is below the maximum. Once all are there it sends true or false, so
// unlike checkStoplightStatus it can also turn the light off.
void KordessaSplitBettingSystem::LookForNonBonusStopLight(bool) {
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) {
    if (BetAt(hand) < MaximumBetPerHand) return;
  }
  bool allBonus = true;
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) allBonus = allBonus && BonusAt(hand) >= BonusBetPerHand;
  MessengerMessage<M::EnableStopLight>::Broadcast(allBonus);
}

void KordessaSplitBettingSystem::CollectAllBets() {
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) {
    const int bet = GetCurrentBetIncludingBonus(hand);
    if (bet > 0) Manager::CollectBet(bet);
  }
  if (bonusCoinsSet) Manager::CollectBet(bonusAmount);
}

int KordessaSplitBettingSystem::GetTotalBet() {
  int total = 0;
  // Three hands at 5 with no per-hand bonus, and a counting bonusAmount of 5, give 15 + 5 = 20.
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) total += GetCurrentBetIncludingBonus(hand);
  return total + getBonusAmount();
}

void KordessaSplitBettingSystem::ZeroBet() {
  bonusCoinsSet = false;
  SplitBetBettingSystem::ZeroBet();
}

void KordessaSplitBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    // The round's first press starts again from zero, so the old bet is cleared even when no cash
    // is left for a new one.
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      Click();
      ZeroBet();
      HideWinnings();
      if (Manager::GetCash() > 0) BetOne();
      UpdateBetPreviews();
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) == 0) {
      if (LastAtMaximum()) {
        // With a total of 15 and a bonusAmount of 5 this press needs 20 credits. BetAllHands then
        // takes its bonus branch, because the last hand is at the maximum, and deals.
        if (Manager::GetCash() >= Manager::GetTotalBet() + bonusAmount) {
          bonusCoinsSet = true;
          Click();
          BetAllHands();
          UpdateBetPreviews();
        }
      } else if (Manager::GetCash() >= Manager::GetTotalBet() + 1) {
        Click();
        BetOne();
        UpdateBetPreviews();
      }
    }
  }
  UpdateBetNumbers();
}

void KordessaSplitBettingSystem::BetOne() {
  if (Bets.empty()) return;
  Engine::Log::Info("Bet One");
  bonusCoinsSet = false;
  if (!LastAtMaximum()) {
    Engine::Log::Info("Not Maxxed yet");
    Engine::Log::Info("Bonus Bet 0 :", BonusAt(0));
    RaiseLowestHand();
  } else {
    for (int hand = 0; hand <= LastHand(); ++hand) {
      if (BonusBetPerHand > 0) GiveBonus(hand, true);
      BonusBetChanges();
    }
    bonusCoinsSet = true;
    AutomaticallyDeal();
  }
  Engine::Log::Info("Final Bonus Bet 0:", BonusAt(0));
  checkStoplightStatus();
  onBetChanged.Raise();
}

void KordessaSplitBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      Click();
      ZeroBet();
      HideWinnings();
      if (Manager::GetCash() >= Manager::GetHandsAvailable()) BetAllHands();
      UpdateBetPreviews();
      SetAnyBetButtonPressed(true);
    } else {
      // At the maximum the press buys only the bonus. Below it the test asks for one credit per
      // available hand, which is an upper bound: bets of 5, 4, 4 rise by 2 but need 3.
      const int cost = LastAtMaximum() ? bonusAmount : Manager::GetHandsAvailable();
      if (Manager::GetCash() >= Manager::GetTotalBet() + cost) {
        Click();
        BetAllHands();
        UpdateBetPreviews();
      }
    }
  }
  UpdateBetNumbers();
}

void KordessaSplitBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    bonusCoinsSet = true;
    BonusBetChanges();
    AutomaticallyDeal();
  } else {
    bonusCoinsSet = false;
    // A single credit on the first hand is levelled out rather than raised: 1, 0, 0 becomes 1, 1,
    // 1, and the next press makes it 2, 2, 2. Otherwise each hand below the maximum gains one, so
    // 5, 5, 4 becomes 5, 5, 5.
    const bool onlyHandZero =
        Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
        Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
        Tell(static_cast<int>(i), Bets[i]);
      }
    }
  }
  checkStoplightStatus();
  onBetChanged.Raise();
}

void KordessaSplitBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // BetMaxCost is the price of the whole bet, so the current total is not added. It is tested
    // before ZeroBet, so a press that cannot be paid leaves the old bet standing.
    const bool covered = CashCovers(BetMaxCost());
    if (!AnyBetButtonPressed) {
      if (covered) {
        Click();
        ZeroBet();
        HideWinnings();
        BetMax();
        OnAutoDeal(0);
        UpdateBetPreviews();
        SetAnyBetButtonPressed(true);
      }
    } else if (covered) {
      Click();
      BetMax();
      OnAutoDeal(0);
      UpdateBetPreviews();
    }
  }
  UpdateBetNumbers();
}

void KordessaSplitBettingSystem::BetMax() {
  bonusCoinsSet = true;
  RoundServices::Get().PlayBetMaxSound();
  BonusBetChanges();
  FillToMaximum(true);
  onBetMax.Raise(true);
  checkStoplightStatus();
  onBetChanged.Raise();
}

}  // namespace Poker::Kordessa
