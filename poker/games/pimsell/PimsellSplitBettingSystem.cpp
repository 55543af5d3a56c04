/*
 * Keeps a draw bet and a deal bet for each hand and moves them as the bet buttons are pressed. A
 * click goes through a cash check to a step, which changes the parallel lists Bets and DealBets,
 * shows each changed hand and then announces the bets. The ladder is one coin on every draw bet,
 * then one on every deal bet, then both rising together to the maximum. The first press of a round
 * clears the bets left on the table before it steps.
 */
#include "poker/games/pimsell/PimsellSplitBettingSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pimsell {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void HideAllHeldIndicators() { MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f); }
void AutomaticallyDeal() { MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f); }
int CountAbove0(const std::vector<int>& bets) {
  return static_cast<int>(std::count_if(bets.begin(), bets.end(), [](int bet) { return bet > 0; }));
}
}  // namespace

// Registered under the base type, so that code looking up the BettingSystem slot finds this one.
void PimsellSplitBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

void PimsellSplitBettingSystem::SetNumberOfHandsAvailable(int count) {
  SizePerHand(Bets, BonusBets, count);
  // Sized from Bets after SizePerHand has run, so that one hand index is valid in both lists; all
  // deal bets start at 0.
  DealBets.assign(Bets.size(), 0);
}

int PimsellSplitBettingSystem::GetCurrentBet(int hand) { return At(Bets, hand); }
int PimsellSplitBettingSystem::GetCurrentDealBet(int hand) { return At(DealBets, hand); }
int PimsellSplitBettingSystem::GetCurrentBetIncludingBonus(int hand) {
  return At(Bets, hand) + At(DealBets, hand) + At(BonusBets, hand);
}

// Puts one coin on hand 0's draw bet only; the other hands and all deal bets are left untouched.
void PimsellSplitBettingSystem::SetInitialBet() {
  Engine::Log::Info("Set initial bet");
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
}

void PimsellSplitBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }
int PimsellSplitBettingSystem::GetDealHandsBet() { return CountAbove0(DealBets); }
int PimsellSplitBettingSystem::GetHandsBet() { return CountAbove0(Bets); }

void PimsellSplitBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(BetAllHandsButton, button, &PimsellSplitBettingSystem::BetAllHandsClicked);
}
void PimsellSplitBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(BetOneButton, button, &PimsellSplitBettingSystem::BetOneClicked);
}
void PimsellSplitBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(BetMaxButton, button, &PimsellSplitBettingSystem::BetMaxClicked);
}

// ---- costs -------------------------------------------------------------------------------------------------------

int PimsellSplitBettingSystem::BetTotal() const {
  return std::accumulate(Bets.begin(), Bets.end(), 0) + std::accumulate(DealBets.begin(), DealBets.end(), 0) +
         std::accumulate(BonusBets.begin(), BonusBets.end(), 0);
}

// The empty test is needed because all_of is true for an empty list, which would count no hands as
// fully bet.
bool PimsellSplitBettingSystem::AllAtMaximum() const {
  return !Bets.empty() && std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; });
}

// The answer is the same for every hand: all draw bets and all deal bets must be at the maximum.
bool PimsellSplitBettingSystem::IsBonusBetActive(int) {
  return AllAtMaximum() &&
         std::all_of(DealBets.begin(), DealBets.end(), [this](int bet) { return bet >= MaximumBetPerHand; });
}

// Must price exactly the step BetAllHands would take next, judged by the last hand. With five
// hands, draw bets of 1, 1, 0, 0, 0 cost 3 to level; the first deal bets then cost 5, and each
// later step 10. At the maximum the step is free.
int PimsellSplitBettingSystem::BetAllHandsStepCost() const {
  if (Bets.empty() || Bets.back() >= MaximumBetPerHand) return 0;
  if (Bets.back() == 0) {
    int cost = 0;
    for (int bet : Bets) cost += 1 - bet;
    return cost;
  }
  const int hands = static_cast<int>(Bets.size());
  return DealBets.back() > 0 ? 2 * hands : hands;
}

// One coin while the last hand has no bet; after that Bet One moves all hands and costs the same
// as Bet All Hands.
int PimsellSplitBettingSystem::BetOneStepCost() const {
  if (Bets.empty()) return 0;
  if (Bets.back() != 0) return BetAllHandsStepCost();
  return 1;
}

// The bets shown before a step count, not the round engine's total, which is only refreshed by the previews.
bool PimsellSplitBettingSystem::Affords(int cost) const { return Manager::GetCash() >= BetTotal() + cost; }

// Tells of the draw bet and passes the deal bet to the dealer, when there is one.
void PimsellSplitBettingSystem::ShowBoth(int hand) {
  Tell(hand, At(Bets, hand));
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBetOnDeal(hand, At(DealBets, hand));
}

// The cost and step passed in must belong together, since only the cost is checked against the
// cash.
void PimsellSplitBettingSystem::StepClicked(int (PimsellSplitBettingSystem::*cost)() const,
                                            void (PimsellSplitBettingSystem::*step)()) {
  if (!WaitingForDeal()) return;
  DisableStopLight();
  if (!AnyBetButtonPressed) {
    Click();
    ZeroBet();
    HideWinnings();
    // Priced after ZeroBet, because the cost depends on the bets now on the table. If the cash
    // falls short, the bets stay at zero but are still announced, and the press still counts as
    // the first.
    if (Affords((this->*cost)())) (this->*step)();
    AnnounceBets();
    SetAnyBetButtonPressed(true);
    return;
  }
  // On later presses a step that can't be paid changes no bet and makes no click.
  if (!Affords((this->*cost)())) return;
  Click();
  (this->*step)();
  AnnounceBets();
}

// ---- Bet One -----------------------------------------------------------------------------------------------------

void PimsellSplitBettingSystem::BetOneClicked() {
  StepClicked(&PimsellSplitBettingSystem::BetOneStepCost, &PimsellSplitBettingSystem::BetOne);
}

// Fills the hands one by one until the last has a bet, then steps all hands together as Bet All
// Hands does.
void PimsellSplitBettingSystem::BetOne() {
  HideAllHeldIndicators();
  if (Bets.empty()) return;
  if (Bets.back() != 0) {
    BetAllHands();
  } else {
    StandardBetOne();
  }
}

void PimsellSplitBettingSystem::StandardBetOne() {
  int lowest = 999;
  int hand = -1;
  for (int i = 0; i < static_cast<int>(Bets.size()); ++i) {
    // The strict comparison gives ties to the lower index, so draw bets of 1, 1, 0, 0, 0 put the
    // next coin on hand 2.
    if (Bets[static_cast<size_t>(i)] < lowest) {
      lowest = Bets[static_cast<size_t>(i)];
      hand = i;
    }
  }
  if (hand < 0 || lowest >= MaximumBetPerHand) return;
  Tell(hand, ++Bets[static_cast<size_t>(hand)]);
  if (hand == LastHand() && Bets[static_cast<size_t>(hand)] == MaximumBetPerHand) AutomaticallyDeal();
}

// ---- Bet All Hands -----------------------------------------------------------------------------------------------

void PimsellSplitBettingSystem::BetAllHandsClicked() {
  StepClicked(&PimsellSplitBettingSystem::BetAllHandsStepCost, &PimsellSplitBettingSystem::BetAllHands);
}

void PimsellSplitBettingSystem::BetAllHands() {
  HideAllHeldIndicators();
  if (Bets.empty()) return;
  // The last hand decides the step for all hands. As Bet One fills from the front, a bet there
  // means every hand has one.
  const int last = Bets.back();
  if (last < MaximumBetPerHand) {
    const bool dealBetsPlaced = DealBets.back() > 0;
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (last == 0) {
        // Hands already holding one coin from Bet One keep it; only the empty ones gain.
        Bets[i] = 1;
      } else if (dealBetsPlaced) {
        Bets[i] = std::min(Bets[i] + 1, MaximumBetPerHand);
        DealBets[i] = std::min(DealBets[i] + 1, MaximumBetPerHand);
      } else {
        DealBets[i] = 1;
      }
      ShowBoth(static_cast<int>(i));
    }
  }
  // Tested outside the step, so it deals when this press reaches the maximum and also when the
  // bets already stood there.
  if (AllAtMaximum()) AutomaticallyDeal();
}

// ---- Bet Max -----------------------------------------------------------------------------------------------------

void PimsellSplitBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  // Worked out before ZeroBet changes the bets, and used for both the first press and later ones.
  const bool covers = CashCovers(BetMaxCost());
  if (!AnyBetButtonPressed) {
    Click();
    ZeroBet();
    HideWinnings();
    // Without enough cash the first press still clears the old bets, announces them and counts as
    // the press.
    if (covers) {
      BetMax();
      OnAutoDeal(0);
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
    return;
  }
  if (!covers) return;
  Click();
  BetMax();
  OnAutoDeal(0);
  AnnounceBets();
}

// Sets both bets of every hand without checking the cash, so the caller must have done that. Five
// hands at a maximum of 5 make 50 coins.
void PimsellSplitBettingSystem::BetMax() {
  Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    DealBets[i] = MaximumBetPerHand;
    ShowBoth(static_cast<int>(i));
  }
}

void PimsellSplitBettingSystem::ZeroBet() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    // Testing the draw bet alone is enough, because the steps place a deal bet only on a hand that
    // already has a draw bet. Hands without a bet are not shown again.
    if (Bets[i] > 0) {
      Bets[i] = 0;
      DealBets[i] = 0;
      ShowBoth(static_cast<int>(i));
    }
  }
  // Bonus bets are cleared and the cards hidden even when no hand had a bet.
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

}  // namespace Poker::Pimsell
