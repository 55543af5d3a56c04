/*
 * Checks the table that maps a five-card hand to the first paytable row it meets. Two references
 * stand against it: a plain evaluator written here, compared over the complete enumeration of
 * hands for three row lists, and the composite evaluator, compared on random hands that include
 * duplicates and invalid codes. Hands are numbered by rank, and the tests also confirm that rank
 * and cards convert both ways. A card code is suit x 13 + rank with the two as rank 0, and the
 * joker stands apart.
 */
#include "poker/core/cards/HandCategoryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/PCatPollandy.h"
#include "tests/poker/core/HandCodes.h"

namespace {

using Poker::CompositeCodes;
using Poker::HandCategoryTable;
using Poker::PCatPollandy;
using P = Poker::PCatPollandy;
using Hand = std::array<int, 5>;

// The order is part of the data, since the first row that holds wins. A royal flush also satisfies
// the straight flush test, so it has to stand before it.
const std::vector<int> kJacksRows{P::PCAT_RF, P::PCAT_SF, P::PCAT_4K, P::PCAT_FH, P::PCAT_FL,
                                  P::PCAT_ST, P::PCAT_3K, P::PCAT_2P, P::PCAT_JB};
// Four deuces also pass as five and four of a kind, so their row stands ahead of both.
const std::vector<int> kDeucesRows{P::PCAT_RF_NOWILD, P::PCAT_4W, P::PCAT_RF_WILD, P::PCAT_5K, P::PCAT_SF,
                                   P::PCAT_4K, P::PCAT_FH, P::PCAT_FL, P::PCAT_ST, P::PCAT_3K};
const std::vector<int> kJokerRows{P::PCAT_RF_NOWILD, P::PCAT_5K, P::PCAT_RF_WILD, P::PCAT_SF, P::PCAT_4K, P::PCAT_FH,
                                  P::PCAT_FL, P::PCAT_ST, P::PCAT_3K, P::PCAT_2P, P::PCAT_KB};

// A second, deliberately plain evaluator: rank counts, suits and the number of wild cards, with the textbook
// definitions of each category. It knows only the codes of the three tables above.
class SimpleEvaluator {
 public:
  // Splits the hand into wild cards, which are merely counted, and naturals, which keep rank and
  // suit. Code 31 gives rank 31 % 13 = 5, a seven, and suit 31 / 13 = 2. The joker is wild even
  // when the list of wilds does not name it.
  SimpleEvaluator(const Hand& hand, const std::vector<int>& wilds) {
    for (int code : hand) {
      bool wild = code == P::JOKER || std::find(wilds.begin(), wilds.end(), code) != wilds.end();
      if (wild) {
        ++wilds_;
        continue;
      }
      ++counts_[code % 13];
      suits_.push_back(code / 13);
      ranks_.push_back(code % 13);
    }
    // Distinct looks for equal neighbours, so it depends on this sort.
    std::sort(ranks_.begin(), ranks_.end());
    for (int c : counts_) {
      most_ = std::max(most_, c);
      // Counts the ranks held at least twice: a natural full house gives 2, four of a kind gives
      // 1.
      if (c >= 2) ++pairs_;
    }
  }

  // Each code is tested by itself, without regard to better categories the hand may hold. FirstRow
  // settles the overlap through the order of the rows.
  bool Holds(int code) const {
    switch (code) {
      case P::PCAT_RF_NOWILD: return wilds_ == 0 && Royal();
      case P::PCAT_RF:
      case P::PCAT_RF_WILD: return Royal();
      case P::PCAT_SF: return OneSuit() && Straight();
      case P::PCAT_4W: return wilds_ >= 4;
      case P::PCAT_5K: return most_ + wilds_ >= 5;
      case P::PCAT_4K: return most_ + wilds_ >= 4;
      case P::PCAT_FH:
        if (wilds_ == 0) return most_ == 3 && pairs_ == 2;
        // With one wild this accepts two natural pairs, such as 5-5-9-9. A hand like 5-5-5-9 plus
        // a wild is not accepted here, but in the deuces and joker lists the four of a kind row
        // comes earlier and takes it.
        if (wilds_ == 1) return pairs_ == 2;
        return wilds_ >= 3 || most_ >= 2;
      case P::PCAT_FL: return OneSuit();
      case P::PCAT_ST: return Straight();
      case P::PCAT_3K: return most_ + wilds_ >= 3;
      // Four of a kind counts as two pairs here, and so do a natural pair with a wild card and any
      // hand with two wilds.
      case P::PCAT_2P: return pairs_ == 2 || most_ >= 4 || (wilds_ >= 1 && pairs_ >= 1) || wilds_ >= 2;
      case P::PCAT_JB: return PairOfAtLeast(P::C_J);
      case P::PCAT_KB: return PairOfAtLeast(P::C_K);
      default: ADD_FAILURE() << "no simple test for code " << code; return false;
    }
  }

  int FirstRow(const std::vector<int>& rows) const {
    for (size_t i = 0; i < rows.size(); ++i)
      if (Holds(rows[i])) return static_cast<int>(i);
    return HandCategoryTable::NoRow;
  }

 private:
  // On an empty list all_of returns true without calling the lambda, so suits_[0] is not read when
  // no natural card is present.
  bool OneSuit() const { return std::all_of(suits_.begin(), suits_.end(), [&](int s) { return s == suits_[0]; }); }
  bool Distinct() const { return std::adjacent_find(ranks_.begin(), ranks_.end()) == ranks_.end(); }
  // Some window of five ranks (the ace also below the two) holds every natural.
  bool Straight() const {
    // Two naturals of equal rank can never share a straight. Once the ranks are distinct and lie
    // in one window of five, the wild cards fill the gaps: 5-6-9 with two wilds fits the window
    // from 5 to 9.
    if (!Distinct()) return false;
    // The window starting at -1 is the one with the low ace, which is moved to -1 below the two at
    // 0. The window starting at 8 runs from ten to ace.
    for (int low = -1; low <= 8; ++low) {
      bool fits = std::all_of(ranks_.begin(), ranks_.end(), [&](int r) {
        int v = (r == P::C_A && low == -1) ? -1 : r;
        return v >= low && v <= low + 4;
      });
      if (fits) return true;
    }
    return false;
  }
  // Wild cards are not looked at here; they stand for whatever is missing. The natural royal adds
  // its own condition of no wilds in Holds.
  bool Royal() const {
    return OneSuit() && Distinct() && std::all_of(ranks_.begin(), ranks_.end(), [](int r) { return r >= P::C_T; });
  }
  // A wild card pairs with a natural of sufficient rank, so a king and a joker pass for kings. Two
  // wilds make the pair by themselves, whatever the naturals are.
  bool PairOfAtLeast(int rank) const {
    for (int r = rank; r <= P::C_A; ++r)
      if (counts_[r] + wilds_ >= 2 && counts_[r] >= 1) return true;
    return wilds_ >= 2;
  }

  std::array<int, 13> counts_{};
  std::vector<int> suits_;
  std::vector<int> ranks_;
  int wilds_ = 0;
  int most_ = 0;
  int pairs_ = 0;
};

// Builds the table, checks it against the simple evaluator for every hand and returns the count of each row
// (index 0: no row).
std::vector<int64_t> CountAndCrossCheck(const std::vector<int>& rows, const std::vector<int>& wilds, bool joker) {
  HandCategoryTable table(rows, wilds, joker);
  std::vector<int64_t> counts(rows.size() + 1, 0);
  int mismatches = 0;
  for (uint32_t rank = 0; rank < table.HandCount(); ++rank) {
    Hand hand = HandCategoryTable::CardsOfRank(rank);
    int row = table.FirstRowOfRank(rank);
    // NoRow is shifted to index 0 and row 0 to index 1, which is why the list has one entry more
    // than there are rows.
    ++counts[static_cast<size_t>(row + 1)];
    int simple = SimpleEvaluator(hand, wilds).FirstRow(rows);
    // The counter rises for each disagreement, but only the first five are printed, so a broken
    // table does not flood the output with millions of hands.
    if (row != simple && ++mismatches <= 5)
      ADD_FAILURE() << "hand " << hand[0] << " " << hand[1] << " " << hand[2] << " " << hand[3] << " " << hand[4]
                    << ": table row " << row << ", simple evaluator row " << simple;
  }
  EXPECT_EQ(mismatches, 0);
  return counts;
}

TEST(HandCategoryTable, JacksOrBetterMeetsTheKnownFrequencies) {
  std::vector<int64_t> counts = CountAndCrossCheck(kJacksRows, HandCodes::kNoWilds, false);
  // The first number counts the hands without a row, and all ten add up to the 2598960 hands of a
  // 52-card pack. The 36 straight flushes leave out the 4 royals, which the earlier row has taken.
  EXPECT_EQ(counts, (std::vector<int64_t>{2062860, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920}));
}

TEST(HandCategoryTable, DeucesWildMeetsTheKnownFrequencies) {
  std::vector<int64_t> counts = CountAndCrossCheck(kDeucesRows, HandCodes::kDeuces, false);
  // The 48 hands with four deuces are one for each possible fifth card.
  EXPECT_EQ(counts, (std::vector<int64_t>{2119728, 4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080}));
}

TEST(HandCategoryTable, JokerPokerAgreesWithTheSimpleEvaluator) {
  std::vector<int64_t> counts = CountAndCrossCheck(kJokerRows, HandCodes::kJoker, true);
  int64_t total = 0;
  for (int64_t c : counts) total += c;
  // The joker makes a 53-card pack with 2869685 five-card hands, so this total shows that each
  // rank was counted.
  EXPECT_EQ(total, 2869685);
  EXPECT_EQ(counts[1], 4);  // natural royal flushes
}

// The lookups must give what the evaluator gives for the codes as they stand, in any order, also for hands that
// the table does not hold and for a side-check table whose wild hands go back to the evaluator.
TEST(HandCategoryTable, LookupsEqualTheEvaluatorForAnyHand) {
  const std::vector<int> sideRows{P::PCAT_RF, P::PCAT_4K, P::PCAT_4KBrondel, P::PCAT_FH, P::PCAT_3K, P::PCAT_2P};
  HandCategoryTable table(sideRows, HandCodes::kDeuces, true);
  PCatPollandy eval;
  // The reference walks the rows with the composite evaluator and stops at the first that holds,
  // without using the table.
  auto direct = [&](const Hand& hand) {
    for (size_t row = 0; row < sideRows.size(); ++row)
      if (CompositeCodes::Evaluate(eval, hand, HandCodes::kDeuces, sideRows[row])) return static_cast<int>(row);
    return HandCategoryTable::NoRow;
  };
  // A fixed seed repeats the same hands on each run, so a failing hand number can be looked up
  // again.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anyCard(0, 52);
  std::uniform_int_distribution<int> odd(0, 19);
  std::vector<Hand> hands;
  for (int i = 0; i < 20000; ++i) {
    Hand hand;
    for (int& code : hand) {
      // Cards are drawn independently, so a hand may hold the same card twice. About one slot in
      // twenty becomes empty and another one in twenty gets an invalid code.
      code = anyCard(random);
      int roll = odd(random);
      if (roll == 0) code = -1;  // an empty slot
      if (roll == 1) code = 60;  // not a card
    }
    hands.push_back(hand);
  }
  hands.push_back(Hand{31, 13, 5, 1, 14});  // 7-2-7-3-A, the deuce wild: the side cards' order decides
  hands.push_back(Hand{31, 5, 13, 1, 14});
  std::vector<int> rows(hands.size());
  // The batch lookup writes one row per hand into the second list. Both it and the single lookup
  // are compared with the reference below.
  table.FirstRows(hands, rows);
  for (size_t i = 0; i < hands.size(); ++i) {
    int expected = direct(hands[i]);
    ASSERT_EQ(table.FirstRow(hands[i].data()), expected) << "hand " << i;
    ASSERT_EQ(rows[i], expected) << "hand " << i;
  }
}

TEST(HandCategoryTable, RanksAndCardsRoundTrip) {
  EXPECT_EQ(HandCategoryTable::Binomial[5][52], 2598960u);
  EXPECT_EQ(HandCategoryTable::Binomial[5][53], 2869685u);
  // The list covers both ends and the seam: 2598959 is the last hand without the joker and 2869684
  // the last hand of the larger pack.
  for (uint32_t rank : {0u, 1u, 4u, 1000u, 2598959u, 2869684u}) {
    Hand cards = HandCategoryTable::CardsOfRank(rank);
    EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
    uint64_t set = 0;
    // The set has one bit per card code and needs 64 bits, since the codes go beyond 31.
    for (int c : cards) set |= uint64_t{1} << c;
    EXPECT_EQ(HandCategoryTable::RankOfCardSet(set), rank);
  }
  EXPECT_EQ(HandCategoryTable::CardsOfRank(0), (Hand{0, 1, 2, 3, 4}));
}

TEST(HandCategoryTable, RejectsMisuse) {
  // One row above the limit has to be refused by the constructor.
  std::vector<int> tooMany(HandCategoryTable::MaxRows + 1, P::PCAT_JB);
  EXPECT_THROW(HandCategoryTable(tooMany, HandCodes::kNoWilds, false), std::invalid_argument);
  HandCategoryTable table(std::vector<int>{P::PCAT_JB}, HandCodes::kNoWilds, false);
  std::vector<Hand> hands(3);
  std::vector<int> rows(2);
  // Three hands do not fit into two result slots, and the call throws instead of writing past the
  // end.
  EXPECT_THROW(table.FirstRows(hands, rows), std::invalid_argument);
  // HandCount is one past the last rank, and such a rank gives NoRow rather than an exception.
  EXPECT_EQ(table.FirstRowOfRank(table.HandCount()), HandCategoryTable::NoRow);
  // The joker is not a card of a 52-card pack, but a hand holding it is still answered (by the evaluator).
  EXPECT_EQ(table.FirstRow(HandCodes::Codes("JS JC 4H 8D JK").data()), 0);
}

}  // namespace
