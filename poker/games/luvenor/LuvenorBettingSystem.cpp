/*
 * Turns presses of the three bet buttons into bets and bonus levels. The Clicked methods check the
 * game state and the credits, then call BetOne, BetAllHands or BetMax, which change the bets or
 * currentBonusIndex without a credit test of that kind. The first press of a round clears the
 * earlier bet, and later presses build on it. After a change, checkActiveBonusHands brings the
 * mini hands into line with the level, and onBetChanged tells the listeners.
 */
#include "poker/games/luvenor/LuvenorBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/luvenor/LuvenorMinis.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"

namespace Poker::Luvenor {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void UpdateBetPreviews() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
// The cost is only what the press adds, since the total bet so far is counted here: with 20
// credits and 15 already bet, a cost of 5 passes and 6 fails.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }

bool MinisInPlay() {
  Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance();
  return screen != nullptr && screen->areExtraHandsActive();
}
}  // namespace

Luvenor_BettingSystem* Luvenor_BettingSystem::GetInstance() {
  return dynamic_cast<Luvenor_BettingSystem*>(BettingSystem::GetInstance());
}

int Luvenor_BettingSystem::getBonusAmount() const {
  if (currentBonusIndex < 0 || currentBonusIndex > LastLevel()) return 0;
  return bonusAmounts[static_cast<size_t>(currentBonusIndex)];
}

int Luvenor_BettingSystem::NextBonusAmount() const {
  if (bonusAmounts.empty() || AtLastLevel()) return 0;
  // With no level bought the index is -1, so this reads entry 0, the first price.
  return bonusAmounts[static_cast<size_t>(currentBonusIndex + 1)];
}

int Luvenor_BettingSystem::GetCurrentBet(int hand) {
  // While minis are in play, hand numbers from NumberOfHandsAvailable upwards mean minis: with 3
  // table hands, hand 3 is a mini and answers with the bet of hand 0.
  if (hand >= NumberOfHandsAvailable && MinisInPlay()) return BetAt(0);
  return SplitBetBettingSystem::GetCurrentBet(hand);
}

int Luvenor_BettingSystem::GetCurrentBetIncludingBonus(int hand) {
  if (hand >= NumberOfHandsAvailable && MinisInPlay()) return BetAt(0);
  return SplitBetBettingSystem::GetCurrentBetIncludingBonus(hand);
}

void Luvenor_BettingSystem::CollectAllBets() {
  SplitBetBettingSystem::CollectAllBets();
  // The level's price is taken once for the round, on top of the hands' bets, not once a hand.
  if (const int price = getBonusAmount(); price > 0) Manager::CollectBet(price);
}

// Broadcasts only when every hand is at its maximum and at least one lacks its full bonus bet.
// BonusBets is read with the index of Bets, so it must be at least as long.
void Luvenor_BettingSystem::LookForNonBonusStopLight(bool) {
  bool allAtMaximum = !Bets.empty(), allBonus = true;
  for (size_t i = 0; i < Bets.size(); ++i) {
    allAtMaximum = allAtMaximum && Bets[i] >= MaximumBetPerHand;
    allBonus = allBonus && BonusBets[i] >= BonusBetPerHand;
  }
  if (allAtMaximum && !allBonus) MessengerMessage<M::EnableStopLight>::Broadcast(false);
}

int Luvenor_BettingSystem::GetTotalBet() { return SplitBetBettingSystem::GetTotalBet() + getBonusAmount(); }

// With three prices the index goes from -1 to 0, 1 and 2; the raise that reaches 2 answers true,
// and so does any later one, which leaves the index alone. An empty price list answers false, so
// callers test for that case themselves.
bool Luvenor_BettingSystem::RaiseLevel() {
  if (bonusAmounts.empty()) return false;
  if (!AtLastLevel()) ++currentBonusIndex;
  return AtLastLevel();
}

void Luvenor_BettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      Click();
      ZeroBet();
      HideWinnings();
      if (credits > 0) BetOne();
      UpdateBetPreviews();
      // The press counts as the round's first even without credits: the bet then stays cleared,
      // and the next press takes the other branch.
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) == 0 && !Bets.empty()) {
      // The next level's price is counted with the step that buys it.
      if (LastAtMaximum() && !BonusBetCanBeAppliedSeparately) {
        // The last hand is full here, so BetAllHands buys a level instead of raising bets. The
        // test takes the bonus bet of every table hand plus the level's price.
        if (Covers(BonusBetPerHand * NumberOfHandsAvailable + NextBonusAmount())) {
          Click();
          BetAllHands();
          UpdateBetPreviews();
        }
      } else if (LastAtMaximum()) {
        if (Covers(BonusBetPerHand + NextBonusAmount())) {
          Click();
          BetOne();
          UpdateBetPreviews();
        }
      } else if (Covers(1)) {
        Click();
        BetOne();
        UpdateBetPreviews();
      }
    }
  }
  UpdateBetNumbers();
}

void Luvenor_BettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    const int hands = Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      Click();
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      // From a cleared bet one credit goes on each hand, so the credits must at least equal the
      // number of hands.
      if (credits >= hands) BetAllHands();
      UpdateBetPreviews();
      SetAnyBetButtonPressed(true);
    } else {
      // Below the maximum a press may add one credit to each hand; at the maximum it buys a level,
      // so the cost is the bonus for the hands bet plus the next price.
      const int needed = LastAtMaximum() ? BonusBetPerHand * CountBetHands() + NextBonusAmount() : hands;
      if (Covers(needed)) {
        Click();
        BetAllHands();
        UpdateBetPreviews();
      }
    }
  }
  UpdateBetNumbers();
}

void Luvenor_BettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // Bet Max fills the hands whatever is bet already, so the whole maximum is compared with the
    // credits, not the difference: 3 hands at 5 need 15. Level prices are left out because BetMax
    // picks a level from what remains.
    const bool shortOfCredits = Manager::GetCash() < MaximumBetPerHand * Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      Click();
      ZeroBet();
      HideWinnings();
      if (!shortOfCredits) {
        BetMax();
        OnAutoDeal(0);
      }
      UpdateBetPreviews();
      SetAnyBetButtonPressed(true);
    } else if (!shortOfCredits) {
      Click();
      BetMax();
      OnAutoDeal(0);
      UpdateBetPreviews();
    }
  }
  UpdateBetNumbers();
}

void Luvenor_BettingSystem::ZeroBet() {
  SplitBetBettingSystem::ZeroBet();
  // Back to -1, so that the next raise begins with level 0.
  currentBonusIndex = -1;
}

void Luvenor_BettingSystem::BetOne() {
  if (Bets.empty()) return;
  const int last = LastHand();
  if (!LastAtMaximum()) {
    const int hand = RaiseLowestHand();
    // Filling the last hand starts the deal only when there are no levels to sell; otherwise the
    // player can still press on to buy one.
    if (hand == last && BetAt(hand) == MaximumBetPerHand && bonusAmounts.empty()) AutomaticallyDeal();
  } else if (RaiseLevel()) {
    AutomaticallyDeal();
  }
  checkActiveBonusHands();
  onBetChanged.Raise();
}

void Luvenor_BettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    const bool last = RaiseLevel();
    BonusBetChanges(true);
    if (last || bonusAmounts.empty()) AutomaticallyDeal();
  } else {
    // A lone credit on the first hand is matched on the others before anything rises: 1, 0, 0
    // becomes 1, 1, 1, and the next press makes 2, 2, 2. Otherwise each hand below the maximum
    // gains one, so with a maximum of 5, 5, 4, 4 becomes 5, 5, 5.
    const bool onlyHandZero = Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
        Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
        Tell(static_cast<int>(i), Bets[i]);
      }
    }
  }
  checkActiveBonusHands();
  onBetChanged.Raise();
}

void Luvenor_BettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  BonusBetChanges(true);
  FillToMaximum(true);
  // The top level the credits left after the hands' bets can pay, so the deal never takes more than is there.
  const int spare = Manager::GetCash() - MaximumBetPerHand * NumberOfHandsAvailable;
  currentBonusIndex = -1;
  for (int level = 0; level <= LastLevel(); ++level) {
    // The highest affordable index wins: 40 credits and 3 hands at 5 leave 25, so prices of 10, 20
    // and 30 give level 1. If even the first price is too high, the index stays at -1 and the
    // hands play without minis.
    if (bonusAmounts[static_cast<size_t>(level)] <= spare) currentBonusIndex = level;
  }
  checkActiveBonusHands();
  AutomaticallyDeal();
  onBetChanged.Raise();
}

// Must run after every change of currentBonusIndex, since the screen learns only here which minis
// are on. A mini that is off is given hand index -1.
void Luvenor_BettingSystem::checkActiveBonusHands() {
  if (!Bets.empty() && BetAt(NumberOfHandsAvailable - 1) == MaximumBetPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance();
  if (screen == nullptr) return;
  for (int m = 0; m < kMiniHands; ++m) {
    const bool active = IsActiveMini(m, currentBonusIndex);
    screen->SetMiniActive(m, active, active ? MiniHandIndex(m, currentBonusIndex, NumberOfHandsAvailable) : -1);
  }
}

}  // namespace Poker::Luvenor
