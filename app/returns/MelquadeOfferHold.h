#pragma once
// MelquadeOfferHold: good play of Melquade's multiplier offer. A held offer climbs 2, 3, 5, 8, 12 a deal and is
// used up when it is applied (12 applies itself), and no new offer comes while one is held. So applying m now
// trades what the offer would bring later for (m - 1) times this round's win; the dealt hand's best hold value
// stands for that win. The hook taps the box exactly when this hand is worth at least the cut-off of the offer's
// step, and holds that best hold (a multiplier scales every hold alike).
//
// The cut-offs are the average-reward solution of that trade (the gain per round that a whole cycle, the rounds
// without an offer and then its steps, leaves at nothing) over the best hold values of dealt hands drawn once a
// process from a generator of its own, so the game's own draws stay as seeded.
#include <optional>

namespace Poker {
class Hand;
}

namespace GameReturns {

// The base paytable's best hold once the box shows what this hand deserves; nullopt outside an offer round.
std::optional<int> MelquadeOfferHold(Poker::Hand& hand0);

}  // namespace GameReturns
