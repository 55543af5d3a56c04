// Vornic Bonus Streak's stated figures: each row is what a player returns who holds for the streaks as well as the
// pays. The whole table of them is the writer's (it takes most of a minute); here one row is recomputed, and a deal
// shows where the streaks turn the paytable's hold around.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "poker/games/vornicbonusstreak/VornicBonusStreakReturns.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Stoplight::PaytableReturns;
using Poker::GameFamily;
using Poker::GameType;
using Poker::VornicBonusStreak::VornicBonusStreakReturns;

TEST(VornicBonusStreakReturnTest, JacksAtThreeHandsStatesWhatHoldingForTheStreaksReturns) {
  VornicBonusStreakReturns returns;
  const auto holds = returns.Holds(GameType::Jacks, GameFamily::F0SF1, 3);
  ASSERT_TRUE(holds.has_value());
  const PaytableReturns::GameEntry* row =
      PaytableReturns::GameRow(Common::Core::Game::VornicBonusStreak, GameFamily::F0SF1, 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
  EXPECT_NEAR(row->percentage, VornicBonusStreakReturns::Percent(*holds), 0.005)
      << "exact " << VornicBonusStreakReturns::Percent(*holds);
}

// 2S 3S 4S 4C 5C on Jacks or Better 9/5 at three hands: the paytable holds the fours, but a straight starts the
// streak 2, 4, 8 where three fours start 2, 4, and the open straight is held.
TEST(VornicBonusStreakReturnTest, TheStreaksTurnALowPairIntoAnOpenStraight) {
  const std::array<int, 5> dealt = {0, 1, 2, 15, 16};
  constexpr int kFours = 0b00110, kStraight = 0b11011;
  const auto pays = Common::Stoplight::PaytableReturn::ValuesOf(GameFamily::F0SF1);
  ASSERT_TRUE(pays.has_value());
  const auto plain = pays->Holds(dealt);
  EXPECT_EQ(std::ranges::max_element(plain) - plain.begin(), kFours);
  VornicBonusStreakReturns returns;
  const auto holds = returns.Holds(GameType::Jacks, GameFamily::F0SF1, 3);
  ASSERT_TRUE(holds.has_value());
  EXPECT_EQ(holds->Hold(dealt), kStraight);
}

}  // namespace
