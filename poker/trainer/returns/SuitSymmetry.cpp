/*
 * Finds which suit permutations leave all hand values unchanged, by trying groups from the largest
 * to the smallest. A group is judged by its two generators only, each tested on every hand of the
 * pack. The spans handed out refer to constant arrays, so they stay valid.
 */
#include "poker/trainer/returns/SuitSymmetry.h"

#include <algorithm>

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/SortingNetwork.h"
#include "poker/trainer/engine/SubsetSums.h"
#include "poker/trainer/returns/HoldValues.h"

namespace Common::Stoplight {

namespace {

using SuitMap = SuitSymmetry::SuitMap;

constexpr std::array<SuitMap, 24> MakeAnySuits() {
  std::array<SuitMap, 24> maps{};
  SuitMap map = {0, 1, 2, 3};
  // Starting from ascending order, next_permutation runs through all 4! = 24 arrangements before
  // it returns false, which exactly fills the array.
  size_t i = 0;
  do maps[i++] = map;
  while (std::next_permutation(map.begin(), map.end()));
  return maps;
}

constexpr std::array<SuitMap, 24> kAnySuits = MakeAnySuits();
constexpr std::array<SuitMap, 8> kKeepingColours = {
    {{0, 1, 2, 3}, {1, 0, 2, 3}, {0, 1, 3, 2}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 0, 1}, {2, 3, 1, 0}, {3, 2, 1, 0}}};
constexpr std::array<SuitMap, 4> kKeepingEachColour = {{{0, 1, 2, 3}, {1, 0, 2, 3}, {0, 1, 3, 2}, {1, 0, 3, 2}}};
constexpr std::array<SuitMap, 1> kIdentity = {{{0, 1, 2, 3}}};

// Each group with the permutations that generate it.
struct Candidate {
  std::span<const SuitMap> group;
  // Two are enough: if each keeps every value, so does any sequence of them, and such sequences
  // make up the whole group.
  std::array<SuitMap, 2> generators;
};
// Must stay ordered by size, 24, 8, 4, as the first group that passes is returned.
constexpr Candidate kCandidates[] = {
    {kAnySuits, {{{1, 0, 2, 3}, {1, 2, 3, 0}}}},
    {kKeepingColours, {{{1, 0, 2, 3}, {2, 3, 0, 1}}}},
    {kKeepingEachColour, {{{1, 0, 2, 3}, {0, 1, 3, 2}}}},
};

}  // namespace

std::span<const SuitMap> SuitSymmetry::AnySuits() { return kAnySuits; }
std::span<const SuitMap> SuitSymmetry::KeepingColours() { return kKeepingColours; }
std::span<const SuitMap> SuitSymmetry::KeepingEachColour() { return kKeepingEachColour; }
std::span<const SuitMap> SuitSymmetry::NoneButIdentity() { return kIdentity; }

bool SuitSymmetry::Keeps(const HoldValues& values, const SuitMap& map) {
  bool keeps = true;
  int rank = 0;
  // The walk cannot stop early; it skips the lookups once a hand has changed value.
  SubsetSums::ForEachHand(values.packSize(), [&](const int* c) {
    const int at = rank++;
    if (!keeps) return;
    int mapped[5] = {Apply(map, c[0]), Apply(map, c[1]), Apply(map, c[2]), Apply(map, c[3]), Apply(map, c[4])};
    // A mapped hand can lose its order, and the rank needs ascending codes: swapping suits 0 and 1
    // turns codes 0, 13 into 13, 0.
    SortingNetwork::SortFive(mapped);
    keeps = values.HandValueAt(Colex::SortedFive(mapped)) == values.HandValueAt(at);
  });
  return keeps;
}

std::span<const SuitMap> SuitSymmetry::LargestGroupKeeping(const HoldValues& values) {
  for (const Candidate& candidate : kCandidates)
    if (Keeps(values, candidate.generators[0]) && Keeps(values, candidate.generators[1])) return candidate.group;
  return kIdentity;
}

}  // namespace Common::Stoplight
