// The stated figures of Vornic and Vornic Bonus Streak: each row is what a player returns who holds for the next-hand
// multipliers (the streaks) as well as the pays. The whole table of them is the writer's (81 rows take half a
// minute, the streaks most of a minute); here one row of each game is recomputed, and a deal of each shows where
// the multipliers turn the paytable's hold around.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "poker/games/vornic/VornicReturns.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakReturns.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Stoplight::PaytableReturns;
using Poker::GameFamily;
using Poker::GameType;
using Poker::Vornic::VornicReturns;
using Poker::VornicBonusStreak::VornicBonusStreakReturns;

// A Jacks or Better paytable of each game at three hands, and a deal whose hold the multipliers change.
struct Case {
  const char* name;
  Common::Core::Game game;
  std::function<std::unique_ptr<VornicReturns>()> make;
  GameFamily family;
  std::array<int, 5> dealt;
  int paytableHold;  // the paytable's best hold of the deal (bit 2^(4 - i) holds card i)
  int held;          // the hold for the multipliers as well
};

std::vector<Case> Cases() {
  return {
      // 2S 3S JS 5C 6C on 9/6: the paytable holds the jack alone, but a flush earns x11 for the next game where a
      // pair of jacks earns x2, and the three spades are held.
      {"Vornic", Common::Core::Game::Vornic, [] { return std::make_unique<VornicReturns>(); }, GameFamily::F0SF0,
       {0, 1, 9, 16, 17}, 0b00100, 0b11100},
      // 2S 3S 4S 4C 5C on 9/5: the paytable holds the fours, but a straight starts the streak 2, 4, 8 where three
      // fours start 2, 4, and the open straight is held.
      {"VornicBonusStreak", Common::Core::Game::VornicBonusStreak,
       [] { return std::make_unique<VornicBonusStreakReturns>(); }, GameFamily::F0SF1, {0, 1, 2, 15, 16}, 0b00110,
       0b11011},
  };
}

TEST(VornicReturnTest, JacksAtThreeHandsStatesWhatHoldingForTheMultipliersReturns) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto holds = c.make()->Holds(GameType::Jacks, c.family, 3);
    ASSERT_TRUE(holds.has_value());
    const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(c.game, c.family, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
    EXPECT_NEAR(row->percentage, VornicReturns::Percent(*holds), 0.005) << "exact " << VornicReturns::Percent(*holds);
  }
}

TEST(VornicReturnTest, TheMultipliersTurnThePaytablesHoldAround) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto pays = Common::Stoplight::PaytableReturn::ValuesOf(c.family);
    ASSERT_TRUE(pays.has_value());
    const auto plain = pays->Holds(c.dealt);
    EXPECT_EQ(std::ranges::max_element(plain) - plain.begin(), c.paytableHold);
    const auto holds = c.make()->Holds(GameType::Jacks, c.family, 3);
    ASSERT_TRUE(holds.has_value());
    EXPECT_EQ(holds->Hold(c.dealt), c.held);
  }
}

// The streaks' long run, worked by hand for one list started with chance p a game. {2}: every start plays 2 the next
// game, so the mean is 1 + p. {2, 4}: a start B = (2, 4) plays 2, then 4, or 12 where a listed win comes while the 4
// is still to come; a list starts with chance p from every state but B itself, so B's share is p / (1 + p) and the mean
// 1 + p (4 (1 - p) + 12 p) / (1 + p).
TEST(VornicReturnTest, TheStreaksLongRunIsTheMeanOfTheQueuesTheyLeave) {
  using Poker::VornicBonusStreak::StreakMeanMultiplier;
  EXPECT_DOUBLE_EQ(StreakMeanMultiplier({}), 1.0);
  for (const double p : {0.05, 0.2}) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(StreakMeanMultiplier({{{2}, p}}), 1 + p, 1e-9);
    EXPECT_NEAR(StreakMeanMultiplier({{{2, 4}, p}}), 1 + p * (4 * (1 - p) + 12 * p) / (1 + p), 1e-9);
  }
}

}  // namespace
