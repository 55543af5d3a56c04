// Single hands through the classifiers: the boundaries between categories that the whole-pack counts could hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/F8.h"
#include "poker/trainer/engine/SortingNetwork.h"
#include "tests/poker/trainer/TestCards.h"

using namespace Common::Stoplight;
using namespace TrainerTests;

namespace {

// Checks chosen hands against the category number expected of each classifier, then checks the
// sorting networks on their own. Every hand is classified in several card orders, since the result
// must depend on the cards alone. The networks are run over all orders of a small set of values
// that includes a duplicate. The category numbers belong to each classifier: the same number can
// mean different hands in two of them.
struct HandCase {
  // Printed when the expectation fails; it is the only thing that tells which row was at fault.
  const char* what;
  // A plain function pointer, so hands for different classifiers can share one table and one loop.
  CountTables::Classify classify;
  std::array<int, 5> cards;
  // The classifier's own index, the same one that orders the rows of its count tables.
  int category;
};

// Many rows come in pairs that differ by one card or one classifier. Under F170 three sixes with a
// two and a four are category 7, as 2 + 4 = 6, but with a two and a three they stay at 3. Two
// threes also add up to 6, and then 7 wins over the full house. The ace counts as one: 1 + 9 makes
// the ten. Three jacks with a five and a six stay at 3 although 5 + 6 = 11. Five aces with two
// deuces are 12 under F1810 but 8 under F189.
const HandCase kCases[] = {
    {"F0 ace-low straight flush", &F0::Classify, {S(kAce), S(kTwo), S(kThree), S(kFour), S(kFive)}, 8},
    {"F0 royal flush", &F0::Classify, {H(kTen), H(kJack), H(kQueen), H(kKing), H(kAce)}, 9},
    {"F0 ten to ace of mixed suits", &F0::Classify, {H(kTen), S(kJack), H(kQueen), H(kKing), H(kAce)}, 4},
    {"F0 king-high straight flush", &F0::Classify, {D(kNine), D(kTen), D(kJack), D(kQueen), D(kKing)}, 8},
    {"F0 pair of tens pays nothing", &F0::Classify, {S(kTen), H(kTen), C(kTwo), D(kFive), S(kKing)}, 0},
    {"F0 pair of jacks", &F0::Classify, {S(kJack), H(kJack), C(kTwo), D(kFive), S(kKing)}, 1},
    {"F0 full house", &F0::Classify, {S(kThree), H(kThree), C(kThree), D(kFive), S(kFive)}, 6},
    {"F170 three sixes, a two and a four", &F170::Classify, {S(kSix), H(kSix), C(kSix), D(kTwo), S(kFour)}, 7},
    {"F170 three sixes, a two and a three", &F170::Classify, {S(kSix), H(kSix), C(kSix), D(kTwo), S(kThree)}, 3},
    {"F170 three sixes and two threes", &F170::Classify, {S(kSix), H(kSix), C(kSix), D(kThree), S(kThree)}, 7},
    {"F170 three jacks, a five and a six", &F170::Classify, {S(kJack), H(kJack), C(kJack), D(kFive), S(kSix)}, 3},
    {"F170 three twos and two aces", &F170::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kAce), S(kAce)}, 7},
    {"F170 three tens, an ace and a nine", &F170::Classify, {S(kTen), H(kTen), C(kTen), D(kAce), S(kNine)}, 7},
    {"F1 four threes", &F1::Classify, {S(kThree), H(kThree), C(kThree), D(kThree), S(kKing)}, 8},
    {"F1 four aces", &F1::Classify, {S(kAce), H(kAce), C(kAce), D(kAce), S(kKing)}, 9},
    {"F1 four kings", &F1::Classify, {S(kKing), H(kKing), C(kKing), D(kKing), S(kAce)}, 7},
    {"F171 sum quad of fours", &F171::Classify, {S(kFour), H(kFour), C(kFour), D(kAce), S(kThree)}, 8},
    {"F171 sum quad of eights", &F171::Classify, {S(kEight), H(kEight), C(kEight), D(kFour), S(kFour)}, 7},
    {"F4 four aces with a three", &F4::Classify, {S(kAce), H(kAce), C(kAce), D(kAce), S(kThree)}, 11},
    {"F4 four aces with a king", &F4::Classify, {S(kAce), H(kAce), C(kAce), D(kAce), S(kKing)}, 9},
    {"F4 four twos with an ace", &F4::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kAce)}, 10},
    {"F4 four fours with a two", &F4::Classify, {S(kFour), H(kFour), C(kFour), D(kFour), S(kTwo)}, 10},
    {"F4 four fours with a five", &F4::Classify, {S(kFour), H(kFour), C(kFour), D(kFour), S(kFive)}, 8},
    {"F4 four fives with an ace", &F4::Classify, {S(kFive), H(kFive), C(kFive), D(kFive), S(kAce)}, 7},
    {"F174 sum quad of threes", &F174::Classify, {S(kThree), H(kThree), C(kThree), D(kAce), S(kTwo)}, 8},
    {"F200 two black pairs and a black king", &F200::Classify, {S(kFive), C(kFive), S(kNine), C(kNine), C(kKing)}, 9},
    {"F200 red seven-to-jack straight", &F200::Classify, {H(kSeven), D(kEight), H(kNine), D(kTen), H(kJack)}, 10},
    {"F200 black ten-to-ace straight", &F200::Classify, {S(kTen), C(kJack), S(kQueen), C(kKing), S(kAce)}, 11},
    {"F200 red ace-low straight", &F200::Classify, {H(kAce), D(kTwo), H(kThree), D(kFour), H(kFive)}, 10},
    {"F200 mixed colours two pair", &F200::Classify, {S(kFive), H(kFive), S(kNine), C(kNine), C(kKing)}, 2},
    {"F200 flush stays a flush", &F200::Classify, {H(kTwo), H(kFive), H(kNine), H(kJack), H(kKing)}, 5},
    {"F201 one colour", &F201::Classify, {D(kTwo), H(kFive), H(kNine), D(kJack), H(kKing)}, 11},
    {"F204 one-colour ten-to-ace straight", &F204::Classify, {D(kTen), H(kJack), H(kQueen), D(kKing), H(kAce)}, 15},
    {"F8 joker with a king", &F8::Classify, {kJoker, S(kKing), D(kSeven), C(kFive), H(kTwo)}, 1},
    {"F8 joker with four spades ten to king", &F8::Classify, {kJoker, S(kTen), S(kJack), S(kQueen), S(kKing)}, 9},
    {"F8 joker with four of a rank", &F8::Classify, {kJoker, S(kNine), H(kNine), C(kNine), D(kNine)}, 10},
    {"F8 joker with two pairs", &F8::Classify, {kJoker, S(kNine), H(kNine), C(kFour), D(kFour)}, 6},
    {"F8 joker with an ace and three low cards", &F8::Classify, {kJoker, S(kAce), H(kThree), C(kFour), D(kFive)}, 4},
    {"F8 joker with a gap of two", &F8::Classify, {kJoker, S(kFour), H(kFive), C(kSeven), D(kNine)}, 0},
    {"F8 joker with four suited low cards", &F8::Classify, {kJoker, S(kFour), S(kFive), S(kSeven), S(kEight)}, 8},
    {"F8 pair of queens pays nothing", &F8::Classify, {S(kQueen), H(kQueen), C(kTwo), D(kFive), S(kNine)}, 0},
    {"F8 natural royal", &F8::Classify, {C(kTen), C(kJack), C(kQueen), C(kKing), C(kAce)}, 11},
    {"F9 four deuces", &F9::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kSeven)}, 9},
    {"F9 three deuces, a ten and a jack suited", &F9::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kTen), D(kJack)}, 8},
    {"F9 three deuces, a ten and a jack unsuited", &F9::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kTen), S(kJack)}, 5},
    {"F9 natural royal", &F9::Classify, {S(kTen), S(kJack), S(kQueen), S(kKing), S(kAce)}, 10},
    {"F9 deuce and two pairs", &F9::Classify, {S(kTwo), H(kFive), C(kFive), D(kNine), S(kNine)}, 4},
    {"F9 deuce fills an ace-low straight", &F9::Classify, {S(kTwo), H(kAce), C(kThree), D(kFour), S(kFive)}, 2},
    {"F9 two deuces and three odd cards", &F9::Classify, {S(kTwo), H(kTwo), C(kFive), C(kNine), D(kKing)}, 1},
    {"F9 deuces complete a flush", &F9::Classify, {S(kTwo), H(kTwo), C(kFive), C(kNine), C(kKing)}, 3},
    {"F10 four deuces with an ace", &F10::Classify, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kAce)}, 12},
    {"F10 five threes", &F10::Classify, {S(kTwo), H(kTwo), C(kThree), D(kThree), S(kThree)}, 8},
    {"F1810 natural four of a kind", &F1810::Classify, {S(kNine), H(kNine), C(kNine), D(kNine), S(kKing)}, 6},
    {"F1810 four of a kind with a deuce", &F1810::Classify, {S(kTwo), H(kNine), C(kNine), D(kNine), S(kKing)}, 5},
    {"F1810 five aces with one deuce", &F1810::Classify, {S(kTwo), H(kAce), C(kAce), D(kAce), S(kAce)}, 13},
    {"F1810 five aces with two deuces", &F1810::Classify, {S(kTwo), H(kTwo), C(kAce), D(kAce), S(kAce)}, 12},
    {"F189 five aces with two deuces", &F189::Classify, {S(kTwo), H(kTwo), C(kAce), D(kAce), S(kAce)}, 8},
};

// Tries five orders of each hand, the first as written in the table. This is a sample of the 120
// possible orders, enough to move each card through several positions.
TEST(ClassifierTest, HandsOnTheBoundariesOfTheirCategories) {
  for (const HandCase& c : kCases) {
    // A copy, because the table is constant and the turns below rearrange the cards.
    std::array<int, 5> cards = c.cards;
    // The order of the cards plays no part.
    for (int turn = 0; turn < 5; ++turn) {
      EXPECT_EQ(c.classify(cards[0], cards[1], cards[2], cards[3], cards[4]), c.category) << c.what;
      // The rotation alone would keep the cards in the same cyclic order.
      std::rotate(cards.begin(), cards.begin() + 1, cards.end());
      // Together with the rotation this turns a b c d e into d c b e a, then e b c a d. The
      // pattern repeats only after six turns, so the five orders tried are all different.
      std::swap(cards[0], cards[2]);
    }
  }
}

// Sorts every distinct order of 1, 1, 3, 4, 5, which makes 60 orders because the two ones are
// interchangeable. The repeated value shows that equal ranks, as in a pair, do not upset a
// network.
TEST(ClassifierTest, SortingNetworksSortEveryOrder) {
  std::array<int, 5> values = {3, 1, 4, 1, 5};
  // next_permutation moves upwards and returns false after the last order, so the loop has to
  // start from the smallest; from 3 1 4 1 5 it would skip the orders before it.
  std::sort(values.begin(), values.end());
  do {
    // The networks sort in place, so each gets its own copy. Sorting values itself would put it
    // back to the first order each time, and the loop would never end.
    std::array<int, 5> five = values;
    SortingNetwork::SortFive(five.data());
    EXPECT_TRUE(std::is_sorted(five.begin(), five.end()));
    // Takes the first four of the current order; over the whole loop a different value is left out
    // in turn, so some of these sets have the duplicate and some do not.
    std::array<int, 4> four = {values[0], values[1], values[2], values[3]};
    SortingNetwork::SortFour(four.data());
    EXPECT_TRUE(std::is_sorted(four.begin(), four.end()));
    std::array<int, 5> few = values;
    // Only the first three of the five are asked for.
    SortingNetwork::SortFew(few.data(), 3);
    // The check stops at the third element, because the two behind it lie outside the requested
    // count and may be in any order.
    EXPECT_TRUE(std::is_sorted(few.begin(), few.begin() + 3));
  } while (std::next_permutation(values.begin(), values.end()));
}

}  // namespace
