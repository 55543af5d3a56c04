/*
 * Turns each press into one step, chosen by BetPerHand and HandsBet, with the cash deciding
 * whether it is taken. An accepted step changes the fields and then calls Apply, which sets the
 * bet before announcing it.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakCompleteBetHandBettingSystem.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::VornicBonusStreak {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

void VornicBonusStreakCompleteBetHandBettingSystem::Apply() {
  ApplyBet();
  AnnounceBets();
}

bool VornicBonusStreakCompleteBetHandBettingSystem::RaiseByOne(int cash, int total) {
  // One more coin on each hand costs HandsBet: a total of 6 over 3 hands needs 9 credits.
  if (cash < total + HandsBet) return false;
  Click();
  ++BetPerHand;
  Apply();
  return true;
}

void VornicBonusStreakCompleteBetHandBettingSystem::BetPerHandClicked() {
  if (!OpenPress()) return;
  const int cash = Manager::GetCash();
  const int total = Manager::GetTotalBet();
  const int maxHands = Manager::GetHandsAvailable();
  if (BetPerHand >= MaximumBetPerHand + BonusBetPerHand) {
    Click();
    // HandsBet stays, so with every hand bet the next press raises the coins again.
    BetPerHand = 1;
    Apply();
  } else if (BetPerHand == 1) {
    if (HandsBet < maxHands) {
      if (cash >= maxHands) {
        Click();
        ++HandsBet;
        BetPerHand = 1;
        Apply();
      }
    } else {
      RaiseByOne(cash, total);
    }
    // From one coin the cards of the last round stay on the table; only the last win goes.
    FirstPress(false, true);
  } else if (BetPerHand < MaximumBetPerHand) {
    RaiseByOne(cash, total);
  } else if (cash >= total + HandsBet * BonusBetPerHand) {
    RoundServices::Get().PlayBetMaxSound();
    BetPerHand = MaximumBetPerHand + BonusBetPerHand;
    Apply();
  }
  FirstPress(true, true);
}

}  // namespace Poker::VornicBonusStreak
