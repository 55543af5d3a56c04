// Hobrenn Up Poker's rack at its bet (7 on all ten hands), valued exactly: every paytable the chooser offers returns
// between 90% and 100% with the hold that weighs the rack's awards with the hands' pays, and its pays panel says
// that figure. The holds themselves are checked on hands where the rack turns the paytable's hold around.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "poker/games/hobrenn/HobrennRackValues.h"
#include "poker/core/cards/Card.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameVariants.h"

namespace {

using Poker::Hobrenn::RackHolds;
using Poker::GameFamily;

std::vector<GameFamily> OfferedPaytables() {
  std::vector<GameFamily> families;
  for (const auto& tab : Poker::Hobrenn::HobrennChooser().tabs)
    for (const auto& variant : tab.variants)
      for (GameFamily family : Common::Core::UI::GameVariants::Paytables(variant))
        if (std::ranges::find(families, family) == families.end()) families.push_back(family);
  return families;
}

class HobrennRackReturn : public testing::TestWithParam<GameFamily> {};

TEST_P(HobrennRackReturn, PaysBetweenNinetyAndAHundredAndThePanelSaysSo) {
  const auto* row = Common::Stoplight::PaytableReturns::GameRow(Common::Core::Game::Hobrenn, GetParam());
  ASSERT_NE(row, nullptr) << "no panel figure for " << Poker::ToString(GetParam());
  EXPECT_EQ(row->figure, Common::Stoplight::PaytableReturns::Figure::Exact);
  EXPECT_GE(row->percentage, 90.0);
  EXPECT_LE(row->percentage, 100.0);
}

// The whole table of the rack's figures is the writer's (twenty seconds); one row recomputed holds it to the code.
TEST(HobrennRackHolds, TheFirstPaytablesRowIsWhatItsHoldsReturn) {
  const GameFamily family = OfferedPaytables().front();
  const auto holds = RackHolds::Of(family, RackHolds::AwardsOf(family), Poker::Hobrenn::kHands);
  ASSERT_TRUE(holds.has_value());
  const auto* row = Common::Stoplight::PaytableReturns::GameRow(Common::Core::Game::Hobrenn, family);
  ASSERT_NE(row, nullptr);
  EXPECT_NEAR(row->percentage, holds->Return(), 0.005) << Poker::ToString(family);
}

// 7S 7H 8D 9C 10S on Jacks or Better 9/6: the paytable holds the sevens (4.12 credits a hand against 3.40 for the
// open straight), but with the rack on the straight draw lights the straight on all ten hands, each drawing it
// with 8 chances in 47, and its awards outweigh the pair's rack.
TEST(HobrennRackHolds, TheRackTurnsALowPairIntoAnOpenStraightDraw) {
  const GameFamily family = GameFamily::F0SF0;
  const std::array<int, 5> dealt = {5, 31, 45, 20, 8};
  constexpr int kSevens = 0b11000, kStraight = 0b01111;
  const auto base = Common::Stoplight::PaytableReturn::ValuesOf(family);
  ASSERT_TRUE(base.has_value());
  const auto plain = base->Holds(dealt);
  EXPECT_EQ(std::ranges::max_element(plain) - plain.begin(), kSevens);

  const RackHolds::Rack rack = RackHolds::AwardsOf(family);
  const auto holds = RackHolds::Of(family, rack, Poker::Hobrenn::kHands);
  ASSERT_TRUE(holds.has_value());
  const auto round = holds->Holds(dealt);
  EXPECT_EQ(std::ranges::max_element(round) - round.begin(), kStraight);
  // Only the straight is lit: ten hands at 20 credits a straight, and the award for the straights among them.
  const auto& straight = rack[1];
  ASSERT_TRUE(straight.has_value());
  const double p = 8.0 / 47;
  double awards = 0;
  for (int k = 1; k <= 10; ++k) {
    const double ways = std::tgamma(11) / (std::tgamma(k + 1) * std::tgamma(11 - k));
    awards += ways * std::pow(p, k) * std::pow(1 - p, 10 - k) * straight->GetWinning(k);
  }
  EXPECT_NEAR(round[kStraight], 10 * 20 * p + awards, 1e-9);
  // Held whole, nothing draws and nothing counts on the rack: a pair of sevens pays nothing.
  EXPECT_DOUBLE_EQ(round[0b11111], 0);
}

INSTANTIATE_TEST_SUITE_P(Offered, HobrennRackReturn, testing::ValuesIn(OfferedPaytables()),
                         [](const testing::TestParamInfo<GameFamily>& info) { return Poker::ToString(info.param); });

}  // namespace
