// The figures of the games whose features change what a paytable returns at Bet Max: each is the return with good
// play (the exact-EV best hold of the base paytable on hand 0, every feature's default choice) that
// quendral-game-returns measured through the game's own scene, over enough rounds that its 95% interval is a few
// tenths wide or less; the games' panels state it in place of the paytable's plain return. Measure again after
// changing any of these games' designer values:
//
//   quendral-game-returns --paytables --bet max --rounds 200000 SCENE
#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;

constexpr PaytableReturns::GameEntry kGames[] = {
    {G::Tirwell, F::F0SF0, 93.35},
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
