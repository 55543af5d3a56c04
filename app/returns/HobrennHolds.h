#pragma once
// HobrennHolds: the returns tool's hold for the rack game, Hobrenn Up Poker: while the rack is on, the best hold of
// the rack's values (Poker::Hobrenn::RackHolds: the ten hands' pays and the rack's awards together).
#include <optional>

namespace Poker {
class Hand;
}

namespace GameReturns {

// The hook of the rack game's scenes: while the rack is on, the best hold of RackHolds for the active paytable and
// the scene's own awards; else nothing (the paytable's hold).
std::optional<int> RackHold(Poker::Hand& hand0);

}  // namespace GameReturns
