// The stakes and row orders that the returns are priced at: the colour game's ten credits and rebuilt order, the
// side-bet game's six credits, five for the rest; and one colour family's return against a figure worked out
// here from its printed pays, by an evaluator of this test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "poker/core/paytables/PaytableValues.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

using namespace Common::Stoplight;
using Poker::GameFamily;
using Poker::HandResultType;
using H = HandResultType;

namespace {

std::vector<HandResultType> Categories(const std::vector<Poker::PaytableValue>& rows) {
  std::vector<HandResultType> out;
  for (const auto& row : rows) out.push_back(row.eval);
  return out;
}

std::vector<Poker::PaytableValue> Rows(std::initializer_list<HandResultType> categories) {
  std::vector<Poker::PaytableValue> rows;
  for (HandResultType c : categories) rows.push_back({c, 1, -1});
  return rows;
}

TEST(GameStakeTest, EachGameStakesAndOrdersItsRowsAsItPlays) {
  struct Case {
    GameFamily family;
    int staked, paidAt;
  };
  for (const Case& c : {Case{GameFamily::F0SF0, 5, 5}, Case{GameFamily::F9SF0, 5, 5}, Case{GameFamily::F200SF1, 10, 5},
                        Case{GameFamily::F207SF4, 10, 5}, Case{GameFamily::F170SF0, 6, 6},
                        Case{GameFamily::F17112SF2, 6, 6}}) {
    const auto stake = GameStake::Of(c.family);
    ASSERT_TRUE(stake) << Poker::ToString(c.family);
    EXPECT_EQ(stake->staked, c.staked) << Poker::ToString(c.family);
    EXPECT_EQ(stake->paidAt, c.paidAt) << Poker::ToString(c.family);
    EXPECT_EQ(stake->notPriced, "") << Poker::ToString(c.family);
  }
  EXPECT_FALSE(GameStake::Of(GameFamily::F209SF3)) << "no rows, nothing to price";
  // The side-bet game evaluates its rows as listed.
  EXPECT_EQ(Categories(GameStake::Of(GameFamily::F170SF0)->rows),
            Categories(*Poker::PaytableValues::GetPaytable(GameFamily::F170SF0)));
  // Each colour pair stands behind its ordinary category, black before red.
  EXPECT_EQ(Categories(GameStake::Of(GameFamily::F200SF1)->rows),
            (std::vector{H::RoyalFlush, H::Ombrisk_BlackRoyalFlush, H::Ombrisk_RedRoyalFlush, H::StraightFlush,
                         H::Ombrisk_BlackStraightFlush, H::Ombrisk_RedStraightFlush, H::FourOfAKind, H::FullHouse,
                         H::Flush, H::Ombrisk_BlackFlush, H::Ombrisk_RedFlush, H::Straight, H::ThreeOfAKind,
                         H::TwoPair, H::JacksOrBetter}));
}

TEST(GameStakeTest, TheColourOrderOfADeucesListAndOfListsItCannotArrange) {
  const auto colourRows = {H::Ombrisk_BlackRoyalFlush, H::Ombrisk_RedRoyalFlush, H::Ombrisk_BlackStraightFlush,
                           H::Ombrisk_RedStraightFlush, H::Ombrisk_BlackFlush, H::Ombrisk_RedFlush};
  auto deuces = Rows({H::RoyalFlush_NoWild});
  for (H c : colourRows) deuces.push_back({c, -1, 20});
  for (H c : {H::FourW, H::RoyalFlush_Wild, H::FiveOfAKind_Aces, H::StraightFlush, H::FourOfAKind, H::FullHouse,
              H::Flush, H::Straight, H::ThreeOfAKind})
    deuces.push_back({c, 1, -1});
  const auto order = GameStake::ColourOrder(deuces, /*deucesGame=*/true);
  ASSERT_TRUE(order);
  EXPECT_EQ(Categories(*order),
            (std::vector{H::RoyalFlush_NoWild, H::Ombrisk_BlackRoyalFlush, H::Ombrisk_RedRoyalFlush,
                         H::Ombrisk_RedStraightFlush, H::Ombrisk_BlackStraightFlush, H::FourW, H::RoyalFlush_Wild,
                         H::FiveOfAKind_Aces, H::StraightFlush, H::FourOfAKind, H::FullHouse, H::Flush,
                         H::Ombrisk_BlackFlush, H::Ombrisk_RedFlush, H::Straight, H::ThreeOfAKind}));

  auto withoutRedFlush = deuces;
  std::erase_if(withoutRedFlush, [](const auto& row) { return row.eval == H::Ombrisk_RedFlush; });
  auto withoutFlush = deuces;
  std::erase_if(withoutFlush, [](const auto& row) { return row.eval == H::Flush; });
  for (const auto& rows : {withoutRedFlush, withoutFlush}) {
    EXPECT_FALSE(GameStake::ColourOrder(rows, true));
    const GameStake stake = GameStake::Of(rows, true);
    EXPECT_NE(stake.notPriced.find("can't arrange"), std::string::npos);
  }
}

// The test's own evaluator of the colour game's bonus list (codes: suit block = code / 13 with spades, clubs,
// hearts, diamonds; rank = code % 13 from the deuce to the ace), in the order the game evaluates it.
enum Colour { kNothing, kRoyal, kBlackRoyal, kRedRoyal, kStraightFlush, kBlackStraightFlush, kRedStraightFlush,
              kQuads, kFullHouse, kFlush, kBlackFlush, kRedFlush, kStraight, kTrips, kTwoPair, kJacks, kColours };

int ColourCategory(const std::array<int, 5>& cards) {
  std::array<int, 13> count{};
  std::array<int, 4> suits{};
  for (int c : cards) {
    ++count[static_cast<size_t>(c % 13)];
    ++suits[static_cast<size_t>(c / 13)];
  }
  const bool flush = std::ranges::count(suits, 5) == 1;
  const bool black = suits[0] + suits[1] == 5, red = suits[2] + suits[3] == 5;
  int pairs = 0, most = 0, low = -1, high = -1;
  bool highPair = false;
  for (int r = 0; r < 13; ++r) {
    const int n = count[static_cast<size_t>(r)];
    if (n == 2) ++pairs, highPair = highPair || r >= 9;
    most = std::max(most, n);
    if (n > 0 && low < 0) low = r;
    if (n > 0) high = r;
  }
  const bool distinct = most == 1;
  const bool wheel = distinct && count[12] && count[0] && count[1] && count[2] && count[3];
  const bool straight = distinct && (high - low == 4 || wheel);
  const bool royal = straight && low == 8;
  if (flush && royal) return kRoyal;
  if (black && royal) return kBlackRoyal;
  if (red && royal) return kRedRoyal;
  if (flush && straight) return kStraightFlush;
  if (black && straight) return kBlackStraightFlush;
  if (red && straight) return kRedStraightFlush;
  if (most == 4) return kQuads;
  if (most == 3 && pairs == 1) return kFullHouse;
  if (flush) return kFlush;
  if (black) return kBlackFlush;
  if (red) return kRedFlush;
  if (straight) return kStraight;
  if (most == 3) return kTrips;
  if (pairs == 2) return kTwoPair;
  if (highPair) return kJacks;
  return kNothing;
}

TEST(GameStakeTest, AColourFamilyReturnsWhatItsPaysGiveAtTheColourGamesStake) {
  // F200SF1 as its paytable prints it, in credits at five coins: royal 4000, colour royals 2000, straight flush
  // 50 a coin, colour straight flushes 300, four of a kind 25 a coin, full house 9, flush 5, colour flushes 20,
  // straight 4, three of a kind 3, two pair 2, jacks or better 1.
  const std::vector<double> pays = {0, 4000, 2000, 2000, 250, 300, 300, 125, 45, 25, 20, 20, 20, 15, 10, 5};
  ASSERT_EQ(pays.size(), static_cast<size_t>(kColours));
  std::vector<std::uint8_t> categories(static_cast<size_t>(Colex::Binomial(52, 5)));
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            const int hand[5] = {a, b, c, d, e};
            categories[static_cast<size_t>(Colex::SortedFive(hand))] =
                static_cast<std::uint8_t>(ColourCategory({a, b, c, d, e}));
          }
  OptimalReturn returns;
  // Five credits and five bonus credits go on the hand: the return is a share of ten.
  const double expected = returns.Of(HoldValues(52, std::move(categories), pays), 10) * 100;
  const std::optional<double> priced = PaytableReturn::Of(GameFamily::F200SF1, returns);
  ASSERT_TRUE(priced);
  EXPECT_NEAR(*priced, expected, 1e-9);
  EXPECT_LT(*priced, 100) << "at its real stake no colour paytable pays back more than it takes";
  EXPECT_EQ(PaytableReturns::PercentageText(GameFamily::F200SF1), PaytableReturns::PercentageText(expected));
}

}  // namespace
