/*
 * Turns presses of the bet buttons into bets and bonus bets per hand, and asks for the automatic
 * deal once the bet is full. A Bet One click is checked for state and credits first, then goes to
 * BetOne or BetAllHands, which change Bets and BonusBets and announce each changed hand through
 * Tell. The bonus-bet-active flag is cleared by these steps and set again in OnAutoDeal, just
 * before the deal message goes out.
 */
#include "poker/games/gastrel/GastrelBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelAudioManager.h"

namespace Poker::Gastrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

GastrelBettingSystem* GastrelBettingSystem::Instance() { return dynamic_cast<GastrelBettingSystem*>(GetInstance()); }

void GastrelBettingSystem::BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
void GastrelBettingSystem::DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }

SplitBetBettingSystem::Step GastrelBettingSystem::NextPress() const {
  if (!LastAtMaximum()) return {1, false};
  if (!BonusBetCanBeAppliedSeparately) return {BonusBetPerHand * NumberOfHandsAvailable, true};
  // The press places the bonus on every hand that lacks it, so the credits must cover all of them.
  const int missing = static_cast<int>(std::count(BonusBets.begin(), BonusBets.end(), 0));
  // With 3 hands, no bonus placed and a bonus bet of 5, the press must cover 15 credits; with one
  // hand already served it must cover 10.
  return {BonusBetPerHand * std::max(missing, 1), false};
}

void GastrelBettingSystem::PlayBetOnePressSound() { GastrelAudioManager::PlayBetSound(BetAt(0)); }

// The bet is zeroed before BetOne, so the press starts from nothing instead of adding to the last
// round's bet. The button counts as pressed even without cash, which sends later clicks to
// NextBetOnePress.
void GastrelBettingSystem::FirstBetOnePress() {
  HideAllHeldIndicators();
  if (Manager::GetCash() < 1) {
    Click();
    ZeroBet();
    HideWinnings();
  } else {
    ZeroBet();
    HideWinnings();
    BetOne();
    PlayBetOnePressSound();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void GastrelBettingSystem::NextBetOnePress() {
  const Step step = NextPress();
  if (!CoversTotalBetPlus(step.cost)) return;
  if (step.allHands) {
    BetAllHands();
  } else {
    BetOne();
  }
  PlayBetOnePressSound();
  AnnounceBets();
}

void GastrelBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      FirstBetOnePress();
    } else if (!Bets.empty() && BonusAt(LastHand()) == 0) {
      NextBetOnePress();
    }
  }
  UpdateBetNumbers();
}

// Hands that already have a bonus are skipped and not announced again. The answer is true only
// when the last hand was filled by this call, so BetOne does not ask for a second deal when
// nothing was missing.
bool GastrelBettingSystem::GiveMissingBonuses() {
  bool last = false;
  for (int hand = 0; hand <= LastHand(); ++hand) {
    const size_t h = static_cast<size_t>(hand);
    if (BonusBets[h] != 0) continue;
    BonusBets[h] = BonusBetPerHand;
    Tell(hand, Bets[h]);
    last = hand == LastHand();
  }
  return last;
}

void GastrelBettingSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) {
    BetAllHands();
    return;
  }
  const int last = LastHand();
  if (!LastAtMaximum()) {
    const int hand = FirstLowestHand();
    // With 3 hands the bets go 1,0,0 then 1,1,0 then 1,1,1, and the next press makes them 2,2,2.
    // The return after BetAllHands keeps onBetChanged from being raised twice, as AllHandsStep
    // raises it too.
    if (hand < 0 || BetAt(hand) > 0) {
      BetAllHands();  // every hand bets already: they rise together
      return;
    }
    const size_t h = static_cast<size_t>(hand);
    Bets[h] = std::min(Bets[h] + 1, MaximumBetPerHand);
    Tell(hand, Bets[h]);
    // A hand gets here from a bet of zero, so it can reach the maximum at this point only when the
    // maximum is 1.
    if (hand == last && Bets[h] == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
  } else if (GiveMissingBonuses()) {
    AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

// Needs at least one hand, since it reads Bets[0]; BetAllHands tests for that. For example 1,0,0
// becomes 1,1,1, then 3,2,2 becomes 3,3,3, and 2,2,2 becomes 3,3,3 when the maximum allows it.
void GastrelBettingSystem::RaiseAllHands() {
  const int b = Bets[0];
  const bool onlyHandZero = b == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [b](int bet) { return bet < b; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    int next = Bets[i];
    if (onlyHandZero) {
      next = 1;
    } else if (someBelow) {
      next = b;
    } else if (next < MaximumBetPerHand) {
      ++next;
    }
    if (next == Bets[i]) continue;
    Bets[i] = next;
    Tell(static_cast<int>(i), next);
  }
}

void GastrelBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  AllHandsStep(false);
}

void GastrelBettingSystem::AllHandsStep(bool bonusActiveAtMaximum) {
  bBonusBetActive = false;
  if (LastAtMaximum()) {
    for (int hand = 0; hand <= LastHand(); ++hand) {
      BonusBets[static_cast<size_t>(hand)] = BonusBetPerHand;
      Tell(hand, Bets[static_cast<size_t>(hand)]);
    }
    if (bonusActiveAtMaximum) bBonusBetActive = true;
    BonusBetChanges(true);
    AutomaticallyDeal();
  } else {
    RaiseAllHands();
    if (IsFull()) {
      BonusBetChanges(true);
      AutomaticallyDeal();
    }
  }
  onBetChanged.Raise();
}

void GastrelBettingSystem::BetMax() {
  BonusBetChanges(true);
  FillToMaximum(false);
}

void GastrelBettingSystem::OnAutoDeal(float) {
  // The flag goes up before the deal is broadcast, so the code that handles the message already
  // sees a peek round.
  bBonusBetActive = true;
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
}

}  // namespace Poker::Gastrel
