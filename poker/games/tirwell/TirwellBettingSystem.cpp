/*
 * Keeps one bet and one bonus per hand and moves them through the betting cycle. The step methods
 * (ZeroBet, BetOne, BetAllHands, BetMax) change the lists without looking at the credits; the
 * Clicked handlers check the round state and the credits first, then run a step and see to the
 * announcement. Code that calls a step directly must do those checks itself. Hands are filled from
 * the front and raised together, which is why the last entry can stand for the whole bet.
 */
#include "poker/games/tirwell/TirwellBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"

namespace Poker::Tirwell {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

TirwellBettingSystem* TirwellBettingSystem::GetInstance() {
  return dynamic_cast<TirwellBettingSystem*>(BettingSystem::GetInstance());
}

void TirwellBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// Both lists are sized together because BetMax indexes BonusBets by the positions of Bets.
void TirwellBettingSystem::SetNumberOfHandsAvailable(int count) { SizePerHand(Bets, BonusBets, count); }

int TirwellBettingSystem::CountBetHands() const {
  // Since hands are filled from the front, this count also serves as an upper bound for hand
  // indexes: the dealing system pays hands 0 to count - 1.
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

void TirwellBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  SetBet(0, 1);
  // Marks the bet as begun, so the next press steps on from this one credit and does not go
  // through StartAfresh.
  SetAnyBetButtonPressed(true);
  AnnounceBets();
}

void TirwellBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandButton, button, &TirwellBettingSystem::BetAllHandsClicked);
}

void TirwellBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &TirwellBettingSystem::BetOneClicked);
}

void TirwellBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &TirwellBettingSystem::BetMaxClicked);
}

// ---- helpers

void TirwellBettingSystem::SetBet(int hand, int bet) {
  // Neither argument is checked: callers keep the hand inside the list and the bet at or below the
  // maximum.
  Bets[static_cast<size_t>(hand)] = bet;
  Tell(hand, bet);
}

void TirwellBettingSystem::AddBonus(bool announceEveryHand) {
  for (int& bonus : BonusBets) bonus = BonusBetPerHand;
  bBonusBetActive = true;
  // BetOne asks for one message per hand and BetAllHands for a single one; on ten hands that is
  // ten broadcasts against one.
  const size_t announcements = announceEveryHand ? BonusBets.size() : 1;
  for (size_t i = 0; i < announcements; ++i) PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
}

void TirwellBettingSystem::PlayBetSound() {
  if (TirwellAudioManager* audio = TirwellAudioManager::GetInstance()) audio->PlayBetSound();
}

void TirwellBettingSystem::PlayBetMaxSound() { Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound(); }

void TirwellBettingSystem::UpdateBetNumbers() { MessengerMessage<M::UpdateBetNumbers>::Broadcast(true); }

// ---- the steps

void TirwellBettingSystem::ZeroBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  for (int hand = 0; hand < static_cast<int>(Bets.size()); ++hand) {
    // Hands already at 0 are skipped, so no bet change is told for them.
    if (Bets[static_cast<size_t>(hand)] > 0) SetBet(hand, 0);
  }
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  bBonusBetActive = false;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

void TirwellBettingSystem::BetOne() {
  if (Bets.empty()) return;
  // The maximum is tested first, then a free hand, then the common raise. With three hands and a
  // maximum of 5 the bets go 1-0-0, 1-1-0, 1-1-1, 2-2-2 up to 5-5-5, then the bonus, then 1-0-0
  // again.
  if (AtMaximum()) {
    // With no bonus per hand BonusOn stays false, so the second test is what lets the cycle start
    // over.
    if (BonusOn() || BonusBetPerHand == 0) {
      // Back to one hand at one credit. ZeroBet has announced the bonus off; announcing it on here, as the
      // screens once were, would light the joker sign over a bet that deals no jokers.
      ZeroBet();
      SetBet(0, 1);
    } else {
      AddBonus(true);
    }
    return;
  }
  // A last hand at 0 means some hand is free, so the search below is sure to find one.
  if (Bets.back() == 0) {
    const auto free = std::find(Bets.begin(), Bets.end(), 0);
    SetBet(static_cast<int>(free - Bets.begin()), 1);
    return;
  }
  for (int hand = 0; hand < static_cast<int>(Bets.size()); ++hand) SetBet(hand, Bets[static_cast<size_t>(hand)] + 1);
  bBonusBetActive = false;
}

void TirwellBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  // The cycle starts over from the bonus, or from the maximum in a game without one.
  if (BonusOn() || (AtMaximum() && BonusBetPerHand == 0)) {
    ZeroBet();
    for (int hand = 0; hand < static_cast<int>(Bets.size()); ++hand) SetBet(hand, 1);
    return;
  }
  if (AtMaximum()) {
    AddBonus(false);
    return;
  }
  bBonusBetActive = false;
  const bool someHandOut = std::find(Bets.begin(), Bets.end(), 0) != Bets.end();
  // Evens out a bet that Bet One began: 1-0-0 becomes 1-1-1, not 2-1-1. After ZeroBet hand 0 is at
  // 0, so the loop further down takes 0-0-0 to 1-1-1 instead.
  if (Bets[0] == 1 && someHandOut) {
    for (int hand = 1; hand < static_cast<int>(Bets.size()); ++hand) SetBet(hand, 1);
    return;
  }
  for (int hand = 0; hand < static_cast<int>(Bets.size()); ++hand) {
    if (Bets[static_cast<size_t>(hand)] < MaximumBetPerHand) SetBet(hand, Bets[static_cast<size_t>(hand)] + 1);
  }
}

void TirwellBettingSystem::BetMax() {
  PlayBetMaxSound();
  for (int hand = 0; hand < static_cast<int>(Bets.size()); ++hand) {
    SetBet(hand, MaximumBetPerHand);
    // The bonuses are set directly, and a single broadcast after the loop tells of them.
    if (BonusBetPerHand > 0) BonusBets[static_cast<size_t>(hand)] = BonusBetPerHand;
  }
  bBonusBetActive = true;
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
}

// ---- the buttons

void TirwellBettingSystem::StartAfresh(bool short_, void (TirwellBettingSystem::*step)()) {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  if (short_) Click();
  ZeroBet();
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  // When the credits are short the bet stays cleared, yet the pressed flag is still set below, so
  // the next press takes the raise branches.
  if (!short_) {
    (this->*step)();
    PlayBetSound();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void TirwellBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    // Both figures are read before a step changes the bet, so the tests below compare the credits
    // with the present total plus the coming raise.
    const int total = Manager::GetTotalBet(), cash = Manager::GetCash();
    if (!AnyBetButtonPressed) {
      StartAfresh(cash < 1, &TirwellBettingSystem::BetOne);
    } else if (BonusOn()) {
      // No credit test is needed here, because the bet drops from its highest to one credit.
      ZeroBet();
      BetOne();
      AnnounceBets();
      PlayBetSound();
    } else if (AtMaximum()) {
      // The credits must cover the whole new bet, not just the raise: a total of 50 on ten hands
      // with a bonus of 5 each needs 100.
      if (cash >= total + BonusBetPerHand * NumberOfHandsAvailable) {
        PlayBetMaxSound();
        BetOne();
        AnnounceBets();
      }
    } else if (cash >= total + NumberOfHandsAvailable) {
      // The test above asks for one credit on each available hand even while hands are still
      // joining singly: ten hands and a total of 3 need 13 credits.
      BetOne();
      PlayBetSound();
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void TirwellBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    const int total = Manager::GetTotalBet(), cash = Manager::GetCash();
    const int hands = Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      StartAfresh(cash < hands, &TirwellBettingSystem::BetAllHands);
    } else if (AtMaximum() && !BonusOn() && BonusBetPerHand > 0) {
      if (cash >= total + BonusBetPerHand * hands) {
        PlayBetMaxSound();
        BetAllHands();
        AnnounceBets();
      }
    } else {
      // Clearing first lets BetAllHands start from zero. The total is then asked for again, as the
      // value read above still includes the full bet.
      if (AtMaximum() && BonusOn()) ZeroBet();
      // At the maximum the credit test is skipped: that case comes here just when there is no
      // bonus per hand, and BetAllHands then lowers the bet.
      if (!AtMaximum() && Manager::GetCash() < Manager::GetTotalBet() + hands) {
        // refused: the credits do not cover another credit on every hand
      } else {
        BetAllHands();
        PlayBetSound();
        AnnounceBets();
      }
    }
  }
  UpdateBetNumbers();
}

void TirwellBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    const int hands = Manager::GetHandsAvailable();
    // Compared with the full price and not with a raise, since BetMax replaces the current bet:
    // ten hands with a maximum of 5 and a bonus of 5 cost 100.
    const bool short_ = Manager::GetCash() < hands * (MaximumBetPerHand + BonusBetPerHand);
    if (!AnyBetButtonPressed) {
      if (short_) {
        Click();
        ZeroBet();
        MessengerMessage<M::HideWinnings>::Broadcast(0);
      } else {
        ZeroBet();
        MessengerMessage<M::HideWinnings>::Broadcast(0);
        // The bets must be in place before the deal is requested on the next line. BetMax plays
        // its own sound, so none is played here.
        BetMax();
        OnAutoDeal(0);
      }
      AnnounceBets();
      SetAnyBetButtonPressed(false);
    } else if (!short_) {
      BetMax();
      OnAutoDeal(0);
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

}  // namespace Poker::Tirwell
