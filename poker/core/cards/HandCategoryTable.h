#pragma once
// HandCategoryTable: the first row of one pay table that each five-card hand of a pack meets, worked out once by
// the evaluator (CompositeCodes::Evaluate, row by row in table order) and then answered with one lookup. It is
// for callers that classify hands by the million (the hold trainer, return computations, benchmarks); a game
// round asks the evaluator directly, which costs nothing to set up.
//
// Layout: one byte per hand, indexed by the colex rank of the hand's card set (the codes sorted, c0 < .. < c4,
// rank = C(c0,1) + C(c1,2) + .. + C(c4,5)), so enumerating hands in colex order walks the table front to back.
// A byte holds the row + 1, 0 for no row, or kAskEvaluator. The 52-card table is 2.6 MB, the 53-card one 2.9 MB.
//
// What the table answers equals what the evaluator answers for the same codes in any order, with one exception
// that the table routes back to the evaluator: the four-of-a-kind side check (codes 16, 18, 26) adds its side
// cards in position order, which can decide the answer once wild cards are among them. Hands of such a table that
// hold a wild card are marked kAskEvaluator and evaluated as given. Hands that are not five distinct cards of the
// pack (an empty slot, a code standing twice, the joker in a 52-card table) are evaluated as given too.
//
// Building costs about half a second for a 52-card table of ten rows. Lookups allocate nothing and never log.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Poker {

class PCatPollandy;

class HandCategoryTable {
 public:
  static constexpr int NoRow = -1;
  // The table can name up to this many rows.
  static constexpr int MaxRows = 250;

  // rowCodes: the evaluation code of each row in paytable order; wilds: the game's wild list (the list holding only
  // -1 for none); withJoker: the pack holds the joker. More than MaxRows rows is a programming error
  // (std::invalid_argument).
  HandCategoryTable(std::span<const int> rowCodes, std::span<const int> wilds, bool withJoker);

  // The first row that the five codes meet, or NoRow.
  int FirstRow(const int* codes) const;
  int FirstRow(std::span<const int, 5> codes) const { return FirstRow(codes.data()); }

  // The first rows of many hands at once, into rows (as long as hands, else std::invalid_argument). The same
  // answers as FirstRow; on processors with the x86-64-v3 instructions a build of the loop made for them is chosen
  // when the program starts.
  void FirstRows(std::span<const std::array<int, 5>> hands, std::span<int> rows) const;

  // The first row of the hand with this colex rank; a rank at or above HandCount() gives NoRow.
  int FirstRowOfRank(uint32_t rank) const;

  // The number of hands in the table: C(52, 5) or C(53, 5).
  uint32_t HandCount() const { return static_cast<uint32_t>(rows_.size()); }
  int CardCount() const { return cardCount_; }

  // The colex rank of a set of exactly five card codes, one bit per code.
  static uint32_t RankOfCardSet(uint64_t cards);
  // The five codes of the hand with this rank, ascending.
  static std::array<int, 5> CardsOfRank(uint32_t rank);

  // C(n, k) for n < 64, k <= 5.
  static constexpr std::array<std::array<uint32_t, 64>, 6> Binomial = [] {
    std::array<std::array<uint32_t, 64>, 6> c{};
    for (int n = 0; n < 64; ++n) {
      c[0][n] = 1;
      for (int k = 1; k <= 5; ++k) c[k][n] = n == 0 ? 0 : c[k][n - 1] + c[k - 1][n - 1];
    }
    return c;
  }();

 private:
  static constexpr uint8_t kAskEvaluator = 255;

  void Build();
  // The colex rank of five distinct cards of this pack; false for any other five codes.
  bool RankInTable(const int* codes, uint32_t& rank) const;
  // The first row the hand meets, asking the evaluator row by row in table order.
  int FirstRowByEvaluator(PCatPollandy& eval, std::span<const int> hand) const;
  int FirstRowByEvaluator(const int* codes) const;

  std::vector<int> rowCodes_;
  std::vector<int> wilds_;
  int cardCount_;
  uint64_t wildCards_ = 0;  // the wild codes of this pack, the joker included
  uint64_t offPack_ = 0;    // the codes 0..63 that are not cards of this pack
  std::vector<uint8_t> rows_;
};

inline uint32_t HandCategoryTable::RankOfCardSet(uint64_t cards) {
  uint32_t rank = 0;
  for (int k = 1; k <= 5; ++k) {
    rank += Binomial[k][std::countr_zero(cards)];
    cards &= cards - 1;
  }
  return rank;
}

inline bool HandCategoryTable::RankInTable(const int* codes, uint32_t& rank) const {
  uint32_t u0 = static_cast<uint32_t>(codes[0]), u1 = static_cast<uint32_t>(codes[1]);
  uint32_t u2 = static_cast<uint32_t>(codes[2]), u3 = static_cast<uint32_t>(codes[3]);
  uint32_t u4 = static_cast<uint32_t>(codes[4]);
  uint64_t x0 = (uint64_t{1} << (u0 & 63)) | (uint64_t{1} << (u1 & 63)) | (uint64_t{1} << (u2 & 63)) |
                (uint64_t{1} << (u3 & 63)) | (uint64_t{1} << (u4 & 63));
  // Lowest card first: with five codes, a set of five distinct cards still holds a card after four are taken.
  uint64_t x1 = x0 & (x0 - 1), x2 = x1 & (x1 - 1), x3 = x2 & (x2 - 1), x4 = x3 & (x3 - 1);
  // Off the table: a code outside 0..63 (negative ones read as huge unsigned ones), a code beyond the pack, or
  // fewer than five distinct cards.
  bool offTable = ((u0 | u1 | u2 | u3 | u4) & ~63u) != 0 || (x0 & offPack_) != 0 || x4 == 0;
  if (offTable) [[unlikely]]
    return false;
  // x4 != 0 here, so none of x0..x4 is zero.
  auto lowest = [](uint64_t x) { return static_cast<uint64_t>(__builtin_ctzll(x)) & 63; };
  rank = Binomial[1][lowest(x0)] + Binomial[2][lowest(x1)] + Binomial[3][lowest(x2)] + Binomial[4][lowest(x3)] +
         Binomial[5][lowest(x4)];
  return true;
}

inline int HandCategoryTable::FirstRow(const int* codes) const {
  uint32_t rank;
  if (!RankInTable(codes, rank)) [[unlikely]]
    return FirstRowByEvaluator(codes);
  uint8_t entry = rows_[rank];
  if (entry == kAskEvaluator) [[unlikely]]
    return FirstRowByEvaluator(codes);
  return static_cast<int>(entry) - 1;
}

}  // namespace Poker
