/*
 * Turns button clicks into steps of the bet on the three hands. The clicked methods check that the
 * round is waiting for a deal and that credits suffice, then call BetOne, BetAllHands or
 * BetMaxAndDeal to change the coins, and announce the result. The first click of a round clears
 * the old bet through ZeroBet; AnyBetButtonPressed tells it from later clicks. betIndex counts the
 * steps since the last ZeroBet and picks the clip, so whether the clip is played before or after a
 * step matters.
 */
#include "poker/games/erivast/ErivastSplitBetBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/erivast/ErivastAudioManager.h"

namespace Poker::Erivast {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void EnableStopLight() { MessengerMessage<M::EnableStopLight>::Broadcast(true); }
void BetNumbers() { MessengerMessage<M::UpdateBetNumbers>::Broadcast(true); }
}  // namespace

// Gives null when there is no betting system or the current one is of another type, so callers
// must check the result.
ErivastSplitBetBettingSystem* ErivastSplitBetBettingSystem::GetInstance() {
  return dynamic_cast<ErivastSplitBetBettingSystem*>(BettingSystem::GetInstance());
}

bool ErivastSplitBetBettingSystem::IsBonusBetActive(int hand) {
  if (hand > 2) return true;
  // A main hand qualifies only with the full bonus on top of the maximum: 5 + 5 = 10.
  return GetCurrentBetIncludingBonus(hand) == MaximumBetPerHand + BonusBetPerHand;
}

// The cost is what the next step adds to the bet already placed. With 15 bet and a bonus step of
// 15, 30 credits are needed; 29 refuse it.
bool ErivastSplitBetBettingSystem::CreditsCover(int cost) const { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }

void ErivastSplitBetBettingSystem::PlayBetClip() {
  if (ErivastAudioManager* audio = ErivastAudioManager::GetInstance()) audio->BetUp(betIndex);
}

void ErivastSplitBetBettingSystem::SetInitialBet() {
  SplitBetBettingSystem::SetInitialBet();
  // The initial bet counts as the first step, so the next one raises the index to 1.
  betIndex = 0;
}

void ErivastSplitBetBettingSystem::ActivateBonusRound(bool playBetMaxClip) {
  if (playBetMaxClip) RoundServices::Get().PlayBetMaxSound();
  PublicMessengerMessage<P::ErivastActivateBonusRound>::Broadcast(true);
}

// The bonus round is announced before the deal is requested, so its listeners are told first.
void ErivastSplitBetBettingSystem::OnAutoDeal(float) {
  ActivateBonusRound(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
}

void ErivastSplitBetBettingSystem::ZeroBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  // One below the first clip: the next step's increment brings it to 0.
  betIndex = -1;
  for (size_t i = 0; i < Bets.size(); ++i) {
    // Only hands that had coins are told of the change. BonusBets is read with the same index, so
    // both lists must have the same length.
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
    if (BonusBets[i] > 0) BonusBets[i] = 0;
  }
  bBonusBetActive = false;
  PublicMessengerMessage<P::ErivastDeactivateBonusRound>::Broadcast(true);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

void ErivastSplitBetBettingSystem::BetOne() {
  if (Bets.empty() || LastAtMaximum()) return;
  const int hand = FirstLowestHand();
  if (hand < 0 || BetAt(hand) >= MaximumBetPerHand) return;
  ++betIndex;
  Tell(hand, ++Bets[static_cast<size_t>(hand)]);
  // Reaching the top deals at once only when no bonus bet is configured; otherwise the player
  // still has the bonus step to take.
  if (hand == LastHand() && BetAt(hand) == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
  onBetChanged.Raise();
}

void ErivastSplitBetBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    if (BonusAt(LastHand()) == BonusBetPerHand && BonusBetPerHand > 0) {
      // Wraps to the start. ResetBets clears the coins first, so its call back into BetAllHands
      // takes the raising branch and cannot loop. The return skips the increment below, which that
      // inner call has already made.
      ResetBets(true);
      return;
    }
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
    // The coins and the flag are set before the messages go out, so listeners that read them see
    // the bonus in place.
    bBonusBetActive = true;
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
    ActivateBonusRound(true);
  } else {
    // From 1-0-0 the other hands catch up to 1-1-1 and the first stays put. In other cases each
    // hand below the maximum gains a coin, as from 2-2-2 to 3-3-3.
    const bool onlyHandZero =
        Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
        Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
        Tell(static_cast<int>(i), Bets[i]);
      }
    }
  }
  ++betIndex;
  onBetChanged.Raise();
}

void ErivastSplitBetBettingSystem::ResetBets(bool betAllHands) {
  ZeroBet();
  if (betAllHands) {
    BetAllHands();
  } else {
    BetOne();
  }
  PlayBetClip();
  AnnounceBets();
}

void ErivastSplitBetBettingSystem::BetOneClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      // The old bet is cleared even with no credits, which leaves an empty bet to announce.
      if (credits >= 1) {
        BetOne();
        PlayBetClip();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) != 0) {
      ResetBets(false);
    } else if (LastAtMaximum()) {
      if (CreditsCover(BonusBetPerHand * NumberOfHandsAvailable)) {
        // The clip comes before the step here, because BetAllHands raises betIndex. Climbing with
        // Bet One, 5-5-5 has index 6, so 6 plays again and the index then becomes 7.
        PlayBetClip();
        BetAllHands();
        AnnounceBets();
      }
    } else if (BetAt(LastHand()) == 0) {
      if (CreditsCover(CountBetHands())) {
        BetOne();
        PlayBetClip();
        AnnounceBets();
      }
    } else {
      // Every hand below the maximum takes a coin: the credits must cover each of them, not just one.
      const int raised = static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [this](int bet) { return bet < MaximumBetPerHand; }));
      if (CreditsCover(raised)) {
        BetAllHands();
        PlayBetClip();
        AnnounceBets();
      }
    }
  }
  BetNumbers();
}

void ErivastSplitBetBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    const int available = Manager::GetHandsAvailable();
    if (AnyBetButtonPressed) {
      const int withoutBet = static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
      // At the maximum the step costs the bonus for each hand with a bet, 5 * 3 = 15; below it,
      // one coin for each available hand, 3.
      const int cost = LastAtMaximum() ? BonusBetPerHand * (available - withoutBet) : available;
      if (CreditsCover(cost)) {
        BetAllHands();
        PlayBetClip();
        AnnounceBets();
      }
    } else {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      HideWinnings();
      if (credits >= available) {
        BetAllHands();
        PlayBetClip();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    }
  }
  BetNumbers();
}

void ErivastSplitBetBettingSystem::BetMaxAndDeal() {
  BetMax();
  // The round's total bet is what the deal is checked against: it is announced before the deal is asked for, so
  // credits that cover 15 but not the 30 with the bonus are refused instead of going below zero.
  AnnounceBets();
  OnAutoDeal(0);
  EnableStopLight();
}

void ErivastSplitBetBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // The bonus is not counted: the deal itself refuses a bet the credits do not cover.
    const bool short_ = Manager::GetCash() < MaximumBetPerHand * Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      ZeroBet();
      HideWinnings();
      // A short first click still clears the table and announces the empty bet; a short later
      // click leaves the bet as it stands.
      if (short_) {
        AnnounceBets();
      } else {
        BetMaxAndDeal();
      }
      SetAnyBetButtonPressed(true);
    } else if (!short_) {
      BetMaxAndDeal();
    }
  }
  BetNumbers();
}

}  // namespace Poker::Erivast
