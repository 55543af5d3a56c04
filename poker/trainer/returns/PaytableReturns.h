#pragma once
// PaytableReturns: the exact return of optimal play at the top bet of every paytable family with built-in rows that
// can be priced, as the quendral-returns command computed it from those rows: the percentage of the game's stake
// (GameStake) that a player who always holds the best of the 32 holds gets back, over all dealt hands. The
// paytables of the game scenes take their return text from here:
//
//   paytable.percentage = Common::Stoplight::PaytableReturns::PercentageText(paytable.family);
//
// The table (PaytableReturnsTable.cpp) is the command's own output (quendral-returns --write-table FILE); each
// entry keeps a fingerprint of the rows it was computed from, so that a test finds a table gone stale after a
// family's rows changed (run the command again then). PaytableReturn computes any family afresh.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/Game.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValue.h"

namespace Common::Stoplight {

class PaytableReturns {
 public:
  struct Entry {
    Poker::GameFamily family;
    double percentage;   // 99.5439... for 99.5439 %
    std::uint64_t rows;  // RowsFingerprint of the rows it was computed from
  };

  // Every family with built-in rows that can be priced, in the order the command lists them.
  static std::span<const Entry> Table();
  // The family's return in percent, or nothing for a family without rows (and any value that is no family).
  static std::optional<double> Percentage(Poker::GameFamily family);
  // The return in percent with four decimals ("99.5439"); empty text for a family without rows.
  static std::string PercentageText(Poker::GameFamily family);
  static std::string PercentageText(double percentage);
  // A game whose features change what a paytable returns (a wheel, jokers, ladders, bonus hands) states its own
  // figure for each paytable any of its scenes offers: the return with good play at Bet Max. The table
  // (GameReturnsTable.cpp) is written by quendral-game-returns --write-table; a game with rows there has a row for
  // every such paytable, and a missing one is an error the scene sweep finds (never the plain rows instead).
  enum class Figure : std::uint8_t {
    Measured,  // played through the game's own scene: `rounds` rounds, 95% interval +- `halfWidth`
    Exact,     // computed exactly from the game's rules by the game's own function (Poker::Games::ExactFigureGames)
    // The features leave the family's own return as it is: the plain table's exact figure, as a reading through the
    // scene holds it (its rounds and interval where the writer made one) or the game's rules say.
    Plain,
  };
  struct GameEntry {
    Common::Core::Game game;
    Poker::GameFamily family;
    double percentage;
    Figure figure;
    std::int64_t rounds;        // Measured (and a plain row's reading): the rounds it rests on
    double halfWidth;           // Measured (and a plain row's reading): the half width of its 95% interval, in points
    std::uint64_t fingerprint;  // GameFingerprint of what the row rests on
    // Measured and Plain: the digest of the row's seeded replay through its scene, by which the writer tells a code
    // change that leaves the play as it was from one that changes it (app/returns/GameFigures.h: ReplayDigest);
    // 0 for an exact row, which is computed, never played.
    std::uint64_t replay;
    // The hand count of the scenes the row is for, where a feature pays by the round rather than by the hand (a
    // wheel's prize, a bonus hand for the whole round), so that three, five and ten hands return apart; 0: every
    // scene of the game, whatever its hands.
    int hands = 0;
  };
  static std::span<const GameEntry> GameTable();
  // The game's row for the family in a scene of `hands` hands (its own row for that count, else the row for every
  // count), or null.
  static const GameEntry* GameRow(Common::Core::Game game, Poker::GameFamily family, int hands = 0);
  // A game whose features change its return: it has rows, and its paytables state nothing else.
  static bool HasGameRows(Common::Core::Game game);
  // The game's own figure; for a game without rows, the family's; nothing for a game with rows that lacks this one.
  static std::optional<double> Percentage(Common::Core::Game game, Poker::GameFamily family, int hands = 0);
  // The text a paytable of that game shows: the game's own figure with two decimals ("95.46"), else the family's;
  // empty where Percentage has nothing.
  static std::string PercentageText(Common::Core::Game game, Poker::GameFamily family, int hands = 0);
  // What a game's row rests on, as one number: the rows of the paytable it plays (each family whose rows the
  // paytable pays by, in order: RowsFingerprint) and the game's own code, every value it sets wherever it stands
  // (CodeFingerprint of its source files, app/returns/GameFigures.h: GameSources).
  static std::uint64_t GameFingerprint(const std::vector<std::uint64_t>& rows, std::uint64_t code);
  // A fingerprint of source text, its comments and spacing left out: only a change of the code changes it.
  static std::uint64_t CodeFingerprint(std::string_view text);
  // A fingerprint of a family's rows: every field of every row, in order (FNV-1a).
  static std::uint64_t RowsFingerprint(const std::vector<Poker::PaytableValue>& rows);
};

}  // namespace Common::Stoplight
