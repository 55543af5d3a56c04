/*
 * Works out from a family's rows what a hand costs, which stake the pay rule is given and the
 * order the rows are evaluated in. The family overload of Of fetches the rows and passes them to
 * the row overload, which looks for colour categories first, then for side-bet ones, and otherwise
 * keeps the default stakes and the listed order. Colour rows go through ColourOrder, which accepts
 * the result of ArrangeColourRows only when nothing was skipped.
 */
#include "poker/trainer/returns/GameStake.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Common::Stoplight {

namespace {

using Poker::HandResultType;
using Poker::PaytableValue;

// Must list the same categories as the insert calls in ArrangeColourRows: one listed here but not
// inserted there would be taken out of the rows and neither put back nor named in `skipped`.
constexpr std::array kColourRows = {
    HandResultType::Ombrisk_BlackRoyalFlush, HandResultType::Ombrisk_RedRoyalFlush,
    HandResultType::Ombrisk_BlackStraightFlush, HandResultType::Ombrisk_RedStraightFlush,
    HandResultType::Ombrisk_BlackFlush, HandResultType::Ombrisk_RedFlush,
};
constexpr std::array kSideBetRows = {HandResultType::FourOfAKind_Brondel, HandResultType::FourOfAKind_234Brondel,
                                     HandResultType::FourOfAKind_5ThruKBrondel};

template <size_t N>
bool HasAny(const std::vector<PaytableValue>& rows, const std::array<HandResultType, N>& categories) {
  return std::ranges::any_of(rows,
                             [&](const PaytableValue& row) { return std::ranges::count(categories, row.eval) > 0; });
}

// The position of the last row of one of the categories, or -1.
int LastOf(const std::vector<PaytableValue>& rows, std::initializer_list<HandResultType> categories) {
  // The index is signed so that it can pass zero and end the loop; an empty list gives -1 at once.
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    if (std::ranges::count(categories, rows[static_cast<size_t>(i)].eval) > 0) return i;
  return -1;
}

}  // namespace

GameStake::ColourArrangement GameStake::ArrangeColourRows(const std::vector<PaytableValue>& rows, bool deucesGame) {
  ColourArrangement out;
  std::map<HandResultType, PaytableValue> colour;
  for (const PaytableValue& row : rows) {
    if (std::ranges::count(kColourRows, row.eval) > 0)
      colour.insert_or_assign(row.eval, row);  // the walk keeps the last row of each colour category
    else
      out.rows.push_back(row);
  }
  // The anchors are looked up after the colour rows are out, so these positions index the ordinary
  // rows alone. The sums below also need the royal flush row ahead of the straight flush row, and
  // that ahead of the flush row.
  const int royal = LastOf(out.rows, {HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild});
  const int straightFlush = LastOf(out.rows, {HandResultType::StraightFlush});
  const int flush = LastOf(out.rows, {HandResultType::Flush});

  // Positions count from the rows before any insertion; each insertion shifts the rows behind it, so a pair
  // stands behind its anchor and the colour rows placed above it.
  int placed = 0;
  const auto insert = [&](HandResultType category, int anchor, const char* anchorName, int at) {
    const auto found = colour.find(category);
    std::string why;
    // The anchor is tested before the position because a missing one can still give a position in
    // range: with flush at -1 and four rows placed, flush + placed + 1 is 4.
    if (found == colour.end())
      why = "no such row";
    else if (anchor < 0)
      why = std::string("no ") + anchorName + " row";
    else if (at < 0 || at > static_cast<int>(out.rows.size()))
      why = "no room above its anchor";
    if (!why.empty()) {
      out.skipped.push_back(Poker::ToString(category) + ": " + why);
      return;
    }
    out.rows.insert(out.rows.begin() + at, found->second);
    ++placed;
  };
  // With the royal flush at 0, the straight flush at 1 and the flush at 4, an ordinary game puts
  // the royals at 1 and 2, the straight flushes at 4 and 5 and the flushes at 9 and 10.
  insert(HandResultType::Ombrisk_BlackRoyalFlush, royal, "RoyalFlush", royal + placed + 1);
  insert(HandResultType::Ombrisk_RedRoyalFlush, royal, "RoyalFlush", royal + placed + 1);
  if (deucesGame) {
    // Fixed before the two inserts so that both use the same position, which pushes black down and
    // leaves red first. With the straight flush at 4 and two royals placed, both go in at 3.
    const int royals = placed;
    insert(HandResultType::Ombrisk_BlackStraightFlush, straightFlush, "StraightFlush", straightFlush + royals - 3);
    insert(HandResultType::Ombrisk_RedStraightFlush, straightFlush, "StraightFlush", straightFlush + royals - 3);
  } else {
    insert(HandResultType::Ombrisk_BlackStraightFlush, straightFlush, "StraightFlush", straightFlush + placed + 1);
    insert(HandResultType::Ombrisk_RedStraightFlush, straightFlush, "StraightFlush", straightFlush + placed + 1);
  }
  insert(HandResultType::Ombrisk_BlackFlush, flush, "Flush", flush + placed + 1);
  insert(HandResultType::Ombrisk_RedFlush, flush, "Flush", flush + placed + 1);
  return out;
}

std::optional<std::vector<PaytableValue>> GameStake::ColourOrder(const std::vector<PaytableValue>& rows,
                                                                  bool deucesGame) {
  ColourArrangement arranged = ArrangeColourRows(rows, deucesGame);
  if (!arranged.skipped.empty()) return std::nullopt;
  return std::move(arranged.rows);
}

GameStake GameStake::Of(const std::vector<PaytableValue>& rows, bool deucesGame) {
  GameStake stake;
  stake.rows = rows;
  if (HasAny(rows, kColourRows)) {
    stake.staked = kMaximumBet + kColourBonusBet;
    stake.paidAt = kMaximumBet;
    // On failure the rows stay in their listed order and the stakes stay set, so a caller has to
    // look at `notPriced` before pricing.
    if (auto order = ColourOrder(rows, deucesGame))
      stake.rows = std::move(*order);
    else
      stake.notPriced = "the colour game can't arrange these rows (a colour row or a royal flush, straight flush or "
                        "flush row is missing)";
  } else if (HasAny(rows, kSideBetRows)) {
    stake.staked = stake.paidAt = kMaximumBet + kSideBet;
  }
  return stake;
}

std::optional<GameStake> GameStake::Of(Poker::GameFamily family) {
  const Poker::PaytableRows rows = Poker::PaytableValues::GetPaytable(family);
  if (!rows) return std::nullopt;
  return Of(*rows, Poker::PokerFamilies::IsDeucesGame(family));
}

}  // namespace Common::Stoplight
