#pragma once
// NaturalClassifier: the hand classifiers without wild cards (jacks or better and the bonus families, with their
// four-of-a-kind splits, sum quads and colour categories). A NaturalLayout says where each kind of hand goes;
// Classifiers.h holds the layout of every family.
//
// The ladder, first test that holds: flush (royal when its lowest card is a ten, straight flush, flush); four of
// a kind (by the rank of the four and, in the kicker families, by the fifth card); full house, or a sum quad where
// the family has them; all five cards of one colour where the family has colour categories (ten-to-ace straight,
// other straight, anything else); straight; three of a kind, or a sum quad; two pair; a paying pair (jacks or
// better; kings or better in the joker family's hands without the joker); nothing.
//
// Sum quad: a three of a kind of twos to tens whose two side cards add up to its value (ace 1, two to ten their
// number, a pair counts twice) counts as a four of a kind of that rank.
#include <array>

#include "poker/trainer/engine/ClassifierBase.h"
#include "poker/trainer/engine/SortingNetwork.h"

namespace Common::Stoplight {

struct NaturalLayout {
  static constexpr int kNothing = 0;
  static constexpr int kJacksOrBetter = 1;
  static constexpr int kTwoPair = 2;
  static constexpr int kThreeOfAKind = 3;
  static constexpr int kStraight = 4;
  static constexpr int kFlush = 5;
  static constexpr int kFullHouse = 6;

  int numCats;
  // The lowest rank of a paying pair: 9 jacks, 11 kings.
  int lowestPayingPair = 9;
  // Four of a kind by the rank of the four (0 two .. 12 ace).
  std::array<int, 13> quadByRank;
  // The same with an ace, two, three or four as the fifth card; -1 where the fifth card plays no part.
  std::array<int, 13> quadLowKickerByRank;
  // A sum quad by the rank of its three of a kind; -1 where there is none.
  std::array<int, 13> sumQuadByRank;
  int straightFlush;
  int royalFlush;
  // -1 in the families without colour categories.
  int oneColour = -1;
  int oneColourStraight = -1;
  int oneColourRoyal = -1;
};

template <NaturalLayout L>
class NaturalClassifier : public ClassifierBase<NaturalClassifier<L>, L.numCats, 52> {
 public:
  static constexpr int Classify(int c1, int c2, int c3, int c4, int c5) {
    const int s1 = c1 / 13, s2 = c2 / 13, s3 = c3 / 13, s4 = c4 / 13, s5 = c5 / 13;
    int r[5] = {c1 % 13, c2 % 13, c3 % 13, c4 % 13, c5 % 13};
    SortingNetwork::SortFive(r);
    const bool distinct = r[0] != r[1] && r[1] != r[2] && r[2] != r[3] && r[3] != r[4];
    const bool straight = distinct && (r[4] - r[0] == 4 || (r[4] == 12 && r[3] == 3));
    if (s1 == s2 && s1 == s3 && s1 == s4 && s1 == s5)
      return r[0] >= 8 ? L.royalFlush : straight ? L.straightFlush : NaturalLayout::kFlush;
    if (r[0] == r[3]) return Quad(r[0], r[4]);
    if (r[1] == r[4]) return Quad(r[1], r[0]);

    int trips = -1, side1 = 0, side2 = 0;
    if (r[0] == r[2])
      trips = r[0], side1 = r[3], side2 = r[4];
    else if (r[1] == r[3])
      trips = r[1], side1 = r[0], side2 = r[4];
    else if (r[2] == r[4])
      trips = r[2], side1 = r[0], side2 = r[1];
    if (trips >= 0) {
      const int sumQuad = L.sumQuadByRank[static_cast<size_t>(trips)];
      if (sumQuad >= 0 && Value(side1) + Value(side2) == Value(trips)) return sumQuad;
      return side1 == side2 ? NaturalLayout::kFullHouse : NaturalLayout::kThreeOfAKind;
    }
    // One colour can hold at most two cards of a rank, so no three of a kind is passed over here.
    if constexpr (L.oneColour >= 0) {
      const bool black = s1 < 2 && s2 < 2 && s3 < 2 && s4 < 2 && s5 < 2;
      const bool red = s1 >= 2 && s2 >= 2 && s3 >= 2 && s4 >= 2 && s5 >= 2;
      if (black || red) return straight ? (r[0] == 8 ? L.oneColourRoyal : L.oneColourStraight) : L.oneColour;
    }
    if (straight) return NaturalLayout::kStraight;
    const int pairs = (r[0] == r[1]) + (r[1] == r[2]) + (r[2] == r[3]) + (r[3] == r[4]);
    if (pairs == 2) return NaturalLayout::kTwoPair;
    if (pairs == 1) {
      const int pair = r[0] == r[1] ? r[0] : r[1] == r[2] ? r[1] : r[2] == r[3] ? r[2] : r[3];
      return pair >= L.lowestPayingPair ? NaturalLayout::kJacksOrBetter : NaturalLayout::kNothing;
    }
    return NaturalLayout::kNothing;
  }

 private:
  // The face value of a side card in a sum quad: ace 1, two to ten their number (jacks and up never fit).
  static constexpr int Value(int rank) { return rank == 12 ? 1 : rank + 2; }
  static constexpr int Quad(int rank, int kicker) {
    const int low = L.quadLowKickerByRank[static_cast<size_t>(rank)];
    if (low >= 0 && (kicker <= 2 || kicker == 12)) return low;
    return L.quadByRank[static_cast<size_t>(rank)];
  }
};

}  // namespace Common::Stoplight
