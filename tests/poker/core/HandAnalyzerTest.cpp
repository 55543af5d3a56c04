#include "poker/core/cards/HandAnalyzer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/poker/core/HandCodes.h"

namespace {

using Poker::Card;
using Poker::HandAnalyzer;
using H = Poker::HandResultType;
using Mask = HandAnalyzer::Mask;

std::vector<Card> Cards(const std::string& hand) {
  std::vector<Card> cards;
  for (int code : HandCodes::Codes(hand)) cards.emplace_back(code);
  return cards;
}

// Marks the twos, as the deuces games do.
Mask Twos(const std::vector<Card>& cards) {
  Mask wilds{};
  for (size_t i = 0; i < cards.size(); ++i) wilds[i] = cards[i].MyValue == Card::Value::Two;
  return wilds;
}

TEST(HandAnalyzer, MasksByCategory) {
  struct Case {
    const char* hand;
    bool deucesWild;
    H result;
    Mask mask;
  };
  const Mask all{true, true, true, true, true};
  const std::vector<Case> cases{
      // The anchor is the first card; the group takes the first three others that match it or are wild.
      {"2S 2C 2H 2D 7S", true, H::FourOfAKind, {true, true, true, true, false}},
      {"7S 2C 2H 2D 2S", true, H::FourOfAKind, {true, true, true, true, false}},
      {"2S 2C 2H 2D 7S", true, H::FourW, {true, true, true, true, false}},
      {"4S QC 7H QD 9S", false, H::JacksOrBetter, {false, true, false, true, false}},
      {"2S KC 4H 8D 9S", true, H::JacksOrBetter, {true, true, false, false, false}},
      {"4S TC 7H TD 9S", false, H::JacksOrBetter, {}},
      {"7S 7C 4H 7D 9S", false, H::ThreeOfAKind, {true, true, false, true, false}},
      {"AS 3C AH AD AC", false, H::FourOfAKind_Aces, {true, false, true, true, true}},
      {"KS 3C KH KD KC", false, H::FourOfAKind_Aces, {}},
      {"KS 3C KH KD KC", false, H::FourOfAKind_5ThruK, {true, false, true, true, true}},
      {"3S 3C 3H 3D AS", false, H::FourOfAKind_234, {true, true, true, true, false}},
      {"JS JC JH JD AS", false, H::FourOfAKind_JQK, {true, true, true, true, false}},
      {"TS TC TH TD AS", false, H::FourOfAKind_2ThruT, {true, true, true, true, false}},
      {"TS TC TH TD AS", false, H::FourOfAKind_5Thru10, {true, true, true, true, false}},
      {"AS AC 4H 8D 9S", false, H::PairAces, {true, true, false, false, false}},
      {"6S 6C 4H 8D 9S", false, H::Pair5ThruT, {true, true, false, false, false}},
      // Two pairs follow the scan order; a full house gives four of its five cards.
      {"5S 5C 5H 9D 9S", false, H::TwoPair, {true, true, false, true, true}},
      {"5S 9C 4H 9D 5H", false, H::JacksOrBetterOr2Pair, {true, true, false, true, true}},
      {"5S QC 4H 9D QH", false, H::JacksOrBetterOr2Pair, {false, true, false, false, true}},
      // Every card counts for these, however few make the hand.
      {"5S 5C 5H 9D 9S", false, H::FullHouse, all},
      {"2S 5S 9S JS KS", false, H::Flush, all},
      {"5S 6C 7H 8D 9S", false, H::Straight, all},
      {"2S 2C 2H 2D AS", true, H::FourTwoPlusAce, all},
      {"7S 7C 7H 3D 4S", false, H::FourOfAKind_Brondel, all},
      // No rule: no cards.
      {"QS QC 4H 8D 9S", false, H::QB, {}},
      {"KS KC 4H 8D 9S", false, H::KingsOrBetter, {}},
      {"KS KC 4H 8D 9S", false, H::Nothing, {}},
  };
  for (const Case& c : cases) {
    std::vector<Card> cards = Cards(c.hand);
    Mask wilds = c.deucesWild ? Twos(cards) : Mask{};
    EXPECT_EQ(HandAnalyzer::GetCardResultMask(cards, wilds, c.result), c.mask) << c.hand;
  }
}

TEST(HandAnalyzer, JokerAboveEveryUpperBound) {
  std::vector<Card> cards = Cards("JK 5C 5H 5D 9S");
  Mask jokerWild{true, false, false, false, false};
  // Unmarked, the joker joins nothing.
  EXPECT_EQ(HandAnalyzer::GetCardResultMask(cards, Mask{}, H::FourOfAKind_5ThruK), HandAnalyzer::UseNoCardsMask());
  // Marked wild it joins a group, but as an anchor it forms one only without an upper bound.
  EXPECT_EQ(HandAnalyzer::GetCardResultMask(cards, jokerWild, H::FourOfAKind_5ThruK),
            (Mask{true, true, true, true, false}));
  EXPECT_EQ(HandAnalyzer::FindMatchingValues(2, Cards("JK 2C 5H 8D 9S"), Mask{false, true}, Card::Value::None,
                                             Card::Value::None),
            (Mask{true, true, false, false, false}));
  EXPECT_EQ(HandAnalyzer::FindMatchingValues(2, Cards("JK 2C 5H 8D 9S"), Mask{false, true}, Card::Value::None,
                                             Card::Value::King),
            (Mask{false, true, true, false, false}));
}

TEST(HandAnalyzer, HelpersAndMisuse) {
  EXPECT_TRUE(HandAnalyzer::TwoPairExists(Cards("5S 5C 5H 5D 9S"), Mask{}));  // a four of a kind is two pairs
  EXPECT_FALSE(HandAnalyzer::TwoPairExists(Cards("5S 5C 6H 7D 9S"), Mask{}));
  EXPECT_EQ(HandAnalyzer::MakeMask({0, 4, 7, -1}), (Mask{true, false, false, false, true}));
  EXPECT_EQ(HandAnalyzer::UseAllCardsMask(), (Mask{true, true, true, true, true}));
  EXPECT_THROW(HandAnalyzer::GetCardResultMask(Cards("5S 5C 6H 7D"), Mask{}, H::TwoPair), std::invalid_argument);
}

}  // namespace
