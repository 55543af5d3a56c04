/*
 * Answers whether the side coin is in play and decides when the stop light is enabled, both from
 * the inherited per-hand lists Bets and BonusBets.
 */
#include "poker/games/brondel/BrondelSplitBettingSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"

namespace Poker::Brondel {

using M = Common::Core::MessengerMessageType;

bool BrondelSplitBettingSystem::IsBonusBetActive() { return !BonusBets.empty() && BonusBets[0] > 0; }

void BrondelSplitBettingSystem::LookForNonBonusStopLight(bool) {
  const int hands = std::min<int>(NumberOfHandsAvailable, static_cast<int>(Bets.size()));
  // Starting from hands > 0 keeps a table without hands from counting as fully bet and enabling
  // the light.
  bool allAtMaximum = hands > 0, allWithBonus = true;
  for (int hand = 0; hand < hands; ++hand) {
    allAtMaximum = allAtMaximum && BetAt(hand) >= MaximumBetPerHand;
    allWithBonus = allWithBonus && BonusAt(hand) >= BonusBetPerHand;
  }
  if (!allAtMaximum || allWithBonus) return;
  Common::Core::MessengerMessage<M::EnableStopLight>::Broadcast(BonusAt(0) == BonusBetPerHand);
}

}  // namespace Poker::Brondel
