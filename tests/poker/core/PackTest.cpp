// Packs: dealing from the top, returning and forcing cards, and a shuffle that leaves no trace of the old order.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "poker/core/cards/Pack.h"

using Poker::Card;
using Poker::Pack;
using V = Poker::Card::Value;
using S = Poker::Card::Suit;

namespace {

std::vector<Card> CardsByCode(int count) {
  std::vector<Card> cards;
  for (int code = 0; code < count; ++code) cards.emplace_back(code);
  return cards;
}

TEST(PackTest, DealAndPeekTakeFromTheTop) {
  Pack pack;
  std::vector<Card> cards = CardsByCode(52);
  cards[0].Hold();
  pack.SetCards(cards);

  const std::vector<Card> top = pack.Peek(3);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].ToEval(), 0);
  EXPECT_EQ(top[2].ToEval(), 2);
  EXPECT_EQ(pack.Cards.size(), 52u);

  const Card dealt = pack.Deal();
  EXPECT_EQ(dealt.ToEval(), 0);
  EXPECT_FALSE(dealt.IsHeld());
  EXPECT_EQ(pack.Cards.size(), 51u);
  EXPECT_EQ(pack.Cards.front().ToEval(), 1);

  Pack empty;
  EXPECT_THROW(empty.Deal(), std::out_of_range);
  EXPECT_THROW(pack.Peek(52), std::out_of_range);
}

TEST(PackTest, ReturnedCardsGoToTheBottomUnlessTheyAreStandIns) {
  Engine::Testing::Harness engine;
  Pack pack;
  pack.SetCards(CardsByCode(52));
  const Card aceOfSpades(V::Ace, S::Spades);

  // A card that is in the pack comes out of it, not held.
  const Card found = pack.FindMatchingCard(aceOfSpades, true);
  EXPECT_TRUE(found.Matches(aceOfSpades));
  EXPECT_TRUE(found.Replace);
  EXPECT_FALSE(pack.ContainsMatchingCard(V::Ace, S::Spades));
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "FOUND REPLACEMENT FOR Ace of Spades AT Ace of Spades"));

  // A card that is not there any more becomes a stand-in that never enters a pack by ReplaceCard.
  const Card standIn = pack.FindMatchingCard(aceOfSpades, true);
  EXPECT_TRUE(standIn.Matches(aceOfSpades));
  EXPECT_FALSE(standIn.Replace);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "CAN'T FIND REPLACEMENT FOR Ace of Spades"));
  pack.ReplaceCard(standIn);
  EXPECT_EQ(pack.Cards.size(), 51u);
  pack.AddCard(standIn);
  EXPECT_EQ(pack.Cards.size(), 52u);
  EXPECT_TRUE(pack.Cards.back().Matches(aceOfSpades));

  pack.ReplaceCard(found);
  EXPECT_EQ(pack.Cards.size(), 53u);
  EXPECT_EQ(pack.GetCardIndex(aceOfSpades), 51);

  engine.log().Clear();
  pack.FindMatchingCard(Card(V::Two, S::Hearts), false);
  EXPECT_TRUE(engine.log().Entries().empty());
}

TEST(PackTest, RemovesMatchByValueAndSuit) {
  Pack pack;
  pack.SetCards(CardsByCode(53));
  Card copy(V::King, S::Hearts);
  copy.Hold();
  EXPECT_EQ(pack.GetCardIndex(copy), 37);
  pack.RemoveCard(copy);
  EXPECT_EQ(pack.GetCardIndex(copy), -1);
  EXPECT_EQ(pack.Cards.size(), 52u);
  pack.RemoveCard(copy);  // no longer there: nothing happens
  pack.RemoveSimilarCard(Card(52));
  EXPECT_FALSE(pack.ContainsMatchingCard(V::Joker, S::Spades));
  EXPECT_EQ(pack.Cards.size(), 51u);
}

TEST(PackTest, ShuffleKeepsTheCardsAndHandlesTinyPacks) {
  Engine::Testing::Harness engine;
  Pack pack;
  pack.Shuffle();  // empty: nothing to do
  EXPECT_TRUE(pack.Cards.empty());

  pack.SetCards({Card(V::Four, S::Clubs)});
  pack.Shuffle();
  ASSERT_EQ(pack.Cards.size(), 1u);
  EXPECT_TRUE(pack.Cards[0].Matches(Card(V::Four, S::Clubs)));

  pack.SetCards(CardsByCode(53));
  pack.Shuffle();
  std::array<int, 53> seen{};
  for (const Card& c : pack.Cards) ++seen[static_cast<size_t>(c.ToEval())];
  for (int count : seen) EXPECT_EQ(count, 1);
}

TEST(PackTest, ShuffleRepeatsUnderTheSameSeed) {
  Engine::Testing::Harness engine;
  Pack first, second;
  first.SetCards(CardsByCode(52));
  second.SetCards(CardsByCode(52));
  Engine::Random::InitState(99);
  first.Shuffle();
  Engine::Random::InitState(99);
  second.Shuffle();
  for (size_t i = 0; i < 52; ++i) EXPECT_TRUE(first.Cards[i].Matches(second.Cards[i]));
}

// The deal of a seeded round depends on the exact order a shuffle gives, so the order for a seed is pinned: a
// faster generator or shuffle must give these same packs (the second shuffle goes on from the first's state).
TEST(PackTest, ASeedGivesTheseOrders) {
  Engine::Testing::Harness engine;
  Engine::Random::InitState(99);
  Pack pack;
  auto shuffled = [&pack](int count) {
    pack.SetCards(CardsByCode(count));
    pack.Shuffle();
    std::vector<int> codes;
    for (const Card& c : pack.Cards) codes.push_back(c.ToEval());
    return codes;
  };
  EXPECT_EQ(shuffled(52), (std::vector<int>{
      22, 2, 29, 13, 19, 11, 12, 35, 0, 8, 42, 7, 14, 40, 33, 10, 39, 41, 31, 9, 26, 20, 45, 17, 32, 50, 44, 23,
      46, 48, 30, 18, 21, 47, 28, 25, 16, 4, 49, 34, 24, 37, 27, 38, 51, 15, 43, 5, 3, 1, 6, 36}));
  EXPECT_EQ(shuffled(53), (std::vector<int>{
      22, 9, 21, 16, 6, 49, 11, 31, 7, 32, 25, 8, 40, 51, 35, 10, 14, 12, 41, 39, 15, 4, 44, 42, 37, 17, 20, 34,
      27, 5, 47, 43, 3, 23, 45, 13, 33, 28, 24, 18, 0, 29, 2, 52, 50, 38, 19, 1, 46, 48, 36, 30, 26}));
}

// Every card must reach every position equally often, wherever it started. Restarting from the same order each
// time is the hard case: a shuffle made of a limited number of random swaps leaves a card where it was in a few
// per cent of the shuffles, which this table shows at once.
TEST(PackTest, ShuffleSendsEveryCardToEveryPositionEquallyOften) {
  Engine::Testing::Harness engine;
  Engine::Random::InitState(20240611);
  constexpr int kCards = 52;
  constexpr int kShuffles = 20000;
  std::array<std::array<int, kCards>, kCards> counts{};  // [card][position]
  const std::vector<Card> ordered = CardsByCode(kCards);
  Pack pack;
  for (int n = 0; n < kShuffles; ++n) {
    pack.SetCards(ordered);
    pack.Shuffle();
    for (int position = 0; position < kCards; ++position)
      ++counts[static_cast<size_t>(pack.Cards[static_cast<size_t>(position)].ToEval())][static_cast<size_t>(position)];
  }
  const double expected = static_cast<double>(kShuffles) / kCards;
  double chi2 = 0;
  double stayed = 0;
  for (int card = 0; card < kCards; ++card) {
    for (int position = 0; position < kCards; ++position) {
      const double d = counts[static_cast<size_t>(card)][static_cast<size_t>(position)] - expected;
      chi2 += d * d / expected;
    }
    stayed += counts[static_cast<size_t>(card)][static_cast<size_t>(card)];
  }
  // (52 - 1)^2 = 2601 degrees of freedom; 2830 is the p = 0.001 bound.
  EXPECT_LT(chi2, 2830.0);
  // A card stays put one time in 52, no more.
  EXPECT_NEAR(stayed / (kCards * static_cast<double>(kShuffles)), 1.0 / kCards, 0.002);
}

}  // namespace
