// The joker mappers of the joker game: the worked examples as one table, the spare jokers, the Two of an ace-low
// straight in the deuces family, and a seeded sweep over hands with one to three jokers in plain and deuces
// tables, against the evaluator: no mapped hand repeats a card, and each makes its category with no joker left.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "poker/core/cards/PCatPollandy.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/tirwell/mapper/MapperTable.h"

namespace {

using Poker::Card;
using Poker::HandResultType;
using Poker::Tirwell::Mapper::MapperHand;
using Poker::Tirwell::Mapper::MapperTable;
using R = HandResultType;
using V = Card::Value;

// "5S 7H 8C ?? ??": rank A 2..9 T J Q K, suit C D H S, "??" a joker; a trailing '*' holds the card.
MapperHand Hand(std::string_view text) {
  MapperHand hand;
  constexpr std::string_view ranks = "A23456789TJQK", suits = "CDHS";
  size_t slot = 0;
  for (size_t i = 0; i < text.size() && slot < 5;) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    if (text[i] == '?') {
      hand[slot++] = Card(Card::JokerCode);
    } else {
      hand[slot] = Card(static_cast<V>(ranks.find(text[i])), static_cast<Card::Suit>(suits.find(text[i + 1])));
      if (i + 2 < text.size() && text[i + 2] == '*') {
        hand[slot].Hold();
        ++i;
      }
      ++slot;
    }
    i += 2;
  }
  return hand;
}

std::string Text(const MapperHand& hand) {
  constexpr std::string_view ranks = "A23456789TJQK", suits = "CDHS";
  std::string text;
  for (const Card& card : hand) {
    if (!text.empty()) text += ' ';
    if (card.GetValue() == V::Joker) {
      text += "??";
    } else {
      text += ranks[static_cast<size_t>(card.GetValue())];
      text += suits[static_cast<size_t>(card.GetSuit())];
    }
  }
  return text;
}

struct MapCase {
  const char* what;
  const char* hand;
  R category;
  const char* mapped;
  bool deuces = false;
};

TEST(TirwellMapper, MapsTheJokersByTheRulesOfTheirCategory) {
  const MapCase cases[] = {
      // Straights: upward from a low start, the jokers cycling the suit blocks from the start card's.
      {"straight up", "5S 7H 8C ?? ??", R::Straight, "5S 7H 8C 6S 9C"},
      // A start of Ten or more is read down from the highest card: Nine to King, not Ten to Ace.
      {"straight down", "TS QH KC ?? ??", R::Straight, "TS QH KC JC 9H"},
      {"straight ace-low", "AC 3D 4H ?? ??", R::Straight, "AC 3D 4H 2C 5H"},
      {"straight flush keeps the suit", "5H 6H 8H ?? ??", R::StraightFlush, "5H 6H 8H 7H 9H"},
      // Kinds take the free suits in the order Clubs, Spades, Hearts, Diamonds.
      {"four threes", "3C 5S ?? ?? ??", R::FourOfAKind_234, "3C 5S 3S 3H 3D"},
      {"four of a kind", "9C 9D 4S ?? ??", R::FourOfAKind, "9C 9D 4S 9S 9H"},
      {"full house", "8C 8D KS KH ??", R::FullHouse, "8C 8D KS KH KC"},
      {"three of a kind from a pair", "6H 6D 2S ?? ??", R::FourOfAKind, "6H 6D 2S 6C 6S"},
      {"three of a kind from the held card", "4S KC* 8D ?? ??", R::ThreeOfAKind, "4S KC 8D KS KH"},
      {"three of a kind from the high card", "4S 9C QD 7H ??", R::ThreeOfAKind, "4S 9C QD 7H QC"},
      // Three held cards of three suits leave the jokers only one suit: then only the kind's own suit is taken.
      {"three held cards", "KC* 7S* 4H* ?? ??", R::ThreeOfAKind, "KC 7S 4H KS KH"},
      {"jacks pair the held court card", "JC* 4H QS* 8D ??", R::JacksOrBetter, "JC 4H QS 8D QH"},
      {"jacks pair the high card", "JC 4H 9S 8D ??", R::JacksOrBetter, "JC 4H 9S 8D JS"},
      // Flushes take the lowest free values of the suit, the Ace first.
      {"flush", "5H 9H JH ?? ??", R::Flush, "5H 9H JH AH 2H"},
      {"royal", "QD KD ?? ?? ??", R::RoyalFlush_NoWild, "QD KD TD JD AD"},
      // Spare jokers: the kicker of four of a kind, the wild Two beside five of a kind.
      {"spare joker beside four", "7C 7D ?? ?? ??", R::FourOfAKind, "7C 7D 7S 7H AS"},
      {"spare joker beside four aces", "AH AD ?? ?? ??", R::FourOfAKind_Aces, "AH AD AC AS 2S"},
      {"spare joker in deuces", "7C 2D ?? ?? ??", R::FourW, "7C 2D 2C 2S 2H", true},
      {"spare joker beside five", "8S 8C ?? ?? ??", R::FiveK, "8S 8C 8H 8D 2C", true},
      {"nothing leaves the jokers", "4S 9C QD ?? ??", R::Nothing, "4S 9C QD ?? ??"},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    MapperTable table([deuces = c.deuces] { return deuces; });
    MapperHand hand = Hand(c.hand);
    table.Find(c.category)->Map(hand, c.category);
    EXPECT_EQ(Text(hand), c.mapped);
  }
  MapperTable none([] { return false; });
  EXPECT_EQ(none.Find(R::TwoPair), nullptr);
}

TEST(TirwellMapper, TheSpareJokerOfFourInTheDeucesFamilyIsTheAceOfClubs) {
  MapperTable table([] { return true; });
  MapperHand hand = Hand("9D ?? ?? ?? ??");
  hand[1] = Card(V::Nine, Card::Suit::Spades);  // two natural nines, three jokers, deuces wild
  table.Find(R::FourOfAKind)->Map(hand, R::FourOfAKind);
  EXPECT_EQ(Text(hand), "9D 9S 9C 9H AC");
  // Beside four Aces that Ace is already dealt: the hand takes a card it does not hold instead.
  MapperHand aces = Hand("AD AS ?? ?? ??");
  auto* mapper = table.Find(R::FourOfAKind_Aces);
  mapper->Map(aces, R::FourOfAKind_Aces);
  EXPECT_EQ(Text(aces), "AD AS AC AH 3S");
  EXPECT_TRUE(mapper->UsedFallback());
}

TEST(TirwellMapper, AJokerBecomesTheTwoOfAnAceLowStraightOnlyAsTheLastRankMissing) {
  struct Case {
    const char* hand;
    const char* mapped;
  };
  const Case cases[] = {
      // Deuces wild: with the Two and the Five missing the first joker takes the Five, the second the Two.
      {"AC 3D 4H ?? ??", "AC 3D 4H 5C 2H"},
      {"AC 3D 4H 5S ??", "AC 3D 4H 5S 2C"},
      // A wild Two in the hand stands for the Two: the jokers take the other ranks.
      {"2S AC 3D ?? ??", "2S AC 3D 4C 5H"},
  };
  MapperTable table([] { return true; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    MapperHand hand = Hand(c.hand);
    table.Find(R::Straight)->Map(hand, R::Straight);
    EXPECT_EQ(Text(hand), c.mapped);
  }
}

// ---- the sweep

struct Rows {
  std::vector<Poker::PaytableValue> rows;
  bool deuces;
};

// The first row (in stored order) the codes make with the wilds, as the evaluation manager answers.
HandResultType FirstRow(Poker::PCatPollandy& eval, const Rows& table, const std::array<int, 5>& codes,
                        std::span<const int> wilds) {
  for (const auto& row : table.rows) {
    if (eval.evaluate(codes, wilds, Poker::PayCategories::Code(row.eval))) return row.eval;
  }
  return R::Nothing;
}

TEST(TirwellMapper, SweepMappedHandsRepeatNoCardAndMakeTheirCategory) {
  using Poker::GameFamily;
  const std::vector<std::pair<GameFamily, bool>> families = {
      {GameFamily::F0SF0, false}, {GameFamily::F4SF0, false}, {GameFamily::F7SF0, false},
      {GameFamily::F9SF0, true},  {GameFamily::F10SF0, true}};
  const std::array<int, 5> jokerWild = {52, -1, -1, -1, -1};
  const std::array<int, 5> deucesAndJoker = {0, 13, 26, 39, 52};
  const std::array<int, 1> noWild = {-1};
  const std::array<int, 4> deucesOnly = {0, 13, 26, 39};
  Poker::PCatPollandy eval;
  std::mt19937 random(20261228);
  int mapped = 0, fallbacks = 0;
  for (const auto& [family, deuces] : families) {
    SCOPED_TRACE(static_cast<int>(family));
    const Rows table{*Poker::PaytableValues::GetPaytable(family), deuces};
    MapperTable mappers([deuces = deuces] { return deuces; });
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i) pack[static_cast<size_t>(i)] = i;
    for (int round = 0; round < 6000; ++round) {
      std::shuffle(pack.begin(), pack.end(), random);
      const int jokers = 1 + static_cast<int>(random() % 3);
      MapperHand hand;
      for (int i = 0; i < 5; ++i) {
        hand[static_cast<size_t>(i)] = i < 5 - jokers ? Card(pack[static_cast<size_t>(i)]) : Card(Card::JokerCode);
        if (i < 5 - jokers && random() % 3 == 0) hand[static_cast<size_t>(i)].Hold();
      }
      const auto codes = Poker::Tirwell::Mapper::AbstractWinTypeMapper::ConvertToEvalHand(hand);
      const HandResultType category =
          FirstRow(eval, table, codes, deuces ? std::span<const int>(deucesAndJoker) : std::span<const int>(jokerWild));
      auto* mapper = mappers.Find(category);
      if (mapper == nullptr || category == R::Nothing) continue;
      const MapperHand before = hand;
      mapper->Map(hand, category);
      ++mapped;
      const std::string seen = Text(before) + " as " + std::string(ToString(category)) + " -> " + Text(hand);
      std::set<int> distinct;
      for (size_t i = 0; i < 5; ++i) {
        const int code = hand[i].ToEval();
        ASSERT_GE(code, 0) << seen;
        ASSERT_LT(code, 52) << seen;
        distinct.insert(code);
        if (before[i].GetValue() != V::Joker) {
          ASSERT_TRUE(hand[i].Matches(before[i])) << seen;
        }
      }
      ASSERT_EQ(distinct.size(), 5u) << seen;
      if (mapper->UsedFallback()) {
        ++fallbacks;
        continue;
      }
      const auto after = Poker::Tirwell::Mapper::AbstractWinTypeMapper::ConvertToEvalHand(hand);
      EXPECT_TRUE(eval.evaluate(after, deuces ? std::span<const int>(deucesOnly) : std::span<const int>(noWild),
                                Poker::PayCategories::Code(category)))
          << seen;
    }
  }
  EXPECT_GT(mapped, 10000);
  // The rules leave only the rare hands the evaluator's categories hardly reach.
  EXPECT_LT(fallbacks, mapped / 100);
}

}  // namespace
