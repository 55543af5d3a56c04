/*
 * Turns a Bet One press into one step for all main hands: a raise, the bonus bet, or a restart
 * from one coin. The last hand's bet stands for the others, which holds only while the hands move
 * together. The bet is announced and its numbers redrawn even when the press changed nothing.
 */
#include "poker/games/delvonihigh/DelvoniHighBetSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::DelvoniHigh {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

}  // namespace

void DelvoniHighBetSystem::SetInitialBet() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = 1;
    if (dealer != nullptr) dealer->SetHandBet(static_cast<int>(i), 1);
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

// With five hands, three at the maximum and two below it, this gives 2; with all at the maximum it
// gives 0.
int DelvoniHighBetSystem::RaiseCost() const {
  const auto below = std::count_if(Bets.begin(), Bets.end(), [this](int bet) { return bet < MaximumBetPerHand; });
  return static_cast<int>(below);
}

// The qualified name pins this version of BetAllHands, whatever a class further down overrides.
void DelvoniHighBetSystem::BetOne() { InitialSplitBetBettingSystem::BetAllHands(); }

void DelvoniHighBetSystem::BetOneClicked() {
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (WaitingForDeal() && !Bets.empty()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (AnyBetButtonPressed) {
      if (BonusBets.back() > 0) {
        if (!betOneAutoDeals) {
          ZeroBet();
          BetOne();
        }
      } else if (Bets.back() >= MaximumBetPerHand) {
        if (CoversTotalBetPlus(BonusBetPerHand * NumberOfHandsAvailable)) BetAllHands();
      } else if (CoversTotalBetPlus(RaiseCost())) {
        BetOne();
      }
      PlaySoundForBet(GetTotalBet());
    } else {
      // Credits are read before ZeroBet, while RaiseCost counts after it, on the reset bets.
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      // The first raise takes one coin on every hand at once.
      if (credits < RaiseCost()) {
        PlaySoundForBet(GetTotalBet());
        HideWinnings();
      } else {
        HideWinnings();
        BetOne();
        PlaySoundForBet(GetTotalBet());
      }
      // Set even when the raise was refused, so the next press takes the branch above.
      SetAnyBetButtonPressed(true);
    }
  }
  AnnounceBets();
  UpdateBetNumbers();
}

}  // namespace Poker::DelvoniHigh
