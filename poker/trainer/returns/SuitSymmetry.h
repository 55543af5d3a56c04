#pragma once
// SuitSymmetry: the suit permutations that leave every hand's value alone, so that one dealt hand stands for all
// the hands its suits can be permuted into (134,459 classes of the 2,598,960 dealt hands when any permutation
// will do). Colour pays allow only the permutations that keep the colours (spades with clubs, hearts with
// diamonds), or keep each colour in place when red and black pay differently; the largest group that the values
// keep is found by testing its generators on every hand. The joker stays the joker under every permutation.
#include <array>
#include <span>

namespace Common::Stoplight {

class HoldValues;

class SuitSymmetry {
 public:
  // A permutation of the suits: suit s becomes map[s] (0 spades, 1 clubs, 2 hearts, 3 diamonds).
  using SuitMap = std::array<int, 4>;

  // The largest of the groups below whose every permutation keeps every hand's value.
  static std::span<const SuitMap> LargestGroupKeeping(const HoldValues& values);
  static std::span<const SuitMap> AnySuits();
  static std::span<const SuitMap> KeepingColours();
  static std::span<const SuitMap> KeepingEachColour();
  static std::span<const SuitMap> NoneButIdentity();

  static constexpr int Apply(const SuitMap& map, int code) {
    return code >= 52 ? code : map[static_cast<size_t>(code / 13)] * 13 + code % 13;
  }
  // Whether every hand keeps its value under the permutation.
  static bool Keeps(const HoldValues& values, const SuitMap& map);
};

}  // namespace Common::Stoplight
