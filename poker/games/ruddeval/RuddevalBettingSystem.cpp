/*
 * Turns a Bet One press into one step of the bet, judging the present step from the last hand's
 * bets. The first press starts a fresh bet, later ones raise it if the step's cost is covered, and
 * a bonus bet on the last hand leads back to SetOneBet.
 */
#include "poker/games/ruddeval/RuddevalBettingSystem.h"

#include "foundation/Messenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Ruddeval {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

}  // namespace

void RuddevalBettingSystem::BetOneClicked() {
  if (!WaitingForDeal()) {
    UpdateBetNumbers();
    return;
  }
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  // The flag goes up even when StartFreshBet returns 0, so the next press takes the branches
  // below.
  if (!AnyBetButtonPressed) {
    if (StartFreshBet() > 0) BetOne();
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (!Bets.empty() && BonusBetPerHand > 0 && BonusBets.back() > 0) {
    SetOneBet();
  } else if (!Bets.empty()) {
    // With five hands the step costs 1 while the last hand has no bet, and 5 once it has one; at
    // the maximum it costs the bonus bet, times the number of hands where the bonus cannot be
    // applied separately.
    const int last = Bets.back();
    int cost = 1;
    bool allHands = false;
    if (last >= MaximumBetPerHand) {
      allHands = !BonusBetCanBeAppliedSeparately;
      cost = allHands ? BonusBetPerHand * NumberOfHandsAvailable : BonusBetPerHand;
    } else if (last > 0) {
      allHands = true;
      cost = static_cast<int>(Bets.size());
    }
    if (!CoversTotalBetPlus(cost)) {
      UpdateBetNumbers();
      return;
    }
    if (allHands) {
      BetOneAllHands();
    } else {
      BetOne();
    }
    AnnounceBets();
  }
  PlaySoundForBet(GetTotalBet());
  UpdateBetNumbers();
}

void RuddevalBettingSystem::BetOne() { RaiseOneStep(false); }

void RuddevalBettingSystem::BetOneAllHands() { RaiseAllHandsStep(false); }

void RuddevalBettingSystem::SetOneBet() {
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = i == 0 ? 1 : 0;
    BonusBets[i] = 0;
    Tell(static_cast<int>(i), Bets[i]);
  }
  bBonusBetActive = false;
  AnnounceBets();
  SetAnyBetButtonPressed(true);
  onBetChanged.Raise();
}

}  // namespace Poker::Ruddeval
