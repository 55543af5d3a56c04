#pragma once
// Cards of the trainer tests as evaluation codes: rank index (0 two .. 12 ace) + 0 spades, 13 clubs, 26 hearts,
// 39 diamonds; S(kKing) is the king of spades.
#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace TrainerTests {

constexpr int S(int rank) { return rank; }
constexpr int C(int rank) { return 13 + rank; }
constexpr int H(int rank) { return 26 + rank; }
constexpr int D(int rank) { return 39 + rank; }
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7, kTen = 8,
              kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
constexpr int kJoker = 52;

// Dealt hands of the pack of codes 0 .. packSize - 1, each from a fresh shuffle; the same seed deals the same hands.
inline std::vector<std::array<int, 5>> RandomHands(int packSize, int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::vector<int> pack(static_cast<size_t>(packSize));
  std::iota(pack.begin(), pack.end(), 0);
  std::vector<std::array<int, 5>> hands;
  for (int n = 0; n < count; ++n) {
    std::shuffle(pack.begin(), pack.end(), generator);
    hands.push_back({pack[0], pack[1], pack[2], pack[3], pack[4]});
  }
  return hands;
}

}  // namespace TrainerTests
