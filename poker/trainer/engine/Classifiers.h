#pragma once
// The hand classifiers of the strategy tables, one per way of sorting hands into categories, with their category
// indices. Families that sort hands alike share one classifier: F181 sorts as F1; F7 and F7SF4 as F4; F182 as F0;
// F184 as F4. F8 (the joker family) has a class of its own.
//
//   F0     0 nothing, 1 jacks or better, 2 two pair, 3 three of a kind, 4 straight, 5 flush, 6 full house,
//          7 four of a kind, 8 straight flush, 9 royal flush
//   F170   as F0; 7 also takes the sum quads
//   F1     0-6 as F0; 7 four fives to kings, 8 four twos to fours, 9 four aces, 10 straight flush, 11 royal
//   F171   as F1; 7 also takes the sum quads of fives to tens, 8 those of twos to fours
//   F4     0-6 as F0; 7 four fives to kings, 8 four twos to fours with a five to king, 9 four aces with a five to
//          king, 10 four twos to fours with an ace to four, 11 four aces with a two to four, 12 straight flush,
//          13 royal
//   F174   as F4; 7 also takes the sum quads of fives to tens, 8 those of twos to fours
//   F200   0-8 as F0; 9 one colour, 10 one-colour straight, 11 one-colour ten-to-ace straight, 12 royal
//   F201   0-10 as F1; 11-13 the colour categories; 14 royal
//   F204   0-12 as F4; 13-15 the colour categories; 16 royal
//   F9     0 nothing, 1 three of a kind, 2 straight, 3 flush, 4 full house, 5 four of a kind, 6 straight flush,
//          7 five of a kind, 8 royal with deuces, 9 four deuces, 10 royal without deuces
//   F10    0-6 as F9; 7 five sixes to kings, 8 five threes to fives, 9 five aces, 10 royal with deuces, 11 four
//          deuces without an ace, 12 four deuces with an ace, 13 royal without deuces
//   F1810  0 nothing, 1 three of a kind, 2 straight, 3 flush, 4 full house, 5 four of a kind with a deuce,
//          6 four of a kind of naturals, 7 straight flush, 8 five sixes to kings with two or three deuces, 9 the
//          same with one deuce, 10 five threes to fives with two or three deuces, 11 the same with one deuce,
//          12 five aces with two or three deuces, 13 the same with one deuce, 14 royal with deuces, 15 four deuces
//          without an ace, 16 four deuces with an ace, 17 royal without deuces
//   F189   as F1810, but five aces with two or three deuces fall into 8; 12 never occurs
#include <array>

#include "poker/trainer/engine/DeucesClassifier.h"
#include "poker/trainer/engine/NaturalClassifier.h"

namespace Common::Stoplight {

namespace Layouts {

constexpr std::array<int, 13> None() {
  std::array<int, 13> ranks{};
  ranks.fill(-1);
  return ranks;
}
// By the rank of a four of a kind: twos to fours, fives to kings, aces.
constexpr std::array<int, 13> ByRank(int twosToFours, int fivesToKings, int aces) {
  std::array<int, 13> ranks{};
  for (int r = 0; r < 13; ++r) ranks[static_cast<size_t>(r)] = r <= 2 ? twosToFours : r <= 11 ? fivesToKings : aces;
  return ranks;
}
// By the rank of a sum quad's three of a kind: twos to fours, fives to tens.
constexpr std::array<int, 13> SumQuads(int twosToFours, int fivesToTens) {
  std::array<int, 13> ranks = None();
  for (int r = 0; r <= 8; ++r) ranks[static_cast<size_t>(r)] = r <= 2 ? twosToFours : fivesToTens;
  return ranks;
}

inline constexpr NaturalLayout kF0{.numCats = 10,
                                   .quadByRank = ByRank(7, 7, 7),
                                   .quadLowKickerByRank = None(),
                                   .sumQuadByRank = None(),
                                   .straightFlush = 8,
                                   .royalFlush = 9};
inline constexpr NaturalLayout kF170{.numCats = 10,
                                     .quadByRank = ByRank(7, 7, 7),
                                     .quadLowKickerByRank = None(),
                                     .sumQuadByRank = SumQuads(7, 7),
                                     .straightFlush = 8,
                                     .royalFlush = 9};
inline constexpr NaturalLayout kF1{.numCats = 12,
                                   .quadByRank = ByRank(8, 7, 9),
                                   .quadLowKickerByRank = None(),
                                   .sumQuadByRank = None(),
                                   .straightFlush = 10,
                                   .royalFlush = 11};
inline constexpr NaturalLayout kF171{.numCats = 12,
                                     .quadByRank = ByRank(8, 7, 9),
                                     .quadLowKickerByRank = None(),
                                     .sumQuadByRank = SumQuads(8, 7),
                                     .straightFlush = 10,
                                     .royalFlush = 11};
inline constexpr NaturalLayout kF4{.numCats = 14,
                                   .quadByRank = ByRank(8, 7, 9),
                                   .quadLowKickerByRank = ByRank(10, -1, 11),
                                   .sumQuadByRank = None(),
                                   .straightFlush = 12,
                                   .royalFlush = 13};
inline constexpr NaturalLayout kF174{.numCats = 14,
                                     .quadByRank = ByRank(8, 7, 9),
                                     .quadLowKickerByRank = ByRank(10, -1, 11),
                                     .sumQuadByRank = SumQuads(8, 7),
                                     .straightFlush = 12,
                                     .royalFlush = 13};
inline constexpr NaturalLayout kF200{.numCats = 13,
                                     .quadByRank = ByRank(7, 7, 7),
                                     .quadLowKickerByRank = None(),
                                     .sumQuadByRank = None(),
                                     .straightFlush = 8,
                                     .royalFlush = 12,
                                     .oneColour = 9,
                                     .oneColourStraight = 10,
                                     .oneColourRoyal = 11};
inline constexpr NaturalLayout kF201{.numCats = 15,
                                     .quadByRank = ByRank(8, 7, 9),
                                     .quadLowKickerByRank = None(),
                                     .sumQuadByRank = None(),
                                     .straightFlush = 10,
                                     .royalFlush = 14,
                                     .oneColour = 11,
                                     .oneColourStraight = 12,
                                     .oneColourRoyal = 13};
inline constexpr NaturalLayout kF204{.numCats = 17,
                                     .quadByRank = ByRank(8, 7, 9),
                                     .quadLowKickerByRank = ByRank(10, -1, 11),
                                     .sumQuadByRank = None(),
                                     .straightFlush = 12,
                                     .royalFlush = 16,
                                     .oneColour = 13,
                                     .oneColourStraight = 14,
                                     .oneColourRoyal = 15};

inline constexpr DeucesLayout kF9{.numCats = 11,
                                  .quadWithDeuces = 5,
                                  .quadNatural = 5,
                                  .straightFlush = 6,
                                  .fiveOfAKind = {{{7, 7}, {7, 7}, {7, 7}}},
                                  .royalWithDeuces = 8,
                                  .fourDeuces = 9,
                                  .fourDeucesWithAce = 9,
                                  .naturalRoyal = 10};
inline constexpr DeucesLayout kF10{.numCats = 14,
                                   .quadWithDeuces = 5,
                                   .quadNatural = 5,
                                   .straightFlush = 6,
                                   .fiveOfAKind = {{{8, 8}, {7, 7}, {9, 9}}},
                                   .royalWithDeuces = 10,
                                   .fourDeuces = 11,
                                   .fourDeucesWithAce = 12,
                                   .naturalRoyal = 13};
inline constexpr DeucesLayout kF1810{.numCats = 18,
                                     .quadWithDeuces = 5,
                                     .quadNatural = 6,
                                     .straightFlush = 7,
                                     .fiveOfAKind = {{{11, 10}, {9, 8}, {13, 12}}},
                                     .royalWithDeuces = 14,
                                     .fourDeuces = 15,
                                     .fourDeucesWithAce = 16,
                                     .naturalRoyal = 17};
inline constexpr DeucesLayout kF189{.numCats = 18,
                                    .quadWithDeuces = 5,
                                    .quadNatural = 6,
                                    .straightFlush = 7,
                                    .fiveOfAKind = {{{11, 10}, {9, 8}, {13, 8}}},
                                    .royalWithDeuces = 14,
                                    .fourDeuces = 15,
                                    .fourDeucesWithAce = 16,
                                    .naturalRoyal = 17};

}  // namespace Layouts

using F0 = NaturalClassifier<Layouts::kF0>;
using F170 = NaturalClassifier<Layouts::kF170>;
using F1 = NaturalClassifier<Layouts::kF1>;
using F171 = NaturalClassifier<Layouts::kF171>;
using F4 = NaturalClassifier<Layouts::kF4>;
using F174 = NaturalClassifier<Layouts::kF174>;
using F200 = NaturalClassifier<Layouts::kF200>;
using F201 = NaturalClassifier<Layouts::kF201>;
using F204 = NaturalClassifier<Layouts::kF204>;
using F9 = DeucesClassifier<Layouts::kF9>;
using F10 = DeucesClassifier<Layouts::kF10>;
using F1810 = DeucesClassifier<Layouts::kF1810>;
using F189 = DeucesClassifier<Layouts::kF189>;

using F181 = F1;
using F7 = F4;
using F7SF4 = F4;
using F182 = F0;
using F184 = F4;

}  // namespace Common::Stoplight
