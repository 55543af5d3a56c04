/*
 * Precomputes, for each five-card hand of a 52 or 53 card pack, the first paytable row it meets.
 * The constructor fixes the row codes, wild cards and pack size, then Build runs the evaluator
 * over all hands and stores one byte per hand at its rank. Lookups read that byte, and go back to
 * the evaluator for hands that Build marked with kAskEvaluator. The rank numbering ties the parts
 * together: the loops of Build and the decoding in CardsOfRank must follow the same order.
 */
#include "poker/core/cards/HandCategoryTable.h"

#include <stdexcept>

#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/PCatPollandy.h"

namespace Poker {

namespace {

bool IsSideCheck(int code) {
  return code == PCatPollandy::PCAT_4K234Brondel || code == PCatPollandy::PCAT_4K5thruKBrondel ||
         code == PCatPollandy::PCAT_4KBrondel;
}

}  // namespace

HandCategoryTable::HandCategoryTable(std::span<const int> rowCodes, std::span<const int> wilds, bool withJoker)
    : rowCodes_(rowCodes.begin(), rowCodes.end()),
      wilds_(wilds.begin(), wilds.end()),
      cardCount_(withJoker ? 53 : 52) {
  if (rowCodes_.size() > static_cast<size_t>(MaxRows))
    throw std::invalid_argument("HandCategoryTable: more rows than a byte can name");
  // The range check drops the -1 that stands for no wild cards; shifting by a negative count would
  // be undefined.
  for (int code : wilds_)
    if (code >= 0 && code < cardCount_) wildCards_ |= uint64_t{1} << code;
  if (withJoker) wildCards_ |= uint64_t{1} << PCatPollandy::JOKER;
  // Sets the bits from cardCount_ up, those that belong to no card of this pack.
  offPack_ = ~((uint64_t{1} << cardCount_) - 1);
  Build();
}

void HandCategoryTable::Build() {
  bool sideCheck = false;
  for (int code : rowCodes_) sideCheck = sideCheck || IsSideCheck(code);
  rows_.assign(Binomial[5][cardCount_], 0);
  PCatPollandy eval;
  std::array<int, 5> hand{};
  uint32_t rank = 0;
  // Colex order: the highest card outermost, so the ranks come out 0, 1, 2, ...
  for (int e = 4; e < cardCount_; ++e)
    for (int d = 3; d < e; ++d)
      for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
          for (int a = 0; a < b; ++a, ++rank) {
            hand = {a, b, c, d, e};
            uint64_t cards = (uint64_t{1} << a) | (uint64_t{1} << b) | (uint64_t{1} << c) | (uint64_t{1} << d) |
                             (uint64_t{1} << e);
            // One side-check row is enough to defer each hand holding a wild card, whichever row
            // it would meet. The continue still advances rank, because the increment sits in the
            // loop header.
            if (sideCheck && (cards & wildCards_) != 0) {
              rows_[rank] = kAskEvaluator;
              continue;
            }
            // Stored one higher than the row, so row 3 becomes 4; FirstRowOfRank takes the 1 off
            // again.
            rows_[rank] = static_cast<uint8_t>(FirstRowByEvaluator(eval, hand) + 1);
          }
}

int HandCategoryTable::FirstRowByEvaluator(PCatPollandy& eval, std::span<const int> hand) const {
  // Row order decides: a hand that meets several rows gets the earliest.
  for (size_t row = 0; row < rowCodes_.size(); ++row)
    if (CompositeCodes::Evaluate(eval, hand, wilds_, rowCodes_[row])) return static_cast<int>(row);
  return NoRow;
}

int HandCategoryTable::FirstRowByEvaluator(const int* codes) const {
  PCatPollandy eval;
  return FirstRowByEvaluator(eval, std::span<const int>(codes, 5));
}

// The loop is built twice on x86-64, and the program picks the build for its processor when it starts.
#if defined(__x86_64__)
__attribute__((target_clones("default", "arch=x86-64-v3")))
#endif
void HandCategoryTable::FirstRows(std::span<const std::array<int, 5>> hands, std::span<int> rows) const {
  // Checked before the loop, so a size mismatch leaves rows untouched.
  if (rows.size() != hands.size()) throw std::invalid_argument("HandCategoryTable::FirstRows: one row per hand");
  for (size_t i = 0; i < hands.size(); ++i) rows[i] = FirstRow(hands[i].data());
}

int HandCategoryTable::FirstRowOfRank(uint32_t rank) const {
  if (rank >= rows_.size()) return NoRow;
  uint8_t entry = rows_[rank];
  if (entry != kAskEvaluator) return static_cast<int>(entry) - 1;
  std::array<int, 5> hand = CardsOfRank(rank);
  return FirstRowByEvaluator(hand.data());
}

std::array<int, 5> HandCategoryTable::CardsOfRank(uint32_t rank) {
  std::array<int, 5> cards{};
  // Greedy: the highest card is the largest n with C(n, 5) <= rank, and so on down.
  for (int k = 5; k >= 1; --k) {
    // Starts at the lowest card possible for this place, where C(k - 1, k) is 0. Rank 2 gives card
    // 5 (C(5, 5) = 1, leaving 1), then card 4 (C(4, 4) = 1, leaving 0), then 2, 1 and 0: the hand
    // {0, 1, 2, 4, 5}.
    int n = k - 1;
    while (n + 1 < 64 && Binomial[k][n + 1] <= rank) ++n;
    cards[k - 1] = n;
    rank -= Binomial[k][n];
  }
  return cards;
}

}  // namespace Poker
