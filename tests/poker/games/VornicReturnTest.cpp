// Vornic's stated figures: each row is what a player returns who holds for the next-hand multipliers as well as the
// pays. The whole table of them is the writer's (81 rows take half a minute); here one row is recomputed, and a deal
// shows where the multipliers turn the paytable's hold around.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "poker/games/vornic/VornicReturns.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Stoplight::PaytableReturns;
using Poker::GameFamily;
using Poker::GameType;
using Poker::Vornic::VornicReturns;

TEST(VornicReturnTest, JacksAtThreeHandsStatesWhatHoldingForTheMultipliersReturns) {
  VornicReturns returns;
  const auto holds = returns.Holds(GameType::Jacks, GameFamily::F0SF0, 3);
  ASSERT_TRUE(holds.has_value());
  const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(Common::Core::Game::Vornic, GameFamily::F0SF0, 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
  EXPECT_NEAR(row->percentage, VornicReturns::Percent(*holds), 0.005) << "exact " << VornicReturns::Percent(*holds);
}

// 2S 3S JS 5C 6C on Jacks or Better 9/6 at three hands: the paytable holds the jack alone, but a flush earns x11 for
// the next game where a pair of jacks earns x2, and the three spades are held.
TEST(VornicReturnTest, TheMultipliersTurnALoneJackIntoThreeToAFlush) {
  const std::array<int, 5> dealt = {0, 1, 9, 16, 17};
  constexpr int kJack = 0b00100, kSpades = 0b11100;
  const auto pays = Common::Stoplight::PaytableReturn::ValuesOf(GameFamily::F0SF0);
  ASSERT_TRUE(pays.has_value());
  const auto plain = pays->Holds(dealt);
  EXPECT_EQ(std::ranges::max_element(plain) - plain.begin(), kJack);
  VornicReturns returns;
  const auto holds = returns.Holds(GameType::Jacks, GameFamily::F0SF0, 3);
  ASSERT_TRUE(holds.has_value());
  EXPECT_EQ(holds->Hold(dealt), kSpades);
}

}  // namespace
