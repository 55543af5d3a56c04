#pragma once
// Cards of the trainer tests as evaluation codes: rank index (0 two .. 12 ace) + 0 spades, 13 clubs, 26 hearts,
// 39 diamonds; S(kKing) is the king of spades.
namespace TrainerTests {

constexpr int S(int rank) { return rank; }
constexpr int C(int rank) { return 13 + rank; }
constexpr int H(int rank) { return 26 + rank; }
constexpr int D(int rank) { return 39 + rank; }
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7, kTen = 8,
              kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
constexpr int kJoker = 52;

}  // namespace TrainerTests
