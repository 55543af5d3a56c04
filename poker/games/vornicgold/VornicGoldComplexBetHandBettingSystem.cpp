/*
 * Turns presses of the bet buttons into new hand counts and bets per hand, with a sound for the
 * change. The hands button leaves the raise to RaiseOrWrap, the bet button walks through its own
 * steps, and bet max hands its work over as a callback. The gold sound manager is looked up at the
 * time of each sound.
 */
#include "poker/games/vornicgold/VornicGoldComplexBetHandBettingSystem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

void VornicGoldComplexBetHandBettingSystem::SelectHandsSound() {
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) {
    audio->PlaySelectHandsSound();
  } else {
    Click();
  }
}

void VornicGoldComplexBetHandBettingSystem::BetSound(int bet) {
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) {
    audio->PlayBetSound(bet);
  } else {
    Click();
  }
}

void VornicGoldComplexBetHandBettingSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  const bool changed = RaiseOrWrap(HandsBet, Manager::GetHandsAvailable(), BetPerHand, false);
  if (changed) SelectHandsSound();
  EndPress(changed);
}

void VornicGoldComplexBetHandBettingSystem::BetPerHandClicked() {
  if (OpenPress()) {
    const int maximumHands = Manager::GetHandsAvailable();
    const int cash = Manager::GetCash();
    const int total = Manager::GetTotalBet();
    const int full = GetMaximumBetPerHand(true);
    bool changed = false;
    bool marked = false;
    // Tested before the one-credit case, so a full bet wraps round whatever its size.
    if (BetPerHand >= full) {
      HandsBet = 1;
      BetPerHand = 1;
      SelectHandsSound();
      changed = true;
    } else if (BetPerHand == 1) {
      if (HandsBet < maximumHands) {
        // All hands or none: with 10 hands on offer and 7 credits, the press changes nothing.
        if (cash >= maximumHands) {
          HandsBet = maximumHands;
          SelectHandsSound();
          changed = true;
        }
      } else if (cash >= HandsBet + total) {
        BetPerHand = 2;
        BetSound(BetPerHand);
        changed = true;
      }
      // From a bet of one the cards of the last round stay on the table.
      FirstPress(false, true);
      marked = true;
    } else if (BetPerHand < MaximumBetPerHand) {
      // A raise adds one credit per hand bet: at 5 hands and a total of 10, it needs 15 credits.
      if (cash >= total + HandsBet) {
        ++BetPerHand;
        BetSound(BetPerHand);
        changed = true;
      }
    } else if (cash >= total + HandsBet * BonusBetPerHand) {
      BetPerHand = full;
      BetSound(BetPerHand);
      changed = true;
    }
    if (changed) {
      SetBet();
      AnnounceBets();
    }
    // The one-credit case has already made this call with other arguments, and it must run once a
    // press.
    if (!marked) FirstPress(true, true);
  }
  onBetChanged.Raise();
}

void VornicGoldComplexBetHandBettingSystem::BetMaxClicked() {
  BetMaxPress(Manager::GetHandsAvailable() * GetMaximumBetPerHand(true), true, [this] {
    if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayMaxBetClickedSound();
    BetMax();
  });
}

}  // namespace Poker::VornicGold
