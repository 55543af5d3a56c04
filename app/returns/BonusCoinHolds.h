#pragma once
// BonusCoinHolds: the hold of the bonus-coin games (Super Glendor and its jackpot game) at the full bet. The sixth
// coin changes what a hand is paid: Super Glendor's bonus fours pay their flat full-bet amounts, and the jackpot
// game adds a spin of the hand's wheel to every hand that ends in a wheel-winning four. The base paytable's hold
// does not go for those fours, so the hook values every hold by what the hand is paid at the bet it carries.
#include <optional>

namespace Poker {
class Hand;
}

namespace GameReturns {

// The hold pattern for hand 0 as dealt (bit 2^(4 - i) holds card i), or nullopt below the full bet, where the
// pays are the base paytable's.
std::optional<int> BonusCoinHold(Poker::Hand& hand0);

}  // namespace GameReturns
