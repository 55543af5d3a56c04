/*
 * Raises the bets one step per click and starts the deal when a step completes them and
 * betOneAutoDeals is set. BetOne gives empty hands their first credit and passes further raises to
 * BetAllHands; at the maximum both move on to the bonus. The last hand's bet is the test for the
 * maximum, and once the bonus stands a further step can clear the bets and begin again.
 */
#include "poker/games/grevasse/GrevasseBetSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"

namespace Poker::Grevasse {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void ClearMultiplierTabs() { PublicMessengerMessage<P::ZindrelClearMultiplierTabs>::Broadcast(0.0f); }
void BonusBetOn() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
void DealByItself() { MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f); }
}  // namespace

void GrevasseBetSystem::BetOne() {
  bBonusBetActive = false;
  ClearMultiplierTabs();
  if (Bets.empty()) return;
  const int last = LastHand();
  if (BetAt(last) < MaximumBetPerHand) {
    const int hand = FirstLowestHand();
    // Three hands go 1 0 0, 1 1 0, 1 1 1; after that the lowest hand has a bet and BetAllHands
    // raises them together.
    if (BetAt(hand) == 0) {
      Bets[static_cast<size_t>(hand)] = 1;
      Tell(hand, 1);
      // The bet has just become 1, so this deals when the maximum per hand is 1 and there is no
      // bonus to add.
      if (hand == last && BetAt(hand) >= MaximumBetPerHand && BonusBetPerHand == 0 && betOneAutoDeals) DealByItself();
      return;
    }
    BetAllHands();
    return;
  }
  if (BonusBetCanBeAppliedSeparately) {
    Engine::Log::Info("Separate Bonus Bets");
    // Finds the first hand without a bonus; when all have one, the click changes nothing.
    const auto open = std::find(BonusBets.begin(), BonusBets.end(), 0);
    if (open == BonusBets.end()) return;
    const int hand = static_cast<int>(open - BonusBets.begin());
    GiveBonus(hand, false);
    if (hand == last && betOneAutoDeals) DealByItself();
    return;
  }
  if (BonusAt(last) > 0) {
    // The repeated call ends only because ZeroBet takes the last hand below the maximum.
    ZeroBet();
    BetOne();
    return;
  }
  for (int hand = 0; hand <= last; ++hand) {
    GiveBonus(hand, true);
    BonusBetOn();
  }
  if (betOneAutoDeals) DealByItself();
}

void GrevasseBetSystem::BetAllHands() {
  ClearMultiplierTabs();
  bBonusBetActive = false;
  if (Bets.empty()) return;
  const int last = LastHand();
  if (BetAt(last) >= MaximumBetPerHand) {
    // With automatic deals on, a standing bonus does not restart the bets: the bonus step and the
    // deal run again.
    if (!betOneAutoDeals && BonusAt(last) > 0) {
      ZeroBet();
      BetAllHands();
      return;
    }
    for (int hand = 0; hand <= last; ++hand) GiveBonus(hand, false);
    BonusBetOn();
    if (betOneAutoDeals) DealByItself();
    return;
  }
  StepAllHands();
  // A bonus of 0 per hand counts as covered, since BonusBets could then never rise above 0.
  const bool full = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; }) &&
                    (BonusBetPerHand == 0 ||
                     std::all_of(BonusBets.begin(), BonusBets.end(), [](int bonus) { return bonus > 0; }));
  if (full) {
    BonusBetOn();
    if (betOneAutoDeals) DealByItself();
  }
}

}  // namespace Poker::Grevasse
