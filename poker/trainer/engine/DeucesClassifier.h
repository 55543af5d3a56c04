#pragma once
// DeucesClassifier: the hand classifiers with wild deuces. The hand gets the highest category that its deuces can
// complete, from the top: royal without deuces, four deuces, royal with deuces, five of a kind, straight flush,
// four of a kind, full house, flush, straight, three of a kind, nothing. A flush needs only the natural cards
// (the cards that are not deuces) to share a suit, and deuces fill the gaps of straights. A DeucesLayout says
// where each kind of hand goes, and how the families that split five of a kind and four deuces split them.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "poker/trainer/engine/ClassifierBase.h"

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

  // The natural cards as bit sets (ranks, suits) and a count of each rank in four bits, so that no step sorts
  // or loops over the cards again.
  struct Naturals {
    unsigned ranks = 0, suits = 0;
    std::uint64_t perRank = 0;
    int deuces = 0;

    constexpr void Add(int code) {
      const int rank = code % 13;
      if (rank == WildRank) {
        ++deuces;
        return;
      }
      ranks |= 1u << rank;
      suits |= 1u << (code / 13);
      perRank += std::uint64_t{1} << (4 * rank);
    }
  };

  static constexpr int Classify(int c1, int c2, int c3, int c4, int c5) {
    Naturals n;
    for (const int code : {c1, c2, c3, c4, c5}) n.Add(code);
    return Category(n);
  }

 protected:
  // The four held cards are taken in once per hold; each drawn card then adds only itself.
  void CountOneCardDraws(const std::array<int, Stoplight::kHandSize>& hand, int position, std::span<const int> drawn,
                         double* row) const override {
    Naturals held;
    for (int i = 0; i < Stoplight::kHandSize; ++i)
      if (i != position) held.Add(hand[static_cast<size_t>(i)]);
    for (const int code : drawn) {
      Naturals n = held;
      n.Add(code);
      ++row[Category(n)];
    }
  }

 private:
  static constexpr int Category(const Naturals& n) {
    const unsigned ranks = n.ranks;
    const int deuces = n.deuces;
    if (deuces == 4) return ranks >> 12 ? L.fourDeucesWithAce : L.fourDeuces;

    const int count = 5 - deuces;
    // No rank twice: no count of 2 or more (bits 1 and 2 of each four). One suit: a single bit. (Plain bit tests,
    // since std::popcount is a library call on a processor level the build can't assume.)
    const bool distinct = (n.perRank & 0x6666666666666ull) == 0;
    const bool oneSuit = (n.suits & (n.suits - 1)) == 0;
    const int low = std::countr_zero(ranks), high = 31 - std::countl_zero(ranks);
    // The largest number of naturals of one rank, and how many ranks come more than once.
    int longest = 1, pairs = 0;
    if (!distinct)
      for (unsigned left = ranks; left != 0; left &= left - 1) {
        const int k = static_cast<int>((n.perRank >> (4 * std::countr_zero(left))) & 0xf);
        longest = std::max(longest, k);
        pairs += k >= 2;
      }
    const bool royal = distinct && oneSuit && low >= 8;
    if (royal) return deuces == 0 ? L.naturalRoyal : L.royalWithDeuces;
    if (longest == count) {
      const int group = high == 12  ? DeucesLayout::kAces
                        : high >= 4 ? DeucesLayout::kSixesToKings
                                    : DeucesLayout::kThreesToFives;
      return L.fiveOfAKind[static_cast<size_t>(group)][deuces == 1 ? 0 : 1];
    }
    // Ace-low: an ace with nothing above a five (threes to fives; the deuces stand in for the rest).
    const bool straight = distinct && (high - low <= 4 || (high == 12 && (ranks & 0xfffu) < (1u << 4)));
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
