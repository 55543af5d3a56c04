/*
 * Handles a Bet One press: it reads the last hand's bet and bonus to see how far the bet is built,
 * takes the next step if the credits cover it, and sends messages for the displays.
 */
#include "poker/games/ossiric/OssiricBetSystem.h"

#include "foundation/Messenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Ossiric {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

OssiricBetSystem* OssiricBetSystem::Instance() { return dynamic_cast<OssiricBetSystem*>(BettingSystem::GetInstance()); }

void OssiricBetSystem::BetOneClicked() {
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (WaitingForDeal() && !Bets.empty()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    const int credits = Manager::GetCash();
    const int total = GetTotalBet();
    bool changed = false;
    // Tested before the maximum, since a complete bet also has its hands at the maximum and would
    // pass for one still lacking its bonus.
    if (BonusBets.back() > 0) {
      if (!betOneAutoDeals) {
        ZeroBet();
        BetOne();
        changed = true;
      }
    } else if (Bets.back() == MaximumBetPerHand) {
      if (BonusBetCanBeAppliedSeparately) {
        if (credits >= total + BonusBetPerHand) {
          BetOne();
          changed = true;
        }
      } else if (credits >= total + BonusBetPerHand * NumberOfHandsAvailable) {
        // The bonus goes on all hands in one step, so the credits must cover it for each: with 3
        // hands, a total of 15 and a bonus of 5, that takes 15 + 5 * 3 = 30.
        BetAllHands();
        changed = true;
      }
    } else if (credits >= total + 1) {
      BetOne();
      changed = true;
    }
    if (changed) {
      PlaySoundForBet(GetTotalBet());
      MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    }
  }
  // Sent even when the bet stays the same; OssiricBonusCatManager stops its blinking on it.
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
}

}  // namespace Poker::Ossiric
