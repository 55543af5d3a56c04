/*
 * Holds the banks' rules as number tables and works out their long-run mean. The live side draws
 * at random what a bank restarts with and whether it blows, and turns a dealt hand into points.
 * MeanRoundMultiplier follows the same rules without drawing, by moving probability between
 * states, so a change to how the live draws work must be repeated there. FennochMultiplierTables
 * builds one rules object for each listed family.
 */
#include "poker/games/fennoch/FennochMultiplier.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/core/cards/GameFamily.h"

namespace Poker::Fennoch {

namespace {

using R = HandResultType;
using Weights = std::array<int, FennochMultiplier::kRows>;

// Both ends are inclusive and the rows join without gaps from 1 to 36. A row's position here also
// picks its weight: a bank of 10 is in row 3, which kW1 gives 150.
constexpr std::array<std::array<int, 2>, FennochMultiplier::kRows> kRanges = {
    {{1, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 17}, {18, 20}, {21, 26}, {27, 32}, {33, 36}}};
constexpr std::array<int, 2> kResets = {0, 12};
// Used as counts of copies in a pool: 80 zeros and 20 twelves, so a restart draws 12 one time in
// five.
constexpr std::array<int, 2> kResetWeights = {80, 20};
// By range this size would belong to row 1, with a small chance to blow; willDistribute and
// blowChance both test for it before they look up a row.
constexpr int kNeverBlows = 3;
constexpr int kDrawRange = 1000;

// Chances out of kDrawRange, one for each row of kRanges in the same order. The six sets differ
// only in the rows for sizes 9 to 17. The closing 1000 makes sizes 33 to 36 certain to blow.
constexpr Weights kW1 = {1, 2, 3, 150, 300, 400, 500, 600, 800, 1000};
constexpr Weights kW2 = {1, 2, 3, 150, 340, 400, 500, 600, 800, 1000};
constexpr Weights kW3 = {1, 2, 3, 150, 270, 400, 500, 600, 800, 1000};
constexpr Weights kW4 = {1, 2, 3, 80, 300, 400, 500, 600, 800, 1000};
constexpr Weights kW5 = {1, 2, 3, 80, 150, 400, 500, 600, 800, 1000};
constexpr Weights kW6 = {1, 2, 3, 80, 200, 300, 500, 600, 800, 1000};

// Table A: the Jacks or Better and bonus families; table B: the Deuces Wild families.
std::shared_ptr<const FennochMultiplier::Accumulation> TableA() {
  return std::make_shared<const FennochMultiplier::Accumulation>(FennochMultiplier::Accumulation{
      {R::JacksOrBetter, 7}, {R::TwoPair, 11}, {R::ThreeOfAKind, 12}, {R::Straight, 13}, {R::Flush, 14},
      {R::FullHouse, 15}, {R::FourOfAKind, 15}, {R::StraightFlush, 15}, {R::RoyalFlush, 15}});
}
std::shared_ptr<const FennochMultiplier::Accumulation> TableB() {
  return std::make_shared<const FennochMultiplier::Accumulation>(FennochMultiplier::Accumulation{
      {R::JacksOrBetter, 3}, {R::TwoPair, 4}, {R::ThreeOfAKind, 8}, {R::Straight, 11}, {R::Flush, 12},
      {R::FullHouse, 13}, {R::FourOfAKind, 14}, {R::FiveK, 15}, {R::StraightFlush, 15}, {R::FourW, 15},
      {R::RoyalFlush_NoWild, 15}, {R::RoyalFlush_Wild, 15}});
}

}  // namespace

FennochMultiplier::FennochMultiplier(std::array<int, kRows> weights, std::array<int, 2> resets,
                                     std::array<int, 2> resetWeights, std::shared_ptr<const Accumulation> accumulation)
    : distributionRanges(kRanges),
      distributionWeights(weights),
      resetMultipliers(resets),
      resetMultiplierWeights(resetWeights),
      accumulationDictionary(std::move(accumulation)) {}

// A forced bonus skips the draw and takes the second reset, 12 in the tables built below.
int FennochMultiplier::getResetMultiplier(bool forceBonus) const {
  if (forceBonus) return resetMultipliers[1];
  std::vector<int> pool;
  for (size_t i = 0; i < resetMultipliers.size(); ++i) {
    for (int n = 0; n < resetMultiplierWeights[i]; ++n) pool.push_back(resetMultipliers[i]);
  }
  // The pool is empty when no weight is above 0; returning here avoids a draw from an empty range.
  if (pool.empty()) return resetMultipliers[0];
  return pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
}

bool FennochMultiplier::willDistribute(int multiplier) const {
  if (multiplier == kNeverBlows) return false;
  const int row = getDistributionRangeIndex(multiplier);
  const bool blows = Engine::Random::Range(0, kDrawRange) < distributionWeights[static_cast<size_t>(row)];
  Engine::Log::Warning(multiplier, " will distribute: ", blows ? "True" : "False");
  return blows;
}

int FennochMultiplier::getDistributionRangeIndex(int multiplier) const {
  for (int row = 0; row < kRows; ++row) {
    const auto& range = distributionRanges[static_cast<size_t>(row)];
    if (multiplier >= range[0] && multiplier <= range[1]) return row;
  }
  Engine::Log::Error("Distribution Index not found. Multiplier = ", multiplier);
  // A size outside the table is logged and treated as row 0, which keeps the caller's array index
  // valid.
  return 0;
}

int FennochMultiplier::getAccumulationMultiplier(HandResultType result) const {
  // Variants are folded into their plain category first because the tables list only that one.
  // Four aces with a kicker therefore score as FourOfAKind, 15 in table A and 14 in table B.
  if (isFiveKVariant(result)) result = R::FiveK;
  if (isFourKVariant(result)) result = R::FourOfAKind;
  if (accumulationDictionary) {
    if (auto found = accumulationDictionary->find(result); found != accumulationDictionary->end()) return found->second;
  }
  Engine::Log::Warning("FennochMultiplier: no points for ", ToString(result), "; the bank keeps its size");
  return 0;
}

bool FennochMultiplier::isFiveKVariant(HandResultType result) {
  return result == R::FourTwoPlusAce || result == R::FiveOfAKind_Aces || result == R::FiveOfAKind_3Thru5 ||
         result == R::FiveOfAKind_6ThruK;
}

bool FennochMultiplier::isFourKVariant(HandResultType result) {
  switch (result) {
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_Aces:
    case R::FourOfAKind_234:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind_JQK:
    case R::FourOfAKind_2ThruT:
    case R::FourOfAKind:
      return true;
    default:
      return false;
  }
}

// A result other than Nothing takes its table points. Otherwise the points come from the ranks
// alone, where 0 is the deuce and 9 the lowest high rank.
int FennochMultiplier::DealtPoints(HandResultType result, bool deuces, const std::array<int, 5>& ranks) const {
  if (result != R::Nothing) return getAccumulationMultiplier(result);
  constexpr int kRanks = 13, kLowPairHighest = 8, kHighPairLowest = 9, kDeuce = 0;
  std::array<int, kRanks> counts{};
  for (int rank : ranks) {
    if (rank >= 0 && rank < kRanks) ++counts[static_cast<size_t>(rank)];
  }
  int pairs = 0;
  bool highPair = false, highCard = false;
  for (int rank = 0; rank < kRanks; ++rank) {
    const int n = counts[static_cast<size_t>(rank)];
    // A rank counts once however many cards share it, so three of a kind adds one pair here.
    pairs += n >= 2 ? 1 : 0;
    highPair = highPair || (rank >= kHighPairLowest && n >= 2);
    highCard = highCard || (rank >= kHighPairLowest && n >= 1);
  }
  const bool twoPairs = pairs >= 2;
  if (deuces) {
    // A deuce beside any high card counts as a high pair. Ranks 0, 9, 3, 5 and 7 score as
    // JacksOrBetter, 3 points in table B.
    const bool high = highPair || (counts[kDeuce] > 0 && highCard);
    if (!high && !twoPairs) return 0;
    return getAccumulationMultiplier(twoPairs ? R::TwoPair : R::JacksOrBetter);
  }
  // The first low pair in card order scores, unless a high pair with it makes the hand count as a paid one.
  for (size_t i = 0; i < ranks.size(); ++i) {
    const int rank = ranks[i];
    if (rank < 0 || rank > kLowPairHighest) continue;
    for (size_t j = i + 1; j < ranks.size(); ++j) {
      if (ranks[j] != rank) continue;
      if (highPair) return getAccumulationMultiplier(twoPairs ? R::TwoPair : R::JacksOrBetter);
      // With two low pairs, as in ranks 5, 2, 5, 2, 9, the pair of the earliest card scores: here
      // rank 5.
      return getAccumulationMultiplierLowPair(rank);
    }
  }
  return 0;
}

// Element n of pointChances is the chance that a deal scores n points. All probability starts on
// one state and is carried round by round from now into next until the mean multiplier stops
// moving.
double MeanRoundMultiplier(const FennochMultiplier& rules, const std::vector<double>& pointChances, int hands) {
  // A state is both banks and the reserve. A bank restarts at the hand count or more and only grows, and the
  // reserve fills only while both banks are full, which makes the next deal blow one and take the reserve, so it
  // never holds more than a round's points.
  constexpr int kTop = FennochMultiplier::kMaximumBank;
  const int reserves = static_cast<int>(pointChances.size()) + 1;
  // Flattens the three numbers into one array position. The stride of kTop + 1 lets a bank's size
  // serve directly as its index.
  const auto index = [&](int left, int right, int reserve) {
    return (static_cast<size_t>(left) * (kTop + 1) + static_cast<size_t>(right)) * static_cast<size_t>(reserves) +
           static_cast<size_t>(reserve);
  };
  const size_t states = index(kTop, kTop, reserves - 1) + 1;
  const auto blowChance = [&](int bank) {
    if (bank == kNeverBlows) return 0.0;
    return std::min(1.0, rules.distributionWeights[static_cast<size_t>(rules.getDistributionRangeIndex(bank))] /
                             static_cast<double>(kDrawRange));
  };
  double restartWeights = 0;
  // A negative weight counts as 0, just as it adds no copies to the pool in getResetMultiplier.
  for (int w : rules.resetMultiplierWeights) restartWeights += std::max(w, 0);
  std::vector<double> now(states, 0.0), next(states, 0.0);
  // With a reset of 0 and three hands a bank starts at 3, the size that never blows.
  const int fresh = rules.getInitialResetMultiplier() + hands;
  now[index(fresh, fresh, 0)] = 1;
  double mean = 0;
  // Adds the dealt points to the state after the blow decision, with its chance.
  const auto deal = [&](int left, int right, int reserve, double chance) {
    for (size_t points = 0; points < pointChances.size(); ++points) {
      const double p = chance * pointChances[points];
      if (p == 0) continue;
      if (points == 0) {
        next[index(left, right, reserve)] += p;
        continue;
      }
      // Points go to either bank with equal chance, hence p / 2 below. What passes kTop spills
      // into the other bank, and what that cannot hold goes to the reserve.
      for (bool toLeft : {true, false}) {
        int bank = (toLeft ? left : right) + static_cast<int>(points);
        int other = toLeft ? right : left;
        int kept = reserve;
        if (bank > kTop) {
          other += bank - kTop;
          bank = kTop;
          if (other > kTop) {
            kept += other - kTop;
            other = kTop;
          }
        }
        // Keeps the reserve inside the array, whose last slot is reserves - 1.
        kept = std::min(kept, reserves - 1);
        next[toLeft ? index(bank, other, kept) : index(other, bank, kept)] += p / 2;
      }
    }
  };
  for (int round = 0; round < 100000; ++round) {
    std::fill(next.begin(), next.end(), 0.0);
    double multiplied = 0;
    for (int left = 1; left <= kTop; ++left) {
      for (int right = 1; right <= kTop; ++right) {
        for (int reserve = 0; reserve < reserves; ++reserve) {
          const double p = now[index(left, right, reserve)];
          if (p == 0) continue;
          // The larger bank is tried first, and the right one when they are equal. The second can
          // blow only if the first did not, so at most one blows in a round.
          const bool leftFirst = right < left;
          const int first = leftFirst ? left : right, second = leftFirst ? right : left;
          const double blowFirst = blowChance(first), blowSecond = (1 - blowFirst) * blowChance(second);
          const double none = 1 - blowFirst - blowSecond;
          // With kW1, three hands and banks of 13 and 10, the chances are 0.3, 0.7 x 0.15 = 0.105
          // and 0.595 for none, so the round adds 3.9 + 1.05 + 1.785 = 6.735, times p. The sizes
          // used are those before the deal's points.
          multiplied += p * (blowFirst * first + blowSecond * second + none * hands);
          if (none > 0) deal(left, right, reserve, p * none);
          for (int which = 0; which < 2; ++which) {
            const double blows = which == 0 ? blowFirst : blowSecond;
            if (blows == 0) continue;
            // Turns first and second back into sides: true when the first bank blows and is the
            // left, or the second blows and the right was first.
            const bool blowsLeft = (which == 0) == leftFirst;
            for (size_t r = 0; r < rules.resetMultipliers.size(); ++r) {
              const double w = std::max(rules.resetMultiplierWeights[r], 0) / restartWeights;
              if (w == 0) continue;
              // The blown bank restarts with the reserve added: reset 12, three hands and a
              // reserve of 4 give 19. Any excess over kTop stays as the new reserve, and the other
              // bank is left as it was.
              int bank = rules.resetMultipliers[r] + hands + reserve, kept = 0;
              if (bank > kTop) kept = bank - kTop, bank = kTop;
              deal(blowsLeft ? bank : left, blowsLeft ? right : bank, kept, p * blows * w);
            }
          }
        }
      }
    }
    now.swap(next);
    // Round 0 has no earlier mean to compare with. If the change never falls below 1e-12, the loop
    // ends at its limit and the last mean is returned.
    if (round > 0 && std::abs(multiplied - mean) < 1e-12) return multiplied;
    mean = multiplied;
  }
  return mean;
}

std::map<int, FennochMultiplier> FennochMultiplierTables() {
  using F = GameFamily;
  // Each points table is made once and shared by the rules of its families through the shared
  // pointer.
  const auto a = TableA();
  const auto b = TableB();
  struct Entry {
    F family;
    const Weights& weights;
    bool deuces;
  };
  const Entry entries[] = {
      {F::F0SF1, kW1, false},        {F::F0SF3, kW1, false},        {F::F0SF4, kW1, false},
      {F::F0SF5, kW1, false},        {F::F1SF1, kW2, false},        {F::F1SF2, kW3, false},
      {F::F3SF2, kW1, false},        {F::F3SF3, kW1, false},        {F::F3SF7, kW1, false},
      {F::F4SF2, kW1, false},        {F::F4SF3, kW1, false},        {F::F4SF4, kW1, false},
      {F::F7SF1_400800, kW1, false}, {F::F7SF2_400800, kW1, false}, {F::F7SF3_400800, kW1, false},
      {F::F7SF4_400800, kW1, false}, {F::F2SF1, kW1, false},        {F::F2SF2, kW1, false},
      {F::F2SF3, kW1, false},        {F::F2SF4, kW1, false},        {F::F9SF3, kW4, true},
      {F::F9SF5, kW5, true},         {F::F9SF7, kW6, true},         {F::F10SF2, kW6, true},
      {F::F10SF3, kW6, true},        {F::F10SF4, kW6, true},
  };
  std::map<int, FennochMultiplier> table;
  for (const Entry& e : entries) {
    // The key is the family's number, as the lookup in ExactFigures expects. emplace keeps the
    // first entry if a family is listed twice.
    table.emplace(static_cast<int>(e.family), FennochMultiplier(e.weights, kResets, kResetWeights, e.deuces ? b : a));
  }
  return table;
}

}  // namespace Poker::Fennoch
