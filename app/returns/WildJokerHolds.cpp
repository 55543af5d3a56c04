#include "app/returns/WildJokerHolds.h"

#include <algorithm>
#include <set>
#include <utility>

#include "poker/core/cards/Card.h"
#include "poker/trainer/engine/Colex.h"

namespace GameReturns {

namespace {

using Common::Stoplight::Colex;
using Common::Stoplight::HoldValues;

// The colex rank of up to five different codes, in any order.
int RankOf(std::array<int, 5> codes, int count) {
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && codes[static_cast<size_t>(j - 1)] > codes[static_cast<size_t>(j)]; --j)
      std::swap(codes[static_cast<size_t>(j - 1)], codes[static_cast<size_t>(j)]);
  std::int64_t rank = 0;
  for (int i = 0; i < count; ++i) rank += Colex::Binomial(codes[static_cast<size_t>(i)], i + 1);
  return static_cast<int>(rank);
}

}  // namespace

WildJokerHolds::WildJokerHolds(const HoldValues& values) : values_(values) {}

void WildJokerHolds::Build() {
  const int pack = values_.packSize();
  for (int e = 1; e <= 4; ++e) best_[static_cast<size_t>(e)].assign(static_cast<size_t>(Colex::Binomial(pack, 5 - e)), -1.0);
  std::array<int, 5> c{};
  for (c[4] = 4; c[4] < pack; ++c[4])
    for (c[3] = 3; c[3] < c[4]; ++c[3])
      for (c[2] = 2; c[2] < c[3]; ++c[2])
        for (c[1] = 1; c[1] < c[2]; ++c[1])
          for (c[0] = 0; c[0] < c[1]; ++c[0]) {
            const double value = values_.HandValueAt(Colex::SortedFive(c.data()));
            // Every subset of the hand the jokers could complete into it: by its bits over the five sorted codes.
            for (int subset = 1; subset < 31; ++subset) {
              int count = 0;
              std::int64_t rank = 0;
              for (int i = 0; i < 5; ++i)
                if (subset & (1 << i)) {
                  ++count;
                  rank += Colex::Binomial(c[static_cast<size_t>(i)], count);
                }
              double& best = best_[static_cast<size_t>(5 - count)][static_cast<size_t>(rank)];
              best = std::max(best, value);
            }
          }
}

int WildJokerHolds::WildJokers(const std::array<int, 5>& dealt) const {
  const int jokers = static_cast<int>(std::count(dealt.begin(), dealt.end(), Poker::Card::JokerCode));
  return values_.packSize() > Poker::Card::JokerCode ? std::max(0, jokers - 1) : jokers;
}

std::optional<std::array<double, HoldValues::kPatterns>> WildJokerHolds::Holds(const std::array<int, 5>& dealt) {
  const int pack = values_.packSize();
  const int wild = WildJokers(dealt);
  if (wild < 1 || wild > 4) return std::nullopt;
  // The cards the pack knows (the first joker of a pack that has one among them), each once.
  std::array<int, 5> known{};
  std::array<int, 5> knownAt{};
  int m = 0, jokersLeft = values_.packSize() > Poker::Card::JokerCode ? 1 : 0;
  for (int i = 0; i < 5; ++i) {
    const int code = dealt[static_cast<size_t>(i)];
    if (code == Poker::Card::JokerCode && jokersLeft-- <= 0) continue;
    if (code < 0 || code >= pack) return std::nullopt;
    knownAt[static_cast<size_t>(m)] = i;
    known[static_cast<size_t>(m++)] = code;
  }
  if (std::set<int>(known.begin(), known.begin() + m).size() != static_cast<size_t>(m)) return std::nullopt;
  if (best_[1].empty()) Build();
  const std::vector<double>& best = best_[static_cast<size_t>(wild)];
  std::vector<int> rest;
  for (int code = 0; code < pack; ++code)
    if (std::find(known.begin(), known.begin() + m, code) == known.begin() + m) rest.push_back(code);
  const int restSize = static_cast<int>(rest.size());

  std::array<double, HoldValues::kPatterns> ev{};
  for (int held = 0; held < (1 << m); ++held) {
    std::array<int, 5> hand{};
    int h = 0, pattern = 0;
    for (int i = 0; i < 5; ++i)
      if (dealt[static_cast<size_t>(i)] == Poker::Card::JokerCode) pattern |= 16 >> i;  // every joker stays
    for (int k = 0; k < m; ++k)
      if (held & (1 << k)) {
        hand[static_cast<size_t>(h++)] = known[static_cast<size_t>(k)];
        pattern |= 16 >> knownAt[static_cast<size_t>(k)];
      } else {
        pattern &= ~(16 >> knownAt[static_cast<size_t>(k)]);  // a pack's own joker is held or not like its cards
      }
    const int draw = m - h;
    double total = 0;
    std::int64_t hands = 0;
    std::array<int, 4> pick{0, 1, 2, 3};
    for (;;) {
      for (int j = 0; j < draw; ++j) hand[static_cast<size_t>(h + j)] = rest[static_cast<size_t>(pick[static_cast<size_t>(j)])];
      total += best[static_cast<size_t>(RankOf(hand, m))];
      ++hands;
      int j = draw - 1;
      while (j >= 0 && pick[static_cast<size_t>(j)] == restSize - draw + j) --j;
      if (j < 0) break;
      ++pick[static_cast<size_t>(j)];
      for (int k = j + 1; k < draw; ++k) pick[static_cast<size_t>(k)] = pick[static_cast<size_t>(k - 1)] + 1;
    }
    ev[static_cast<size_t>(pattern)] = total / static_cast<double>(hands);
  }
  return ev;
}

}  // namespace GameReturns
