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

WildJokerHolds::WildJokerHolds(const HoldValues& values, JokerPay pay) : values_(values), pay_(std::move(pay)) { Build(); }

void WildJokerHolds::Build() {
  built_ = true;
  const int pack = values_.packSize();
  for (int e = 1; e <= 4; ++e) best_[static_cast<size_t>(e)].assign(static_cast<size_t>(Colex::Binomial(pack, 5 - e)), -1.0);
  if (pay_) {
    // The game's own pay of every final hand that holds jokers.
    for (int e = 1; e <= 4; ++e) {
      const int m = 5 - e;
      std::array<int, 5> codes{};
      const auto visit = [&](auto&& self, int at, int from) -> void {
        if (at == m) {
          for (int j = m; j < 5; ++j) codes[static_cast<size_t>(j)] = Poker::Card::JokerCode;
          best_[static_cast<size_t>(e)][static_cast<size_t>(RankOf(codes, m))] = pay_(codes);
          return;
        }
        for (int code = from; code < pack; ++code) {
          codes[static_cast<size_t>(at)] = code;
          self(self, at + 1, code + 1);
        }
      };
      visit(visit, 0, 0);
    }
  } else {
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
  // The totals over the sets of each size that hold a smaller set, for the holds' inclusion-exclusion; the hands
  // without a joker only where a hold may throw every joker. The sets come in rising order, and so do their parts.
  for (int e = pay_ ? 0 : 1; e <= 4; ++e) {
    const int m = 5 - e;
    auto& totals = totals_[static_cast<size_t>(e)];
    for (int k = 0; k < m; ++k) totals[static_cast<size_t>(k)].assign(static_cast<size_t>(Colex::Binomial(pack, k)), 0.0);
    std::array<int, 5> set{};
    const auto visit = [&](auto&& self, int at, int from) -> void {
      if (at == m) {
        const double value = Total(e, set, m);
        for (int subset = 0; subset < (1 << m) - 1; ++subset) {
          std::int64_t rank = 0;
          int k = 0;
          for (int i = 0; i < m; ++i)
            if (subset & (1 << i)) rank += Colex::Binomial(set[static_cast<size_t>(i)], ++k);
          totals[static_cast<size_t>(k)][static_cast<size_t>(rank)] += value;
        }
        return;
      }
      for (int code = from; code < pack; ++code) {
        set[static_cast<size_t>(at)] = code;
        self(self, at + 1, code + 1);
      }
    };
    visit(visit, 0, 0);
  }
}

double WildJokerHolds::Total(int wild, const std::array<int, 5>& set, int count) const {
  const int m = 5 - wild;
  if (count > m) return 0;
  if (count == m && wild == 0) {
    std::array<int, 5> sorted = set;
    if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());
    return values_.HandValueAt(Colex::SortedFive(sorted.data()));
  }
  const int rank = RankOf(set, count);
  return count == m ? best_[static_cast<size_t>(wild)][static_cast<size_t>(rank)]
                    : totals_[static_cast<size_t>(wild)][static_cast<size_t>(count)][static_cast<size_t>(rank)];
}

int WildJokerHolds::WildJokers(const std::array<int, 5>& dealt) const {
  const int jokers = static_cast<int>(std::count(dealt.begin(), dealt.end(), Poker::Card::JokerCode));
  return values_.packSize() > Poker::Card::JokerCode ? std::max(0, jokers - 1) : jokers;
}

std::optional<std::array<double, HoldValues::kPatterns>> WildJokerHolds::Holds(const std::array<int, 5>& dealt,
                                                                               int jokersInPack) {
  const int pack = values_.packSize();
  const int wild = WildJokers(dealt);
  // Paid the default way, a hand without a wild joker is the family's own, whatever the pack holds.
  if (wild < (pay_ && jokersInPack > 0 ? 0 : 1) || jokersInPack < 0 || wild + jokersInPack > 4) return std::nullopt;
  // The cards the pack knows (the first joker of a pack that has one among them), each once, and where the wild
  // jokers lie.
  std::array<int, 5> known{};
  std::array<int, 5> knownAt{};
  int m = 0, jokersLeft = values_.packSize() > Poker::Card::JokerCode ? 1 : 0, wildBits = 0;
  for (int i = 0; i < 5; ++i) {
    const int code = dealt[static_cast<size_t>(i)];
    if (code == Poker::Card::JokerCode && jokersLeft-- <= 0) {
      wildBits |= 16 >> i;
      continue;
    }
    if (code < 0 || code >= pack) return std::nullopt;
    knownAt[static_cast<size_t>(m)] = i;
    known[static_cast<size_t>(m++)] = code;
  }
  if (std::set<int>(known.begin(), known.begin() + m).size() != static_cast<size_t>(m)) return std::nullopt;
  if (!built_) Build();
  const int restSize = pack - m;

  std::array<double, HoldValues::kPatterns> ev{};
  for (int pattern = 0; pattern < HoldValues::kPatterns; ++pattern) {
    const int heldJokers = __builtin_popcount(static_cast<unsigned>(pattern & wildBits));
    if (!pay_ && heldJokers < wild) continue;  // throws a wild joker: 0, never the best
    int held = 0, h = 0;
    for (int k = 0; k < m; ++k)
      if (pattern & (16 >> knownAt[static_cast<size_t>(k)])) {
        held |= 1 << k;
        ++h;
      }
    // The draw: t of the pack's jokers and the rest from its cards, each count with its chance.
    const int draws = 5 - h - heldJokers;
    const double ways = static_cast<double>(Colex::Binomial(restSize + jokersInPack, draws));
    const int thrown = ((1 << m) - 1) & ~held;
    double value = 0;
    for (int t = 0; t <= std::min(jokersInPack, draws); ++t) {
      const int e = heldJokers + t, cards = draws - t;
      const double chance = static_cast<double>(Colex::Binomial(jokersInPack, t) * Colex::Binomial(restSize, cards)) / ways;
      if (chance == 0) continue;
      // The final sets that hold the held cards and none of the thrown ones: every set holding the held ones, less
      // those holding a thrown one, and so on (inclusion-exclusion over the thrown cards).
      double total = 0;
      for (int extra = thrown;; extra = (extra - 1) & thrown) {
        std::array<int, 5> set{};
        int count = 0;
        for (int k = 0; k < m; ++k)
          if ((held | extra) & (1 << k)) set[static_cast<size_t>(count++)] = known[static_cast<size_t>(k)];
        total += (__builtin_popcount(static_cast<unsigned>(extra)) % 2 == 0 ? 1 : -1) * Total(e, set, count);
        if (extra == 0) break;
      }
      value += chance * total / static_cast<double>(Colex::Binomial(restSize, cards));
    }
    ev[static_cast<size_t>(pattern)] = value;
  }
  return ev;
}

}  // namespace GameReturns
