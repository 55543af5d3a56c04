#pragma once
// DeucesClassifier: the hand classifiers with wild deuces. The hand gets the highest category that its deuces can
// complete, from the top: royal without deuces, four deuces, royal with deuces, five of a kind, straight flush,
// four of a kind, full house, flush, straight, three of a kind, nothing. A flush needs only the natural cards
// (the cards that are not deuces) to share a suit, and deuces fill the gaps of straights. A DeucesLayout says
// where each kind of hand goes, and how the families that split five of a kind and four deuces split them.
#include <array>

#include "poker/trainer/engine/ClassifierBase.h"
#include "poker/trainer/engine/SortingNetwork.h"

namespace Common::Stoplight {

struct DeucesLayout {
  static constexpr int kNothing = 0;
  static constexpr int kThreeOfAKind = 1;
  static constexpr int kStraight = 2;
  static constexpr int kFlush = 3;
  static constexpr int kFullHouse = 4;

  // Groups of the rank of a five of a kind.
  static constexpr int kThreesToFives = 0;
  static constexpr int kSixesToKings = 1;
  static constexpr int kAces = 2;

  int numCats;
  int quadWithDeuces;
  // Four of a kind of four natural cards, no deuce in the hand.
  int quadNatural;
  int straightFlush;
  // Five of a kind by rank group, then [0] with one deuce, [1] with two or three.
  std::array<std::array<int, 2>, 3> fiveOfAKind;
  int royalWithDeuces;
  int fourDeuces;
  int fourDeucesWithAce;
  int naturalRoyal;
};

template <DeucesLayout L>
class DeucesClassifier : public ClassifierBase<DeucesClassifier<L>, L.numCats, 52> {
 public:
  // The rank index of the wild cards: the deuce.
  static constexpr int WildRank = 0;

  static constexpr int Classify(int c1, int c2, int c3, int c4, int c5) {
    const int codes[5] = {c1, c2, c3, c4, c5};
    int naturals[5] = {};
    int count = 0;
    int suit = -1;
    bool oneSuit = true;
    for (int code : codes) {
      const int rank = code % 13;
      if (rank == WildRank) continue;
      naturals[count++] = rank;
      if (suit < 0)
        suit = code / 13;
      else if (code / 13 != suit)
        oneSuit = false;
    }
    const int deuces = 5 - count;
    if (deuces == 4) return naturals[0] == 12 ? L.fourDeucesWithAce : L.fourDeuces;

    SortingNetwork::SortFew(naturals, count);
    bool distinct = true;
    int longest = 1, run = 1, pairs = 0;
    for (int i = 1; i < count; ++i) {
      if (naturals[i] == naturals[i - 1]) {
        distinct = false;
        ++run;
        if (run == 2) ++pairs;
      } else {
        run = 1;
      }
      if (run > longest) longest = run;
    }
    const int low = naturals[0], high = naturals[count - 1];
    const bool royal = distinct && oneSuit && low >= 8;
    if (royal) return deuces == 0 ? L.naturalRoyal : L.royalWithDeuces;
    if (longest == count) {
      const int group = high == 12  ? DeucesLayout::kAces
                        : high >= 4 ? DeucesLayout::kSixesToKings
                                    : DeucesLayout::kThreesToFives;
      return L.fiveOfAKind[static_cast<size_t>(group)][deuces == 1 ? 0 : 1];
    }
    // Ace-low: an ace with nothing above a five (threes to fives; the deuces stand in for the rest).
    const bool straight = distinct && (high - low <= 4 || (high == 12 && naturals[count - 2] <= 3));
    if (straight && oneSuit) return L.straightFlush;
    if (longest + deuces >= 4) return deuces > 0 ? L.quadWithDeuces : L.quadNatural;
    if (longest == 3 && pairs == 2 && deuces == 0) return DeucesLayout::kFullHouse;
    if (pairs == 2 && deuces == 1) return DeucesLayout::kFullHouse;
    if (oneSuit) return DeucesLayout::kFlush;
    if (straight) return DeucesLayout::kStraight;
    if (longest + deuces >= 3) return DeucesLayout::kThreeOfAKind;
    return DeucesLayout::kNothing;
  }
};

}  // namespace Common::Stoplight
