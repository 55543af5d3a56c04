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
  // A game whose feature or bonus coins change what a paytable returns (a wheel, jokers, ladders, bonus hands)
  // states its own figure for it: the return with good play at Bet Max, as quendral-game-returns measured it through
  // the game's own scene. Games and paytables without one (GameReturnsTable.cpp) state the family's exact return.
  struct GameEntry {
    Common::Core::Game game;
    Poker::GameFamily family;
    double percentage;
  };
  static std::span<const GameEntry> GameTable();
  static std::optional<double> Percentage(Common::Core::Game game, Poker::GameFamily family);
  // The text a paytable of that game shows: the game's own figure with two decimals ("95.46"), else the family's.
  static std::string PercentageText(Common::Core::Game game, Poker::GameFamily family);
  // A fingerprint of a family's rows: every field of every row, in order (FNV-1a).
  static std::uint64_t RowsFingerprint(const std::vector<Poker::PaytableValue>& rows);
};

}  // namespace Common::Stoplight
