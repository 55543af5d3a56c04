/*
 * Grades five-card hands of a pack with one joker by sending each to one of two ladders. A hand
 * with the joker is judged by its other four cards alone, and any other hand goes to the natural
 * classifier, set up here to share the same category numbers. Counting one-card draws makes the
 * same choice for each drawn card.
 */
#include "poker/trainer/engine/F8.h"

#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/SortingNetwork.h"

namespace Common::Stoplight {

namespace {

constexpr int kNothing = 0, kKingsOrBetter = 1, kThreeOfAKind = 3, kStraight = 4, kFlush = 5, kFullHouse = 6,
              kFourOfAKind = 7, kStraightFlush = 8, kRoyalWithJoker = 9, kFiveOfAKind = 10;

// The two elevens differ: lowestPayingPair is the rank of a king, royalFlush a category number.
constexpr NaturalLayout kWithoutJoker{.numCats = F8::kNumCats,
                                      .lowestPayingPair = 11,
                                      .quadByRank = Layouts::ByRank(kFourOfAKind, kFourOfAKind, kFourOfAKind),
                                      .quadLowKickerByRank = Layouts::None(),
                                      .sumQuadByRank = Layouts::None(),
                                      .straightFlush = kStraightFlush,
                                      .royalFlush = 11};
using Natural = NaturalClassifier<kWithoutJoker>;

}  // namespace

int F8::Classify(int c1, int c2, int c3, int c4, int c5) {
  const int codes[5] = {c1, c2, c3, c4, c5};
  int others[4] = {};
  int count = 0;
  for (int code : codes)
    if (code != kJoker && count < 4) others[count++] = code;
  // A hand without the joker also fills all four places, so the count alone can't tell the cases
  // apart.
  if (count == 4 && (c1 == kJoker || c2 == kJoker || c3 == kJoker || c4 == kJoker || c5 == kJoker))
    return WithJoker(others);
  return Natural::Classify(c1, c2, c3, c4, c5);
}

void F8::CountOneCardDraws(const std::array<int, kHandSize>& hand, int position, std::span<const int> drawn,
                           double* row) const {
  std::array<int, kHandSize> cards = hand;
  bool jokerHeld = false;
  // The card at position is the discard, so a joker there doesn't count as held.
  for (int i = 0; i < kHandSize; ++i) jokerHeld = jokerHeld || (i != position && hand[static_cast<size_t>(i)] == kJoker);
  for (const int code : drawn) {
    cards[static_cast<size_t>(position)] = code;
    const bool joker = jokerHeld || code == kJoker;
    ++row[joker ? Classify(cards[0], cards[1], cards[2], cards[3], cards[4])
                : Natural::Classify(cards[0], cards[1], cards[2], cards[3], cards[4])];
  }
}

int F8::WithJoker(const int* others) {
  const int suit = others[0] / 13;
  const bool oneSuit = others[1] / 13 == suit && others[2] / 13 == suit && others[3] / 13 == suit;
  int r[4] = {others[0] % 13, others[1] % 13, others[2] % 13, others[3] % 13};
  SortingNetwork::SortFour(r);
  const bool distinct = r[0] != r[1] && r[1] != r[2] && r[2] != r[3];
  // Four ranks within a span of five, or an ace with three ranks of at most five: the joker fills the gap.
  const bool straight = distinct && (r[3] - r[0] <= 4 || (r[3] == 12 && r[2] <= 3));
  // Four cards of one suit have four different ranks, so no pair is passed over here. With the
  // lowest at 8 (a ten) or above, the joker is the one royal card missing.
  if (oneSuit) return r[0] >= 8 ? kRoyalWithJoker : straight ? kStraightFlush : kFlush;
  const int equalNeighbours = (r[0] == r[1]) + (r[1] == r[2]) + (r[2] == r[3]);
  if (equalNeighbours == 3) return kFiveOfAKind;
  // Sorted ranks 4 4 4 9 are equal in the middle and make four of a kind; 4 4 9 9 are not and make
  // a full house.
  if (equalNeighbours == 2) return r[1] == r[2] ? kFourOfAKind : kFullHouse;
  if (equalNeighbours == 1) return kThreeOfAKind;
  if (straight) return kStraight;
  // The joker pairs the highest card, so a king (11) or an ace (12) is enough.
  return r[3] >= 11 ? kKingsOrBetter : kNothing;
}

}  // namespace Common::Stoplight
