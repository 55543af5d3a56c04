/*
 * Grades the 32 holds of one dealt hand by counting instead of dealing out each draw. holdArray
 * clears the results, takes the five cards out of the pack, fills one row of category counts per
 * hold pattern and lets getEV turn the rows into values and grades. Only the one-card draws go
 * through the classifier card by card; holds of three cards or fewer start from full-pack tables
 * and subtract the rows of larger holds, so rows must be filled from five held down to none.
 */
#include "poker/trainer/engine/Stoplight.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "poker/trainer/engine/CountTables.h"

namespace Common::Stoplight {

Stoplight::Stoplight(int packSize, int numCats) : packSize_(packSize), numCats_(numCats) { FullPack(); }

void Stoplight::FullPack() {
  for (int code = 0; code < packSize_; ++code) deck_[static_cast<size_t>(code)] = code;
  deckSize_ = packSize_;
}

void Stoplight::ResetValues() {
  hand_.fill(0);
  ClearResults();
}

void Stoplight::ClearResults() {
  EV_.fill(0);
  sum_.fill(0);
  cellHold_.fill(0);
  for (auto& row : cell_) row.fill(0);
  lastEV_ = 0;
  analysed_ = false;
  FullPack();
}

std::span<const int> Stoplight::deck() const {
  return std::span<const int>(deck_.data(), static_cast<size_t>(deckSize_));
}

std::span<const double> Stoplight::cell(int pattern) const {
  if (!analysed_ || pattern < 0 || pattern >= kPatterns) return {};
  return std::span<const double>(cell_[static_cast<size_t>(pattern)].data(), static_cast<size_t>(numCats()));
}

std::span<const double> Stoplight::localCell0() const { return countTables().all(); }

int Stoplight::numCats() const { return numCats_; }

std::span<const double> Stoplight::draw4Counts(int rankRow) const {
  // Any card of a rank has the same counts (the classifiers treat the suits alike), so the spade stands for
  // the rank; the joker is its own row.
  if (rankRow >= 0 && rankRow < 13) return countTables().single(rankRow);
  if (rankRow == 13 && packSize_ > 52) return countTables().single(52);
  return {};
}

int Stoplight::HandVal(int, int, int, int, int) const { return 0; }

bool Stoplight::IsFiveCardsOfThePack() const {
  for (int i = 0; i < kHandSize; ++i) {
    if (!InPack(hand_[static_cast<size_t>(i)])) return false;
    for (int j = 0; j < i; ++j)
      if (hand_[static_cast<size_t>(i)] == hand_[static_cast<size_t>(j)]) return false;
  }
  return true;
}

const std::array<int, Stoplight::kPatterns>& Stoplight::holdArray(int a, int b, int c, int d, int e) {
  ClearResults();
  hand_ = {a, b, c, d, e};

  int kept = 0;
  // Compacts the pack in place: kept never passes i, so no code is overwritten before it is read,
  // and ascending order survives.
  for (int i = 0; i < deckSize_; ++i) {
    const int code = deck_[static_cast<size_t>(i)];
    if (code != a && code != b && code != c && code != d && code != e) deck_[static_cast<size_t>(kept++)] = code;
  }
  deckSize_ = kept;

  // Must come before cell32, which uses the codes to look up tables and classify hands. A refused
  // hand leaves the zeroes of ClearResults in every result.
  analysed_ = IsFiveCardsOfThePack();
  if (!analysed_) {
    Engine::Log::Error("Stoplight: the dealt hand is not five different cards of the pack: ", a, ", ", b, ", ", c, ", ",
                       d, ", ", e);
    return cellHold_;
  }
  cell32();
  lastEV_ = getEV();
  return cellHold_;
}

void Stoplight::cell32() {
  cell_[31][static_cast<size_t>(HandVal(hand_[0], hand_[1], hand_[2], hand_[3], hand_[4]))] = 1;
  // The order is binding: each step subtracts rows that the steps before it completed.
  draw1();
  draw2();
  draw3();
  draw4();
  RowFromTable(0, localCell0(), numCats());
}

// Four held, one drawn: every card left in the pack in place of each dealt card.
void Stoplight::draw1() {
  const std::span<const int> drawn(deck_.data(), static_cast<size_t>(deckSize_));
  // Clearing one bit of 31 gives the four-card hold, so replacing card 0 fills row 15 and
  // replacing card 4 fills row 30.
  for (int i = 0; i < kHandSize; ++i)
    CountOneCardDraws(hand_, i, drawn, cell_[static_cast<size_t>(31 - HoldPattern::Bit(i))].data());
}

void Stoplight::CountOneCardDraws(const std::array<int, kHandSize>& hand, int position, std::span<const int> drawn,
                                  double* row) const {
  std::array<int, kHandSize> cards = hand;
  for (const int code : drawn) {
    cards[static_cast<size_t>(position)] = code;
    // Adds to what the row holds, so it relies on the zeroing at the start of holdArray.
    ++row[HandVal(cards[0], cards[1], cards[2], cards[3], cards[4])];
  }
}

// Three held, two drawn.
void Stoplight::draw2() {
  const CountTables& tables = countTables();
  const int categories = numCats();
  for (int i = 0; i < kHandSize; ++i)
    for (int j = i + 1; j < kHandSize; ++j)
      for (int k = j + 1; k < kHandSize; ++k) {
        const auto counts =
            tables.triple(hand_[static_cast<size_t>(i)], hand_[static_cast<size_t>(j)], hand_[static_cast<size_t>(k)]);
        RowFromTable(HoldPattern::Bit(i) + HoldPattern::Bit(j) + HoldPattern::Bit(k), counts, categories);
      }
}

// Two held, three drawn.
void Stoplight::draw3() {
  const CountTables& tables = countTables();
  const int categories = numCats();
  for (int i = 0; i < kHandSize; ++i)
    for (int j = i + 1; j < kHandSize; ++j)
      RowFromTable(HoldPattern::Bit(i) + HoldPattern::Bit(j),
                   tables.pair(hand_[static_cast<size_t>(i)], hand_[static_cast<size_t>(j)]), categories);
}

// One held, four drawn.
void Stoplight::draw4() {
  const int categories = numCats();
  for (int i = 0; i < kHandSize; ++i)
    RowFromTable(HoldPattern::Bit(i), draw4Counts(RankRow(hand_[static_cast<size_t>(i)])), categories);
}

template <class Count>
void Stoplight::RowFromTable(int pattern, std::span<const Count> counts, int categories) {
  // Worked example for three held cards and a 52-card pack: the table counts 1176 hands containing
  // them. The two four-card holds above take 47 each and the full hold takes 1, leaving 1081,
  // which is the number of pairs among the 47 undealt cards.
  auto& row = cell_[static_cast<size_t>(pattern)];
  for (int m = 0; m < categories; ++m) row[static_cast<size_t>(m)] = counts[static_cast<size_t>(m)];
  HoldPattern::ForEachLarger(pattern, [&](int larger) {
    const auto& other = cell_[static_cast<size_t>(larger)];
    for (int m = 0; m < categories; ++m) row[static_cast<size_t>(m)] -= other[static_cast<size_t>(m)];
  });
}

double Stoplight::getEV() {
  const int categories = numCats();
  const std::span<const double> values = payScale();
  // Every pattern starts at grade 3; the last loop raises the best and second-best once both
  // values are known.
  for (int p = 0; p < kPatterns; ++p) {
    const auto& row = cell_[static_cast<size_t>(p)];
    double total = 0;
    double count = 0;
    for (int j = 0; j < categories; ++j) {
      total += row[static_cast<size_t>(j)] * values[static_cast<size_t>(j)];
      count += row[static_cast<size_t>(j)];
    }
    sum_[static_cast<size_t>(p)] = count;
    EV_[static_cast<size_t>(p)] = total / count;
    cellHold_[static_cast<size_t>(p)] = 3;
  }
  const double best = std::ranges::max(EV_);
  // Every copy of the best is set aside before the second is looked for. When all 32 values are equal there is
  // no second value and every pattern is best.
  double second = -std::numeric_limits<double>::infinity();
  for (double value : EV_)
    if (value < best && value > second) second = value;
  // Since second is the largest value below best, anything above it equals best. Values 4, 4, 3.5
  // and 3 get grades 1, 1, 2 and 3: a tie for best does not use up the second place.
  for (int p = 0; p < kPatterns; ++p) {
    const double value = EV_[static_cast<size_t>(p)];
    if (value > second)
      cellHold_[static_cast<size_t>(p)] = 1;
    else if (value == second)
      cellHold_[static_cast<size_t>(p)] = 2;
  }
  return best;
}

}  // namespace Common::Stoplight
