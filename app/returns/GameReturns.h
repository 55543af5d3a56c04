#pragma once
// GameReturns: what a game pays back when it is played well, measured the way a player plays it. A game's own
// scene is loaded from the app's registry onto a headless table of its own (untracked play, a stand-in backend),
// and rounds are played by its buttons: a bet, Deal, the exact-EV best hold of the base paytable on hand 0,
// Draw, and whatever the game does after it left to run with its default choices. The return is what the
// credits say: the round's change of credits plus its stake, over the stakes.
//
// Everything here runs on the engine's one world, so one process plays one table at a time; the command
// (quendral-game-returns) spreads the work over worker processes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Poker {
class Hand;
}

namespace GameReturns {

// A bet a player can choose at the table: Bet Max, or the total that presses of a raising button (Bet One, Bet
// Per Hand) reach from no bet, then Deal.
struct Bet {
  std::string label;   // "min", "max" or "bet N" (N credits a round takes)
  std::string button;  // the bar's button: "BetMax", "BetOne" or "BetPerHand"
  int totalBet = 0;    // the total the bar shows once the presses placed it
  int credits = 0;     // what a round at this bet takes from the credits (the bet "N" labels and tables name)
  int paytable = -1;  // the scene's paytable this bet plays (index among them), -1 for the one the game opens with
  // The paytable it plays: its family, the figure its panel states (its percentage text) and the fingerprints of
  // what the game's row for it rests on (GameFigures: RowFingerprint; 0 without a builder): an exact row's, and a
  // row's played through the scene; and that of the values alone, its rows and the game's designer values
  // (PaidValuesFingerprint).
  std::string family;
  std::string stated;
  std::uint64_t fingerprint = 0;
  std::uint64_t played = 0;
  std::uint64_t values = 0;
  // The rows alone (LegacyRows): what a digest written before the values were in it rests on, so that such a row
  // is adopted where its seeded rounds play as they did.
  std::uint64_t legacyRows = 0;
  int hands = 1;  // the scene's hand count
};

// What a run of rounds came to. Stakes are credits taken for the round (a free round stakes nothing).
struct Tally {
  std::int64_t rounds = 0;
  double staked = 0;
  double won = 0;
  // Sums for the interval of the ratio won / staked.
  double sumWon2 = 0;
  double sumStaked2 = 0;
  double sumWonStaked = 0;
  int stuck = 0;  // rounds that never came back to the deal and ended the run
  // Rounds whose hand 0 no strategy table could classify (jokers the family's pack has no place for), held by
  // the family's exact values instead (WildJokerHolds).
  std::int64_t heldByValues = 0;
  // Every round's stake and win in order, as one number (FNV-1a): two runs from one seed played alike where it is
  // the same. Merge folds the other's in after this one's, so it tells merged runs apart by their order too.
  std::uint64_t played = 14695981039346656037ull;

  void Add(double stake, double win);
  void Merge(const Tally& other);
  // The return as a percentage of the stakes, and the half width of its 95% interval.
  double Percent() const;
  double HalfWidth() const;
};

// The scenes of the app's registry that the poker families register, in the registry's order; when `only` is not
// empty, those of its names (an unknown name is refused with a message naming it, as std::invalid_argument).
std::vector<std::string> PokerScenes(const std::vector<std::string>& only = {});
// The scenes of the app's registry whose name says keno; KenoLines answers nothing for one that holds no keno game
// (a poker game with a keno side game). With names given, those of them that are such scenes.
std::vector<std::string> KenoScenes(const std::vector<std::string>& only = {});

// The lines of a keno scene's returns, each bet's line as Keno::PrintReturns writes it: exact sums over the draw
// read off the game's own loaded scene, so no rounds are played. Run it in a process of its own, like Play.
std::string KenoLines(const std::string& scene);

// The bets a player can choose at the scene's table: the smallest, every level past the base bet that Bet One
// reaches (bonus, staged and level coins) and Bet Max; with `everyPaytable`, Bet Max on each other paytable the
// game offers too, each Bet Max row then naming its paytable ("max@F0SF1", the opened one first). Empty when the
// table never comes to a deal.
std::vector<Bet> BetsOf(const std::string& scene, bool everyPaytable = false);

// Plays `rounds` rounds of the scene at the bet from a world seeded with `seed`; `afterRound` is called after each
// round that came back to the deal, the table as that round left it (a test reads what the round set). Stops early
// (stuck counted) when a round does not come back to the deal.
Tally Play(const std::string& scene, const Bet& bet, std::int64_t rounds, int seed,
           const std::function<void()>& afterRound = {});

// Plays `perRow` rounds for each pay row of the bet's paytable (standard, and bonus and deal rows where it pays by
// them), each dealt hand 0 the first five cards of the pack (by colex rank) that the scene's own evaluator reads as
// that row, in the order of those ranks, from a world seeded with `seed`: the prizes play seldom reaches (a royal, a top
// wheel prize a straight flush starts) come every time. A row no five cards of the pack make (one that needs the
// joker) is left out.
Tally PlayRarePrizes(const std::string& scene, const Bet& bet, int perRow, int seed,
                     const std::function<void()>& afterRound = {});

// A game whose feature changes what to hold gives the tool its own hold: the hold pattern (bit 2^(4 - i) holds
// card i) for hand 0 as dealt, or nullopt to take the base paytable's best hold. Registered by scene-name prefix.
// `settled`, when given, is what the table waits for (a few seconds at most) before the hook is asked: a feature
// still showing (a card turning over) takes no press yet.
using HoldHook = std::function<std::optional<int>(Poker::Hand& hand0)>;
void AddHoldHook(std::string scenePrefix, HoldHook hook, std::function<bool()> settled = {});

// The hold the tool plays on hand 0 of the scene's table as it stands (bit 2^(4 - i) holds card i, in dealt order):
// the game's hook where it has one that answers, else the active paytable's best hold by its strategy table or its
// exact values, and for a hand whose jokers the family's pack has no place for, the best hold of the jokers wild
// (WildJokerHolds). 0 while a card is missing.
int HoldOf(const std::string& scene, Poker::Hand& hand0);

// One printed row of the table: scene, bet, credits the round takes, return, the half width of its 95% interval,
// rounds, the rounds held by the exact values (Tally::heldByValues), the figure the paytable states, and
// "outside" where a Bet Max row's stated figure lies outside the interval.
struct Row {
  std::string scene;
  std::string bet;
  int totalBet = 0;
  Tally tally;
  std::string stated;
};
std::string FormatRow(const Row& row);

}  // namespace GameReturns
