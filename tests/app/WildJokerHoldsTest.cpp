// The returns tool's hold for a hand whose jokers the family's pack has no place for: every hold is valued as an
// independent count values it (each draw, the jokers standing for the best cards of the pack), the jokers are
// never thrown away, and a hand the family values as it is gets no such hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/returns/WildJokerHolds.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "tests/poker/trainer/TestCards.h"

namespace {

using Common::Stoplight::HoldValues;
using GameReturns::WildJokerHolds;
using namespace TrainerTests;

const HoldValues& JacksOrBetter() {
  static const HoldValues values = *Common::Stoplight::PaytableReturn::ValuesOf(Poker::GameFamily::F0SF0);
  return values;
}

// The most the jokers can make of these cards of the pack (the rest of five): every way to stand them for other cards.
double BestWith(const std::vector<int>& cards) {
  const HoldValues& values = JacksOrBetter();
  double best = 0;
  std::vector<int> hand = cards;
  const auto fill = [&](auto&& self, int from) -> void {
    if (static_cast<int>(hand.size()) == 5) {
      best = std::max(best, values.HandValue(hand[0], hand[1], hand[2], hand[3], hand[4]));
      return;
    }
    for (int code = from; code < 52; ++code) {
      if (std::find(hand.begin(), hand.end(), code) != hand.end()) continue;
      hand.push_back(code);
      self(self, code + 1);
      hand.pop_back();
    }
  };
  fill(fill, 0);
  return best;
}

// A hold of every joker and all but at most one of the other cards, valued over its draws by BestWith.
double Counted(const std::array<int, 5>& dealt, int pattern) {
  std::vector<int> held, cards;
  for (int i = 0; i < 5; ++i) {
    const int code = dealt[static_cast<size_t>(i)];
    if (code == kJoker) continue;
    cards.push_back(code);
    if (pattern & (16 >> i)) held.push_back(code);
  }
  if (held.size() == cards.size()) return BestWith(held);
  double total = 0;
  int draws = 0;
  for (int code = 0; code < 52; ++code) {
    if (std::find(cards.begin(), cards.end(), code) != cards.end()) continue;
    std::vector<int> drawn = held;
    drawn.push_back(code);
    total += BestWith(drawn);
    ++draws;
  }
  return total / draws;
}

TEST(WildJokerHoldsTest, ValuesEveryHoldAsTheDrawsCount) {
  WildJokerHolds holds(JacksOrBetter());
  struct Case {
    std::array<int, 5> dealt;
    int best;  // the hold pattern good play keeps
  };
  const Case cases[] = {
      // Two jokers beside three to a royal: the royal is made, natural pays.
      {{H(kTen), H(kJack), H(kQueen), kJoker, kJoker}, 0b11111},
      // A joker and a pair of aces: the aces and the joker.
      {{S(kAce), kJoker, H(kAce), C(kSeven), D(kTwo)}, 0b11100},
      // Three jokers and a king: four kings at least, the deuce thrown.
      {{kJoker, S(kKing), kJoker, H(kTwo), kJoker}, 0b11101},
      // A joker with four to a straight flush of hearts: held whole, it is the straight flush.
      {{H(kFive), H(kSix), H(kSeven), kJoker, H(kEight)}, 0b11111},
  };
  for (const Case& c : cases) {
    const auto ev = holds.Holds(c.dealt);
    ASSERT_TRUE(ev);
    EXPECT_EQ(std::max_element(ev->begin(), ev->end()) - ev->begin(), c.best);
    int jokerBits = 0, others = 0;
    for (int i = 0; i < 5; ++i) (c.dealt[static_cast<size_t>(i)] == kJoker ? jokerBits : others) |= 16 >> i;
    for (int pattern = 0; pattern < 32; ++pattern) {
      if ((pattern & jokerBits) != jokerBits) {
        EXPECT_EQ((*ev)[static_cast<size_t>(pattern)], 0) << "a hold that throws a joker, " << pattern;
        continue;
      }
      // The holds that draw at most one card, against the count.
      if (__builtin_popcount(static_cast<unsigned>(others & ~pattern)) > 1) continue;
      EXPECT_NEAR((*ev)[static_cast<size_t>(pattern)], Counted(c.dealt, pattern), 1e-9) << "hold " << pattern;
    }
  }
}

TEST(WildJokerHoldsTest, OnlyJokersThePackHasNoPlaceFor) {
  WildJokerHolds jacks(JacksOrBetter());
  EXPECT_FALSE(jacks.Holds({S(kAce), H(kAce), C(kSeven), D(kTwo), S(kNine)}));
  EXPECT_EQ(jacks.WildJokers({S(kAce), kJoker, C(kSeven), kJoker, S(kNine)}), 2);
  // Two cards alike that are no jokers are no hand this hold knows.
  EXPECT_FALSE(jacks.Holds({S(kAce), S(kAce), C(kSeven), kJoker, S(kNine)}));
  // Joker Poker's pack has one joker of its own: only a second one is wild beyond it.
  const auto jokerPoker = Common::Stoplight::PaytableReturn::ValuesOf(Poker::GameFamily::F8SF0);
  ASSERT_TRUE(jokerPoker);
  WildJokerHolds joker(*jokerPoker);
  EXPECT_EQ(joker.WildJokers({S(kAce), kJoker, C(kSeven), D(kTwo), S(kNine)}), 0);
  EXPECT_FALSE(joker.Holds({S(kAce), kJoker, C(kSeven), D(kTwo), S(kNine)}));
  EXPECT_EQ(joker.WildJokers({S(kAce), kJoker, C(kSeven), kJoker, S(kNine)}), 1);
  EXPECT_TRUE(joker.Holds({S(kAce), kJoker, C(kSeven), kJoker, S(kNine)}));
}

}  // namespace
