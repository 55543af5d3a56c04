// The games whose designer values were chosen for their return: each one's bets, played with good play through the
// returns tool's own rounds from a fixed seed, return between 90% and 100%: the measurement's 95% interval must meet
// the band, and be no wider than these rounds give a game inside it, so that a game paying half or half again as
// much fails. The tool's long runs (quendral-game-returns) pin the figures down to a few tenths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/returns/GameReturns.h"

namespace {

struct Case {
  const char* scene;
  const char* bet;  // the tool's label: "min", "max", "bet 20"
  int rounds;
  double widest;  // the widest half interval that still tells the band apart
};

class GameReturnsBand : public testing::TestWithParam<Case> {};

TEST_P(GameReturnsBand, ReturnsBetweenNinetyAndAHundredPercent) {
  const Case& c = GetParam();
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf(c.scene);
  const auto bet = std::find_if(bets.begin(), bets.end(), [&](const GameReturns::Bet& b) { return b.label == c.bet; });
  ASSERT_NE(bet, bets.end()) << c.scene << " offers no bet " << c.bet;
  const GameReturns::Tally tally = GameReturns::Play(c.scene, *bet, c.rounds, 7);
  ASSERT_EQ(tally.stuck, 0);
  ASSERT_EQ(tally.rounds, c.rounds);
  const double percent = tally.Percent(), half = tally.HalfWidth();
  EXPECT_LE(half, c.widest);
  EXPECT_GE(percent + half, 90.0) << percent << "% +- " << half;
  EXPECT_LE(percent - half, 100.0) << percent << "% +- " << half;
}

// The jokers, stacks and ladders pay rarely and much, so those games need more rounds for the same width.
INSTANTIATE_TEST_SUITE_P(
    ChosenValues, GameReturnsBand,
    testing::Values(Case{"Tirwell_ROOT", "max", 16000, 11}, Case{"Corlissa_ROOT", "max", 8000, 9},
                    Case{"DelvoniHigh_5H", "max", 16000, 18}, Case{"Noxabel_ROOT", "bet 30", 8000, 7},
                    Case{"Noxabel_ROOT", "max", 16000, 9}, Case{"VornicGold_3H", "max", 16000, 12},
                    Case{"Luvenor_ROOT", "bet 20", 10000, 10}, Case{"Luvenor_ROOT", "max", 10000, 7},
                    Case{"Skarnet_3H", "max", 8000, 13},
                    Case{"Quoravel_ROOT", "max", 10000, 5}, Case{"HalvoryWheel_3H", "max", 12000, 10},
                    Case{"Viltaro_ROOT", "max", 16000, 14},
                    // The peek bets, held for the card the peek shows: a royal is a few times likelier than without it.
                    Case{"Gastrel_ROOT", "max", 16000, 12}, Case{"SuperGastrel_ROOT", "max", 16000, 12},
                    // The bonus coin's fours at their full-bet pays (and the jackpot game's wheel), held for; four deuces
                    // pay as much as a natural royal at the full bet.
                    Case{"SuperGlendor_ROOT", "max", 16000, 10}, Case{"SuperGlendor_3H_DW", "max", 16000, 12},
                    Case{"SuperGlendorJackpots_ROOT", "max", 16000, 10}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = std::string(info.param.scene) + "_" + info.param.bet;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// The wheels that wait on the player's swipe, played through: Ardemon's prizes, Sulvane's meters (a Major won or
// not in these rounds swings its figure by a dozen points).
INSTANTIATE_TEST_SUITE_P(
    WheelFeatures, GameReturnsBand,
    testing::Values(Case{"Ardemon_ROOT", "max", 8000, 7}, Case{"Sulvane_5H", "max", 16000, 14}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.scene) + "_" + info.param.bet; });

}  // namespace
