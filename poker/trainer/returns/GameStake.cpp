#include "poker/trainer/returns/GameStake.h"

#include <algorithm>
#include <array>
#include <map>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Common::Stoplight {

namespace {

using Poker::HandResultType;
using Poker::PaytableValue;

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
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    if (std::ranges::count(categories, rows[static_cast<size_t>(i)].eval) > 0) return i;
  return -1;
}

}  // namespace

std::optional<std::vector<PaytableValue>> GameStake::ColourOrder(const std::vector<PaytableValue>& rows,
                                                                  bool deucesGame) {
  std::vector<PaytableValue> order;
  std::map<HandResultType, PaytableValue> colour;
  for (const PaytableValue& row : rows) {
    if (std::ranges::count(kColourRows, row.eval) > 0)
      colour.insert_or_assign(row.eval, row);  // the walk keeps the last row of each colour category
    else
      order.push_back(row);
  }
  if (colour.size() != kColourRows.size()) return std::nullopt;
  const int royal = LastOf(order, {HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild});
  const int straightFlush = LastOf(order, {HandResultType::StraightFlush});
  const int flush = LastOf(order, {HandResultType::Flush});
  if (royal < 0 || straightFlush < 0 || flush < 0) return std::nullopt;

  // Positions count from the rows before any insertion; each insertion shifts the rows behind it.
  const auto insert = [&](int at, HandResultType category) {
    if (at < 0 || at > static_cast<int>(order.size())) return false;
    order.insert(order.begin() + at, colour.at(category));
    return true;
  };
  bool placed = insert(royal + 1, HandResultType::Ombrisk_BlackRoyalFlush) &&
                insert(royal + 2, HandResultType::Ombrisk_RedRoyalFlush);
  if (deucesGame)
    placed = placed && insert(straightFlush - 1, HandResultType::Ombrisk_BlackStraightFlush) &&
             insert(straightFlush - 1, HandResultType::Ombrisk_RedStraightFlush);
  else
    placed = placed && insert(straightFlush + 3, HandResultType::Ombrisk_BlackStraightFlush) &&
             insert(straightFlush + 4, HandResultType::Ombrisk_RedStraightFlush);
  placed = placed && insert(flush + 5, HandResultType::Ombrisk_BlackFlush) &&
           insert(flush + 6, HandResultType::Ombrisk_RedFlush);
  if (!placed) return std::nullopt;
  return order;
}

GameStake GameStake::Of(const std::vector<PaytableValue>& rows, bool deucesGame) {
  GameStake stake;
  stake.rows = rows;
  if (HasAny(rows, kColourRows)) {
    stake.staked = kMaximumBet + kColourBonusBet;
    stake.paidAt = kMaximumBet;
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
