/*
 * Turns the three bet buttons into changes of HandsBet and BetPerHand. A press is opened with
 * OpenPress, checked against the cash, applied with its sound, and closed with EndPress, which is
 * told whether anything changed. Bet Max leaves this sequence to the inherited BetMaxPress and
 * supplies the amount and the action.
 */
#include "poker/games/tavernix/TavernixBettingSystem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tavernix/TavernixAudioManager.h"

namespace Poker::Tavernix {

namespace {

using Manager = GameStateManagerBehaviour;

TavernixAudioManager* Audio() { return TavernixAudioManager::TavernixInstance(); }

void PlaySelectHands() {
  if (TavernixAudioManager* audio = Audio()) audio->PlaySelectHandsSound();
}

void PlayBet(int bet) {
  if (TavernixAudioManager* audio = Audio()) audio->PlayBetSound(bet);
}

}  // namespace

void TavernixBettingSystem::SelectHandsClicked() {
  if (!OpenPress()) return;
  const int available = Manager::GetHandsAvailable();
  bool changed = false;
  if (HandsBet < available) {
    // One more hand costs BetPerHand: at a total of 6 with 3 per hand, the cash is checked against
    // 9. The wrap back to one hand has no cash check.
    if (CashCovers(Manager::GetTotalBet() + BetPerHand)) {
      PlaySelectHands();
      ++HandsBet;
      changed = true;
    }
  } else {
    PlaySelectHands();
    HandsBet = 1;
    changed = true;
  }
  EndPress(changed);
}

void TavernixBettingSystem::BetPerHandClicked() {
  StepBetPerHand();
  // The ladders follow every press, made or refused, in any state.
  onBetChanged.Raise();
}

// Kept apart from BetPerHandClicked so that the early return here cannot skip the event raised
// there.
void TavernixBettingSystem::StepBetPerHand() {
  if (!OpenPress()) return;
  const int m = MaximumBetPerHand;
  const int b = BonusBetPerHand;
  const int available = Manager::GetHandsAvailable();
  const int cash = Manager::GetCash();
  const int total = Manager::GetTotalBet();
  bool changed = false;
  bool hideCards = true;
  if (BetPerHand >= m + b) {
    HandsBet = 1;
    BetPerHand = 1;
    PlaySelectHands();
    changed = true;
  } else if (BetPerHand == 1 && HandsBet < available) {
    // The press selects every hand at one credit instead of raising the bet; the last cards stay on the table.
    hideCards = false;
    if (cash >= available) {
      HandsBet = available;
      PlaySelectHands();
      changed = true;
    }
  } else if (BetPerHand < m) {
    if (cash >= total + HandsBet) {
      ++BetPerHand;
      PlayBet(BetPerHand);
      changed = true;
    }
  } else if (cash >= total + HandsBet * b) {
    // The bonus is added in one step for every selected hand: with 3 hands, m = 5 and b = 5, a
    // total of 15 needs 30 in cash, and BetPerHand goes from 5 to 10.
    BetPerHand = m + b;
    PlayBet(BetPerHand);
    changed = true;
  }
  EndPress(changed, hideCards);
}

void TavernixBettingSystem::BetMaxClicked() {
  BetMaxPress(Manager::GetHandsAvailable() * (MaximumBetPerHand + BonusBetPerHand), true, [this] {
    if (TavernixAudioManager* audio = Audio()) audio->PlayMaxBetClickedSound();
    BetMax();
  });
}

}  // namespace Poker::Tavernix
