// Cards: evaluation codes both ways, rank order, royal ranks and the text form.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "poker/core/cards/Card.h"

using Poker::Card;
using V = Poker::Card::Value;
using S = Poker::Card::Suit;

namespace {

TEST(CardTest, EveryCodeRoundTripsAndLandsOnItsCard) {
  // Code 52, the joker, is included, one past the 52 suited cards.
  for (int code = 0; code <= 52; ++code) EXPECT_EQ(Card(code).ToEval(), code) << code;

  struct Case {
    int code;
    V value;
    S suit;
  };
  // A code is 13 times the suit plus the rank, with suits in the order spades, clubs, hearts,
  // diamonds and ranks from two (0) to ace (12). The jack of diamonds is 3 * 13 + 9 = 48.
  const Case cases[] = {{0, V::Two, S::Spades},    {12, V::Ace, S::Spades},   {13, V::Two, S::Clubs},
                        {25, V::Ace, S::Clubs},    {26, V::Two, S::Hearts},   {38, V::Ace, S::Hearts},
                        {39, V::Two, S::Diamonds}, {51, V::Ace, S::Diamonds}, {52, V::Joker, S::Spades},
                        {8, V::Ten, S::Spades},    {48, V::Jack, S::Diamonds}};
  for (const Case& c : cases) {
    const Card card(c.code);
    EXPECT_EQ(card.MyValue, c.value) << c.code;
    EXPECT_EQ(card.MySuit, c.suit) << c.code;
    EXPECT_FALSE(card.bHeld);
    EXPECT_TRUE(card.Replace);
  }
}

TEST(CardTest, InvalidCodesWarnAndGiveTheAceOfClubs) {
  Engine::Testing::Harness engine;
  for (int code : {53, -1, 1000}) {
    // Cleared on each pass, so the warning found below comes from this code alone.
    engine.log().Clear();
    const Card card(code);
    EXPECT_EQ(card.MyValue, V::Ace);
    EXPECT_EQ(card.MySuit, S::Clubs);
    EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "Invalid Card EvalValue = " + std::to_string(code)));
  }
}

TEST(CardTest, CodesFromValueAndSuit) {
  EXPECT_EQ(Card(V::Ace, S::Hearts).ToEval(), 38);
  // Passing true leaves out the suit part: 38 - 2 * 13 = 12.
  EXPECT_EQ(Card(V::Ace, S::Hearts).ToEval(true), 12);
  EXPECT_EQ(Card(V::Two, S::Spades).ToEval(), 0);
  // A card without a rank counts as rank 0, so it shares code 13 with the two of clubs and cannot
  // be told from it by code.
  EXPECT_EQ(Card(V::None, S::Clubs).ToEval(), 13);
  EXPECT_EQ(Card(V::King, S::Diamonds).ToEval(true), 11);
  // The joker is 52 whatever its suit, also for the rank alone.
  EXPECT_EQ(Card(V::Joker, S::Hearts).ToEval(), 52);
  EXPECT_EQ(Card(V::Joker, S::Hearts).ToEval(true), 52);
  // A suit number outside the enumeration counts as spades.
  EXPECT_EQ(Card(V::Five, static_cast<S>(9)).ToEval(), 3);
}

TEST(CardTest, CompareRanksTheJokerThenTheAceHighest) {
  struct Case {
    V card;
    V against;
    int expected;
  };
  // Rely on the sign, not the size: ace against king gives 12, yet ace against two gives 1. Two
  // jokers compare as 1 rather than 0, so a zero result does not cover every equal pair.
  const Case cases[] = {
      {V::Ace, V::King, 12},  {V::King, V::Ace, -12},  {V::King, V::Queen, 1},  {V::Two, V::Three, -1},
      {V::Ace, V::Ace, 0},    {V::Seven, V::Seven, 0}, {V::Joker, V::Joker, 1}, {V::Joker, V::Ace, 1},
      {V::Ace, V::Joker, -1}, {V::Two, V::Joker, -1},  {V::Ace, V::Two, 1},     {V::Two, V::Ace, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Card(c.card, S::Clubs).Compare(c.against), c.expected);
}

TEST(CardTest, RoyalRanksAreTenToAce) {
  for (V v : {V::Ten, V::Jack, V::Queen, V::King, V::Ace}) EXPECT_TRUE(Card(v, S::Hearts).IsRoyal());
  // The joker is not royal, although Compare puts it above the ace.
  for (V v : {V::Two, V::Nine, V::Joker, V::None}) EXPECT_FALSE(Card(v, S::Hearts).IsRoyal());
}

TEST(CardTest, TextFormHoldAndMatching) {
  EXPECT_EQ(Card(V::Ten, S::Hearts).ToString(), "Ten of Hearts");
  EXPECT_EQ(Card(52).ToString(), "Joker of Spades");
  // A default card is the same ace of clubs that an invalid code gives.
  EXPECT_EQ(Card().ToString(), "Ace of Clubs");

  Card card(V::Queen, S::Spades);
  card.Hold();
  EXPECT_TRUE(card.IsHeld());
  card.Unhold();
  EXPECT_FALSE(card.IsHeld());

  // Same rank and suit but different hold and replace flags, which Matches must ignore.
  Card other(V::Queen, S::Spades);
  other.Hold();
  other.Replace = false;
  EXPECT_TRUE(card.Matches(other));
  EXPECT_FALSE(card.Matches(Card(V::Queen, S::Hearts)));
  // A field that makes the card larger than four bytes stops this file from compiling.
  static_assert(sizeof(Card) == 4);
}

}  // namespace
