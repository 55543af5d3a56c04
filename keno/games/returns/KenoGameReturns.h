#pragma once
// KenoGameReturns: what a keno game pays back, per bet a player can choose, as the returns tool prints it.
//
// Every keno game of the app pays from a fixed table over a draw of 20 balls from 80, so its return is a finite
// sum: the hypergeometric odds of each catch times the pay, with the game's feature folded in exactly (the last
// ball's multiplier or bonus balls, the eggs and their extra balls, the free draws, the bought balls, the board,
// random and next-game multipliers, the ways). The values come from the loaded scene itself (its pay table key,
// spot limits, bets, weights, bonus counts and offer rule), never from a copy here.
//
// Returns are per credit charged. A game whose pays grow with the bet (every keno game here) returns the same at
// each bet; its line then names the bet range it covers. Where the bet changes what is played (the ways games,
// where each credit plays one more way) there is a line per bet. Fazzerin's offer has three lines per spot count:
// bought only when the three balls are worth more than their price (good play), always, and never.
//
// The feature models rest on one symmetry: the last of the 20 balls is any of the 20 with equal odds, so with h
// of s marks caught it lies on a mark with odds h / 20; eggs on unmarked cells hatch as the 20 - h uncaught
// balls fall among the 80 - s unmarked cells; balls bought or given after the draw come from the 60 left.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Keno {

struct BetReturn {
  std::string label;       // "6 spots, bets 1-5"
  double percent = 0;      // paid per 100 credits charged
  double halfWidth = 0;    // of the 95% interval; 0 when exact
  long long rounds = 0;    // rounds a simulated figure rests on; 0 when exact
  bool exact = true;
  bool goodPlay = true;    // false for a line that shows a worse choice than the best one (Fazzerin's offer)
};

// The returns of the keno game in the loaded scene; empty when no keno game is loaded.
std::vector<BetReturn> LoadedGameReturns();

// Loads the scene by its registered name (a single load, stepped until done, in the running engine world), then
// LoadedGameReturns. Empty for a scene that holds no keno game. Every keno game's rules allow the exact sum, so
// rounds and seed are not drawn on; they stay for a game whose feature would need a simulation.
std::vector<BetReturn> GameReturns(const std::string& sceneName, long long rounds, uint64_t seed);

// One line per bet: "<scene>  <label>  <percent> %" with the interval and rounds of a simulated figure.
void PrintReturns(std::ostream& out, const std::string& sceneName, const std::vector<BetReturn>& returns);

}  // namespace Keno
